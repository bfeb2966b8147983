#pragma once
// The options panel of the pause menu: music, sound and full screen on or
// off, one of three volume levels, and under SKINS the palette colour of
// each of the four triangle colours.
//
// Music, sound, full screen and volume act the moment they are clicked, so
// the player hears and sees the choice; OK keeps them and hands the edited
// colour map to the board, Cancel or Escape puts everything back as it was
// when the panel opened. The colours are edited on a copy and reach the
// settings only on OK. Everything stays in the settings in memory; the
// screen manager writes them at quit.
#include <cstdint>
#include <functional>

#include "game/TrianglePalette.h"
#include "gfx/Rect.h"
#include "screens/PanelDialog.h"
#include "ui/CheckBox.h"
#include "ui/PlateButton.h"
#include "ui/TextLabel.h"
#include "ui/TextStyle.h"

class MusicPlayer;

// What the options act on besides the settings and the sound player.
struct OptionsTargets {
    MusicPlayer* music = nullptr;                // may be null
    std::function<void(uint8_t)> setFullScreen;  // switches the display at once
    std::function<void()> recolour;              // the board takes the settings' colour map
};

class OptionsDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int swatchCount = 4;
    static constexpr int swatchWidth = 80;
    static constexpr int swatchHeight = 40;
    static constexpr int colourCount = kPaletteSize;

    enum Box { Music = 0, Sound, FullScreen, Low, Medium, High, BoxCount };

    OptionsDialog() : PanelDialog(topWhenOpen) {}

    void connect(OptionsTargets targets) { targets_ = std::move(targets); }

    bool press(int x, int y) override;
    bool release(int x, int y) override;
    // Confirm keeps the choices, Escape reverts them; both close the panel.
    bool keyUp(int key) override;
    // The highlight visits the boxes, the swatches, OK and CANCEL.
    int focusCount() override { return BoxCount + swatchCount + 2; }
    bool focusRect(int index, Rect& rect) override;

    const CheckBox& box(int index) const { return boxes_[index]; }
    const PlateButton& okButton() const { return ok_; }
    const PlateButton& cancelButton() const { return cancel_; }
    // The colour map being edited.
    const uint8_t* colours() const { return colours_; }
    // Screen rectangle of swatch i; the swatch itself is the triangle that
    // points down from its top edge.
    static Rect swatchRect(int index);
    static bool swatchHolds(int index, int x, int y);
    // The palette entry after current that none of the other swatches uses.
    static uint8_t nextFreeColour(const uint8_t* colours, int index);

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    void drawOverButtons(Image& canvas) override;
    int buttonCount() const override { return 2; }
    PlateButton* button(int index) override { return index == 0 ? &ok_ : &cancel_; }
    void buttonClicked(int index) override;

private:
    bool pressBox(int x, int y);
    bool pressSwatch(int x, int y);
    bool releaseBox(int x, int y);
    bool releaseSwatch(int x, int y);
    void boxClicked(int index);
    void toggleMusic();
    void chooseVolume(int level);
    void applyFullScreen(uint8_t flag) const;
    void commit();
    void revert();
    void finish();
    void drawSwatch(Image& canvas, int index) const;

    OptionsTargets targets_;
    CheckBox boxes_[BoxCount];
    TextStyle style_;
    TextLabel volumeLabel_;
    TextLabel skinsLabel_;
    PlateButton ok_;
    PlateButton cancel_;
    TrianglePalette palette_;
    int16_t savedMusic_ = 0;
    int16_t savedSound_ = 0;
    uint8_t savedFullScreen_ = 0;
    uint16_t savedVolume_ = 0;
    uint8_t colours_[swatchCount] = {0, 1, 2, 3};
    bool swatchPressed_[swatchCount] = {};
};
