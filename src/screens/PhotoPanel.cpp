/*
 * Drives a photo and the blinds in front of it from two requests, a new photo and a percentage.
 * Both only set a target picture and a mode; update, called once a frame, walks all strips one
 * picture at a time towards the target. A photo change closes the blinds first, and a percentage
 * arriving meanwhile is parked in pendingPercent_ until they have closed.
 */
#include "screens/PhotoPanel.h"

#include <cmath>

#include "gfx/SpriteList.h"
#include "res/BitmapStore.h"
#include "res/DataStream.h"
#include "res/JpegDecoder.h"
#include "res/PhotoLoader.h"
#include "screens/SpriteRefresh.h"

namespace {
constexpr int firstStripX = 47;
constexpr int firstStripY = 36;
constexpr int stripSpacing = 20;
constexpr int stepsToOpen = PhotoPanel::openImage - PhotoPanel::closedImage;
}  // namespace

PhotoPanel::PhotoPanel(BitmapStore& store, int canvasId, const std::filesystem::path& dataFolder)
    : store_(store),
      canvasId_(canvasId),
      decoder_(std::make_unique<JpegDecoder>()),
      source_(std::make_unique<DataStream>(int16_t(cacheEntries), dataFolder)) {
    // The canvas id counts on from the store's own images, so subtracting imageCount gives back
    // the canvas slot paintOnFirstUse is called with.
    placeSprite(photo_, canvasId_, photoX, photoY);
    // White until the first photo is decoded into it; painted when first shown.
    store_.paintOnFirstUse(canvasId_ - store_.imageCount(), 0xFFFFFF);
    for (int i = 0; i < stripCount; ++i) {
        placeSprite(strips_[i], closedImage, firstStripX, firstStripY + stripSpacing * i);
        strips_[i].visible = 1;
    }
}

// Defined here because the header only declares JpegDecoder and DataStream, and unique_ptr needs
// the complete types to delete them.
PhotoPanel::~PhotoPanel() = default;

bool PhotoPanel::registerSprites(SpriteList& list) {
    bool all = list.append(&photo_) >= 0;
    for (Sprite& strip : strips_) all = list.append(&strip) >= 0 && all;
    return all;
}

void PhotoPanel::selectPhoto(int index) {
    target_ = closedImage;
    pendingPhoto_ = int16_t(index);
    mode_ = Mode::Closing;
    // A percentage parked for the previous photo must not open the blinds on the new one.
    pendingPercent_ = -1;
}

void PhotoPanel::setPercentage(double percent) {
    if (mode_ == Mode::Closing) {
        pendingPercent_ = percent;
        return;
    }
    mode_ = Mode::Opening;
    // Percentages outside 0 ... 100 would ask for strip pictures that do not exist.
    const double clamped = std::isnan(percent) ? 0.0 : std::fmin(std::fmax(percent, 0.0), 100.0);
    // 50 percent gives 609 + 10 = 619; the cast rounds down, so 99 still stops at 628 and only 100
    // reaches openImage.
    target_ = int16_t(closedImage + int(clamped * stepsToOpen / 100));
    if (stripImage() > target_) mode_ = Mode::Closing;
}

void PhotoPanel::update() {
    if (--stepCountdown_ >= 1) return;
    stepCountdown_ = framesPerStep;
    const int image = stripImage();
    if (mode_ == Mode::Opening) {
        if (image != target_) setStripImage(image + 1);
        else mode_ = Mode::Rest;
        if (stripImage() == openImage) setStripsVisible(false);
    } else if (mode_ == Mode::Closing) {
        if (image != target_) {
            // The strips were hidden at openImage, so they must be shown again before the first
            // step back.
            if (image == openImage) setStripsVisible(true);
            setStripImage(image - 1);
            return;
        }
        // The mode must leave Closing before setPercentage runs below, or the percentage would
        // only be parked again.
        mode_ = Mode::Rest;
        if (target_ == closedImage) loadPendingPhoto();
        if (pendingPercent_ >= 0) {
            const double percent = pendingPercent_;
            setPercentage(percent);
            pendingPercent_ = -1;
        }
    }
}

void PhotoPanel::show(bool visible) { photo_.visible = visible ? 1 : 0; }

void PhotoPanel::refresh() { photo_.wasVisible = 0; }

void PhotoPanel::loadPendingPhoto() {
    Image* canvas = store_.image(canvasId_);
    if (canvas == nullptr) return;
    if (!loadPhoto(*decoder_, *source_, pendingPhoto_, *canvas)) return;
    // An index outside the photo range is recorded as 1.
    loadedPhoto_ = (pendingPhoto_ < 0 || pendingPhoto_ >= PhotoCount) ? 1 : pendingPhoto_;
    markRedrawn(photo_);
}

void PhotoPanel::setStripImage(int image) {
    for (Sprite& strip : strips_) strip.frame = Fixed::fromInt(image);
}

void PhotoPanel::setStripsVisible(bool visible) {
    for (Sprite& strip : strips_) strip.visible = visible ? 1 : 0;
}
