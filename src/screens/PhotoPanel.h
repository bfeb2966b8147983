#pragma once
// The level's photo beside the board, behind a column of 15 blind strips.
// The blinds open a step every third frame as the level's percentage rises
// and close again for a new photo or a lower percentage; a new photo is
// decoded into the canvas only once the blinds are fully closed, so the
// change of picture is never seen. A photo that is missing or does not
// decode keeps the picture that was there.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "gfx/Sprite.h"

class BitmapStore;
class DataStream;
class JpegDecoder;
class SpriteList;

class PhotoPanel {
public:
    static constexpr int stripCount = 15;
    static constexpr int closedImage = 609;
    static constexpr int openImage = 629;
    static constexpr int framesPerStep = 3;
    static constexpr int cacheEntries = 10;
    static constexpr int photoX = 66;
    static constexpr int photoY = 58;

    enum class Mode : uint8_t { Rest = 0, Opening = 1, Closing = 2 };

    // canvasId: the 168 x 257 run-time picture the photo is decoded into;
    // dataFolder holds the numbered photo files (empty: the working folder).
    PhotoPanel(BitmapStore& store, int canvasId, const std::filesystem::path& dataFolder);
    ~PhotoPanel();
    PhotoPanel(const PhotoPanel&) = delete;
    PhotoPanel& operator=(const PhotoPanel&) = delete;

    // The photo, then the strips from the top.
    bool registerSprites(SpriteList& list);

    void selectPhoto(int index);
    void setPercentage(double percent);
    void update();
    void show(bool visible);
    void refresh();

    Mode mode() const { return mode_; }
    int stripImage() const { return strips_[0].frame.toInt(); }
    bool stripsVisible() const { return strips_[0].visible != 0; }
    int target() const { return target_; }
    double pendingPercent() const { return pendingPercent_; }
    // The photo decoded last, or -1 before the first one.
    int loadedPhoto() const { return loadedPhoto_; }
    const Sprite& photoSprite() const { return photo_; }

private:
    void loadPendingPhoto();
    void setStripImage(int image);
    void setStripsVisible(bool visible);

    BitmapStore& store_;
    int canvasId_;
    std::unique_ptr<JpegDecoder> decoder_;
    std::unique_ptr<DataStream> source_;
    Sprite photo_;
    Sprite strips_[stripCount];
    double pendingPercent_ = -1;
    Mode mode_ = Mode::Rest;
    int16_t stepCountdown_ = framesPerStep;
    int16_t target_ = closedImage;
    int16_t pendingPhoto_ = 0;
    int loadedPhoto_ = -1;
};
