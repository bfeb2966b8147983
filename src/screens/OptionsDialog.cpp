/*
 * Lets clicks on boxes and triangular swatches change the options, with a snapshot taken at
 * opening to undo them. prepareOpening copies the settings record into the boxes, the saved fields
 * and colours_. A press marks a box, swatch or button, and the release on it makes the change:
 * boxes act on the players and the display at once, whereas colours_ stays private to the panel.
 * commit writes the boxes and colours to the record; revert restores the saved values and applies
 * them again. Either runs before finish, so the record is settled by the time the state is
 * Finished.
 */
#include "screens/OptionsDialog.h"

#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "config/SettingsRecord.h"
#include "gfx/DrawMode.h"
#include "gfx/Image.h"
#include "screens/DialogKeys.h"
#include "ui/ImageCopy.h"

namespace {
constexpr int titleImage = 260;
constexpr int titleY = 268;
constexpr int okCaption = 208;
constexpr int cancelCaption = 193;
constexpr int buttonsY = 320;
constexpr int labelFontImage = 662;
constexpr int swatchBodyImage = 488;
constexpr int swatchFrameImage = 500;
constexpr int swatchLeft = 355;
constexpr int swatchTop = 210;
constexpr int swatchSpacing = 100;
// The height of swatchTop in the panel's own coordinates; change the two together, or the
// triangles are drawn away from where they are clicked.
constexpr int swatchPanelY = 450;
constexpr uint8_t boxShown = 0;
constexpr uint8_t boxPressed = 2;
constexpr int randomTrack = -1;

struct BoxSetup {
    const char* text;
    int x;
    int y;
    int image;
};

// In the order of the Box enum, because setUpButtons pairs entry i with box i. Positions are
// screen coordinates, converted with toPanelX and toPanelY when drawn.
constexpr BoxSetup boxSetups[OptionsDialog::BoxCount] = {
    {"MUSIC", 350, 70, 75},  {"SOUND", 600, 70, 75},  {"FULLSCREEN", 460, 275, 75},
    {"LOW", 375, 135, 79},   {"MEDIUM", 475, 135, 79}, {"HIGH", 625, 135, 79},
};

// A grey palette picture tinted by the ramp and blended through its mask,
// the way a palette sprite is drawn; any other picture is drawn as it is.
void drawTinted(Image& target, const Image& picture, const ColourRamp& ramp, int x, int y) {
    const std::size_t area = std::size_t(picture.width) * std::size_t(picture.height);
    const bool tinted = picture.type == DrawMode::Palette || picture.type == DrawMode::PaletteFade;
    // Without a ramp index and a mask value for every pixel the loop below would read past the
    // buffers, so such pictures go to blendImage.
    if (!tinted || !picture.pixels || !picture.mask || picture.pixels->size() < area || picture.mask->size() < area) {
        blendImage(target, picture, x, y);
        return;
    }
    uint8_t* out = pixelData(target);
    if (out == nullptr) return;
    const uint8_t* indices = pixelData(picture);
    const uint8_t* mask = maskData(picture);
    for (int row = 0; row < picture.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        for (int column = 0; column < picture.width; ++column) {
            const int tx = x + column;
            const std::size_t at = std::size_t(row) * std::size_t(picture.width) + std::size_t(column);
            const int m = mask[at];
            // The mask says how much background remains. 255 has to be skipped because the shift
            // divides by 256: colour 100 over background 200 would give 100 + (100 * 255 >> 8) =
            // 199, not 200.
            if (tx < 0 || tx >= target.width || m == 255) continue;
            const uint32_t colour = ramp[indices[at] < ramp.size() ? indices[at] : ramp.size() - 1];
            uint8_t* d = out + (std::size_t(ty) * std::size_t(target.width) + std::size_t(tx)) * 3;
            const int channels[3] = {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
            // Mask 0 gives the ramp colour itself; mask 128 gives the halfway value, so colour 200
            // over background 100 becomes 200 + (-100 * 128 >> 8) = 150.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(channels[c] + (((d[c] - channels[c]) * m) >> 8));
        }
    }
}
}  // namespace

Rect OptionsDialog::swatchRect(int index) {
    const int left = swatchLeft + swatchSpacing * index;
    return Rect{int16_t(left), int16_t(swatchTop), int16_t(left + swatchWidth - 1),
                int16_t(swatchTop + swatchHeight - 1)};
}

bool OptionsDialog::swatchHolds(int index, int x, int y) {
    // Being inside the rectangle first keeps depth between 0 and 39, so halfWidth stays positive.
    if (!swatchRect(index).contains(x, y)) return false;
    // Corners (left, top), (left + 80, top) and (left + 40, top + 40): the
    // point lies inside when it is within 40 - (y - top) of the middle.
    const int middle = swatchLeft + swatchSpacing * index + swatchWidth / 2;
    const int depth = y - swatchTop;
    // For swatch 0 the middle is x 395; at y 230 the depth and the half width are both 20, so x
    // 375 to 415 hits.
    const int halfWidth = swatchHeight - depth;
    return x >= middle - halfWidth && x <= middle + halfWidth;
}

uint8_t OptionsDialog::nextFreeColour(const uint8_t* colours, int index) {
    auto usedByOthers = [&](int value) {
        for (int other = 0; other < swatchCount; ++other)
            if (other != index && colours[other] == value) return true;
        return false;
    };
    // With colours 0, 1, 2, 3, swatch 0 tries 1, 2 and 3, finds them taken and gets 4. The
    // remainder leads from the last entry back to 0.
    int value = (colours[index] + 1) % colourCount;
    // Three others leave at least five free entries, so this ends.
    while (usedByOthers(value)) value = (value + 1) % colourCount;
    return uint8_t(value);
}

void OptionsDialog::setUpButtons() {
    style_.baseImage = labelFontImage;
    style_.images = images();
    for (int i = 0; i < BoxCount; ++i)
        boxes_[i].setup(boxSetups[i].x, boxSetups[i].y, boxSetups[i].text, boxSetups[i].image, &style_);
    volumeLabel_.setup("VOLUME", 490, 110, &style_);
    skinsLabel_.setup("SKINS", 505, 182, &style_);
    ok_.setup(okCaption, 371, buttonsY, images());
    cancel_.setup(cancelCaption, 580, buttonsY, images());
}

void OptionsDialog::prepareOpening() {
    SettingsRecord* record = settings();
    if (record == nullptr) return;
    boxes_[Music].setChecked(record->music != 0);
    boxes_[Sound].setChecked(record->sound != 0);
    boxes_[FullScreen].setChecked(record->fullScreen != 0);
    // What revert puts back. The record itself cannot serve, because chooseVolume writes to it
    // while the panel is open.
    savedMusic_ = record->music;
    savedSound_ = record->sound;
    savedFullScreen_ = record->fullScreen;
    savedVolume_ = record->volume;
    ok_.setState(1);
    cancel_.setState(1);
    // Volume 1 checks MEDIUM alone; a stored value above 2 checks none of the three.
    for (int level = 0; level < 3; ++level) boxes_[Low + level].setChecked(record->volume == level);
    for (CheckBox& box : boxes_) box.setState(boxShown);
    for (int i = 0; i < swatchCount; ++i) {
        colours_[i] = record->colourMap[i];
        swatchPressed_[i] = false;
    }
}

void OptionsDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, titleY);
    for (const CheckBox& box : boxes_) box.draw(canvas, toPanelX(box.x), toPanelY(box.y));
}

void OptionsDialog::drawOverButtons(Image& canvas) {
    volumeLabel_.draw(canvas, toPanelX(490), toPanelY(110));
    skinsLabel_.draw(canvas, toPanelX(505), toPanelY(182));
    for (int i = 0; i < swatchCount; ++i) drawSwatch(canvas, i);
}

void OptionsDialog::drawSwatch(Image& canvas, int index) const {
    const int x = toPanelX(swatchRect(index).left);
    // The map is copied from the settings without a range check, so the remainder keeps the ramp
    // index below colourCount.
    if (const Image* body = picture(swatchBodyImage))
        drawTinted(canvas, *body, palette_.ramps[colours_[index] % colourCount], x, swatchPanelY);
    blendAt(canvas, swatchFrameImage, x, swatchPanelY);
}

// ---------------------------------------------------------------- input

bool OptionsDialog::press(int x, int y) {
    if (state() != DialogState::Open) return false;
    return pressBox(x, y) || standardPress(x, y) || pressSwatch(x, y);
}

bool OptionsDialog::pressBox(int x, int y) {
    for (CheckBox& box : boxes_) {
        if (!box.hitTest(x, y)) continue;
        playClick();
        box.setState(boxPressed);
        return true;
    }
    return false;
}

bool OptionsDialog::pressSwatch(int x, int y) {
    for (int i = 0; i < swatchCount; ++i) {
        if (!swatchHolds(i, x, y)) continue;
        playClick();
        swatchPressed_[i] = true;
        return true;
    }
    return false;
}

bool OptionsDialog::release(int x, int y) {
    if (state() != DialogState::Open) return false;
    return releaseBox(x, y) || releaseSwatch(x, y) || standardRelease(x, y);
}

bool OptionsDialog::releaseBox(int x, int y) {
    for (int i = 0; i < BoxCount; ++i) {
        if (boxes_[i].state != boxPressed) continue;
        // Runs before compose so the redrawn panel shows the new tick; a release elsewhere only
        // lifts the box.
        if (boxes_[i].hitTest(x, y)) boxClicked(i);
        boxes_[i].setState(boxShown);
        compose();
        return true;
    }
    return false;
}

bool OptionsDialog::releaseSwatch(int x, int y) {
    for (int i = 0; i < swatchCount; ++i) {
        if (!swatchPressed_[i]) continue;
        if (swatchHolds(i, x, y)) colours_[i] = nextFreeColour(colours_, i);
        swatchPressed_[i] = false;
        compose();
        return true;
    }
    return false;
}

void OptionsDialog::boxClicked(int index) {
    switch (index) {
        case Music:
            toggleMusic();
            break;
        case Sound:
            boxes_[Sound].setChecked(!boxes_[Sound].checked);
            if (sound() != nullptr) sound()->setEnabled(boxes_[Sound].checked);
            break;
        case FullScreen:
            boxes_[FullScreen].setChecked(!boxes_[FullScreen].checked);
            applyFullScreen(boxes_[FullScreen].checked ? 1 : 0);
            break;
        default:
            // LOW, MEDIUM and HIGH follow each other in the enum, so subtracting Low gives level
            // 0, 1 or 2.
            chooseVolume(index - Low);
            break;
    }
}

void OptionsDialog::toggleMusic() {
    const bool wasOn = boxes_[Music].checked;
    boxes_[Music].setChecked(!wasOn);
    MusicPlayer* music = targets_.music;
    if (music == nullptr) return;
    if (wasOn) {
        // The player is stopped before it is disabled, and in the other branch enabled before it
        // plays, so both calls reach an enabled player.
        music->stop();
        music->setEnabled(false);
    } else {
        music->setEnabled(true);
        music->play(randomTrack);
    }
}

void OptionsDialog::chooseVolume(int level) {
    for (int i = 0; i < 3; ++i) boxes_[Low + i].setChecked(i == level);
    if (targets_.music != nullptr) targets_.music->setVolumeLevel(level);
    if (sound() != nullptr) sound()->setVolumeLevel(level);
    // Written at once, unlike the other options; that is why commit leaves the volume alone and
    // revert has to restore it.
    if (settings() != nullptr) settings()->volume = uint8_t(level);
}

void OptionsDialog::applyFullScreen(uint8_t flag) const {
    // Calling an empty std::function would throw, so an unconnected target is passed over.
    if (targets_.setFullScreen) targets_.setFullScreen(flag);
}

void OptionsDialog::buttonClicked(int index) {
    if (index == 0) commit();
    else revert();
    finish();
}

bool OptionsDialog::keyUp(int key) {
    if (state() != DialogState::Open) return false;
    if (isConfirmKey(key)) commit();
    else if (isEscapeKey(key)) revert();
    else return false;
    finish();
    return true;
}

void OptionsDialog::finish() {
    setState(DialogState::Finished);
}

// ---------------------------------------------------------------- answer

void OptionsDialog::commit() {
    SettingsRecord* record = settings();
    if (record == nullptr) return;
    const bool musicOn = boxes_[Music].checked;
    record->music = musicOn ? 1 : 0;
    if (MusicPlayer* music = targets_.music) {
        music->setEnabled(musicOn);
        if (musicOn) music->play(randomTrack);
        else music->stop();
    }
    record->sound = boxes_[Sound].checked ? 1 : 0;
    if (sound() != nullptr) sound()->setEnabled(record->sound != 0);
    record->fullScreen = boxes_[FullScreen].checked ? 1 : 0;
    applyFullScreen(record->fullScreen);
    // The record must hold the new map before recolour runs, since the board takes its colours
    // from there.
    for (int i = 0; i < swatchCount; ++i) record->colourMap[i] = colours_[i];
    if (targets_.recolour) targets_.recolour();
}

// colours_ needs no undoing because only commit copies it to the record, and the boxes are filled
// again from the record at the next opening.
void OptionsDialog::revert() {
    SettingsRecord* record = settings();
    if (record == nullptr) return;
    record->volume = uint8_t(savedVolume_);
    record->music = savedMusic_;
    if (MusicPlayer* music = targets_.music) {
        music->setVolumeLevel(record->volume);
        music->setEnabled(savedMusic_ != 0);
        // Music that was on at opening is started again only if its box is now off, which means a
        // click stopped it; with the box still checked, play is not called.
        if (savedMusic_ == 0) music->stop();
        else if (!boxes_[Music].checked) music->play(randomTrack);
    }
    record->sound = savedSound_;
    if (sound() != nullptr) {
        sound()->setVolumeLevel(record->volume);
        sound()->setEnabled(savedSound_ != 0);
    }
    record->fullScreen = savedFullScreen_;
    applyFullScreen(savedFullScreen_);
}

// Entries 0 to 5 are the boxes, 6 to 9 the swatches, 10 is OK and 11 CANCEL.
bool OptionsDialog::focusRect(int index, Rect& rect) {
    if (index < BoxCount) {
        rect = boxes_[index].hitBox;
        return true;
    }
    if (index < BoxCount + swatchCount) {
        // pressFocus clicks the middle of this rectangle, which lies inside the triangle: for
        // swatch 0 that is (394, 229), where x 374 to 416 hits.
        rect = swatchRect(index - BoxCount);
        return true;
    }
    return PanelDialog::focusRect(index - BoxCount - swatchCount, rect);
}
