/*
 * Lets the player browse the levels, with a small preview of each, and closes when an unlocked one
 * is chosen. attach supplies the level source, the level count and the random seed that the rest
 * works with. Opening and each arrow step set selected_ and call rebuildPreview, which fills
 * cells_ from the level and, if it is unlocked, from a coloured board; drawing then takes the
 * cells as they are. Mouse, confirm key and side keys all end in the same two actions, playChosen
 * and step.
 */
#include "screens/LevelSelectDialog.h"

#include <algorithm>
#include <cstdio>

#include "config/SettingsRecord.h"
#include "game/Board.h"
#include "game/LevelLoader.h"
#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "screens/DialogKeys.h"
#include "screens/GameScreenLink.h"
#include "ui/Caption.h"
#include "ui/ImageCopy.h"
#include "ui/TextColours.h"

namespace {

constexpr int levelTextLeft = 89;
constexpr int levelTextSpan = 152;
constexpr int levelTextY = 548;
constexpr int previewAreaHeight = 246;
constexpr int previewAreaTop = 55;
constexpr int halfCell = 10;

// Where each triangle picture of a miniature cell goes, as offsets from the
// cell's drawing position: top, right, bottom, left.
constexpr int triangleOffsetX[4] = {0, halfCell, 0, 0};
constexpr int triangleOffsetY[4] = {0, 0, halfCell, 0};

// The triangle pictures are grey palette pictures tinted through a ramp;
// the canvas is a plain picture, so the tint is applied here. A picture
// that is not a palette picture is drawn as it is.
void blendTinted(Image& target, const Image& source, int x, int y, const uint32_t* ramp) {
    const bool palette = source.type == DrawMode::Palette || source.type == DrawMode::PaletteFade;
    const uint8_t* indices = pixelData(source);
    const uint8_t* mask = maskData(source);
    uint8_t* out = pixelData(target);
    const std::size_t area = std::size_t(source.width) * std::size_t(source.height);
    // Tinting needs indices and a mask that cover the whole picture; with either missing or too
    // short the picture is blended untinted.
    if (!palette || indices == nullptr || mask == nullptr || source.pixels->size() < area ||
        source.mask->size() < area) {
        blendImage(target, source, x, y);
        return;
    }
    if (out == nullptr) return;
    // Clips the picture to the canvas: at x = -4 the first 4 columns are skipped, and at x = 630
    // on a canvas 640 wide at most 10 columns are drawn.
    const int left = std::max(0, -x), right = std::min<int>(source.width, target.width - x);
    const int top = std::max(0, -y), bottom = std::min<int>(source.height, target.height - y);
    for (int row = top; row < bottom; ++row) {
        const std::size_t from = std::size_t(row) * std::size_t(source.width);
        uint8_t* d = out + (std::size_t(y + row) * std::size_t(target.width) + std::size_t(x + left)) * 3;
        for (int column = left; column < right; ++column, d += 3) {
            const int m = mask[from + std::size_t(column)];
            // A mask value of 255 leaves the canvas alone, while 0 covers it fully.
            if (m == 255) continue;
            const uint32_t c = ramp[std::min<int>(indices[from + std::size_t(column)], 254)];
            const int channel[3] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
            // The mask weighs the canvas against the tint: canvas 200, tint 100 and mask 128 give
            // 100 + ((100 * 128) >> 8) = 150.
            for (int k = 0; k < 3; ++k) d[k] = uint8_t(channel[k] + (((d[k] - channel[k]) * m) >> 8));
        }
    }
}

}  // namespace

LevelSelectDialog::LevelSelectDialog() : PanelDialog(topWhenOpen) {
    buildColourRamp(lockedGrey, greyRamp_);
}

// Defaulted here, where Board.h is included, so that the board held by board_ is deleted as a
// complete type.
LevelSelectDialog::~LevelSelectDialog() = default;

void LevelSelectDialog::attach(const GameScreenLink* game, Caption* lockedLabel, const TextStyle* style,
                               uint32_t seed) {
    game_ = game;
    lockedLabel_ = lockedLabel;
    style_ = style;
    random_.seed(seed);
    const LevelSource* levels = game_ != nullptr ? game_->levelSource() : nullptr;
    // A missing or negative count becomes 0, which makes step() do nothing.
    levelCount_ = int16_t(levels != nullptr ? std::max(levels->getInt("mode0.NumLevels", 0), 0) : 0);
}

void LevelSelectDialog::setUpButtons() {
    play_.setup(playCaption, playX, playY, images());
    prev_.setup(prevCaption, prevX, arrowY, images());
    next_.setup(nextCaption, nextX, arrowY, images());
    // The arrows have no caps: only their own picture is hit.
    for (PlateButton* arrow : {&prev_, &next_}) {
        const int width = pictureWidth(arrow->baseImage), height = pictureHeight(arrow->baseImage);
        arrow->hitBox = Rect{arrow->x, arrow->y, int16_t(arrow->x + width - 1), int16_t(arrow->y + height - 1)};
    }
    if (const ImageSource* source = images()) font_.initWithHalfLineSpace(source->image(0));
}

int LevelSelectDialog::currentMode() const {
    return settings() != nullptr ? std::clamp<int>(settings()->mode, 0, 1) : 0;
}

bool LevelSelectDialog::isLocked(int level) const {
    // maxLevel holds the highest open index: with 4 there, level 4 is open and level 5 is locked.
    // Without settings each level counts as locked.
    return settings() == nullptr || level > settings()->maxLevel[currentMode()];
}

void LevelSelectDialog::prepareOpening() {
    for (int i = 0; i < arrowCount; ++i) inOrder(i)->setState(1);
    selected_ = settings() != nullptr ? settings()->currentLevel[currentMode()] : 0;
    rebuildPreview();
}

// The order matters to release(): 0 plays, 1 steps back and 2 steps forward.
PlateButton* LevelSelectDialog::inOrder(int index) {
    switch (index) {
        case 0: return &play_;
        case 1: return &prev_;
        default: return &next_;
    }
}

void LevelSelectDialog::stepLockedLabel() {
    if (lockedLabel_ == nullptr) return;
    if (state() == DialogState::Closed) lockedLabel_->setMode(CaptionMode::Hidden);
    else lockedLabel_->update();
}

bool LevelSelectDialog::press(int x, int y) {
    for (int i = 0; i < arrowCount; ++i) {
        PlateButton* plate = inOrder(i);
        if (!plate->hitTest(x, y)) continue;
        plate->setState(2);
        playClick();
        compose();
        return true;
    }
    return false;
}

bool LevelSelectDialog::release(int x, int y) {
    for (int i = 0; i < arrowCount; ++i) {
        PlateButton* plate = inOrder(i);
        // Only a button that was pressed can act; letting go beside it just puts it back to
        // normal.
        if (plate->state != 2) continue;
        const bool hit = plate->hitTest(x, y);
        plate->setState(1);
        if (hit) {
            if (i == 0) playChosen();
            else step(i == 1 ? -1 : 1);
        }
        compose();
        return hit;
    }
    return false;
}

bool LevelSelectDialog::keyUp(int key) {
    if (!isConfirmKey(key)) return false;
    playChosen();
    compose();
    return true;
}

void LevelSelectDialog::playChosen() {
    // A locked level leaves the dialog open and shows the label instead. The label moves on only
    // through update(), so stepLockedLabel has to keep being called after this.
    if (isLocked(selected_)) {
        if (lockedLabel_ == nullptr) return;
        lockedLabel_->setMode(CaptionMode::Shown);
        lockedLabel_->setText("Level Locked", style_);
        lockedLabel_->setMode(CaptionMode::GoingOutLater);
        return;
    }
    if (lockedLabel_ != nullptr) lockedLabel_->setMode(CaptionMode::Hidden);
    setState(DialogState::Finished);
}

// The arrows run round; without any level there is nothing to browse.
void LevelSelectDialog::step(int direction) {
    if (levelCount_ <= 0) return;
    // The count is added after the first remainder because % keeps the sign of its left side in
    // C++: with 50 levels, a step back from 0 gives -1 % 50 = -1, and (-1 + 50) % 50 = 49, the
    // last level. A step forward from 49 gives 0.
    selected_ = int16_t(((selected_ + direction) % levelCount_ + levelCount_) % levelCount_);
    rebuildPreview();
}

void LevelSelectDialog::rebuildPreview() {
    // Cleared first, so that each early return below leaves an empty preview rather than the last
    // level's.
    for (auto& row : cells_)
        for (PreviewCell& cell : row) cell = PreviewCell{};
    previewSize_ = 0;
    const LevelSource* levels = game_ != nullptr ? game_->levelSource() : nullptr;
    if (levels == nullptr) return;
    // Both modes share the level keys; the mode only picks indicator numbers.
    LevelDefinition level = readLevel(*levels, selected_, kStrategyMode);
    // A size other than 6, 9 or 12 (a missing one included) shows nothing.
    if (!sanitizeLevel(level)) return;
    const int size = std::min<int>(level.size, maxPreviewSize);
    const bool locked = isLocked(selected_);
    // The colours are read back from the board further down, so it has to be loaded, started and
    // coloured before the cells are filled. A locked level skips this, and its cells keep the
    // colours of a fresh PreviewCell.
    if (!locked) {
        loadLevel(board(), level);
        startLevel(board(), level);
        colourBoard(board(), random_, level.numBows);
    }
    previewSize_ = int16_t(size);
    // Centres the grid in its area: one 126 pixels high starts at (246 - 126) / 2 + 55 = 115.
    const int x0 = (panelWidth - previewSpacing * size) / 2;
    const int y0 = (previewAreaHeight - previewSpacing * size) / 2 + previewAreaTop;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            PreviewCell& cell = cells_[r][c];
            const int value = level.cellValue(r, c);
            cell.present = value > kHole ? 1 : 0;
            // A cell value of 1 gives 0 layers, 2 gives 1 (a frame) and 3 gives 2 (a frame and a
            // ring).
            cell.frame = int8_t(std::max(value - 1, 0));
            cell.x = int16_t(x0 + previewSpacing * c);
            cell.y = int16_t(y0 + previewSpacing * r);
            if (locked) continue;
            for (int p = 0; p < kPositions; ++p)
                cell.colours[p] = uint8_t(std::max<int>(board().cellAt(r, c).colour(p), 0));
        }
}

const uint32_t* LevelSelectDialog::rampOf(int colour) const {
    // Colours count from 1, so colour 1 takes ramps[0]; 0 and values beyond the palette use the
    // grey ramp.
    if (colour >= 1 && colour <= kPaletteSize) return board().palette().ramps[colour - 1].data();
    return greyRamp_.data();
}

// The preview's board is a full board with every cell's sprites: it is made
// when the first level is previewed, not while the game starts.
Board& LevelSelectDialog::board() const {
    if (!board_) board_ = std::make_unique<Board>();
    return *board_;
}

void LevelSelectDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, titleY);
    drawLevelText(canvas);
    drawPreview(canvas);
}

void LevelSelectDialog::drawOverButtons(Image& canvas) {
    drawArrow(canvas, prev_);
    drawArrow(canvas, next_);
}

void LevelSelectDialog::drawArrow(Image& canvas, const PlateButton& arrow) const {
    if (arrow.state == 0) return;
    blendAt(canvas, arrow.image, toPanelX(arrow.x), toPanelY(arrow.y));
}

void LevelSelectDialog::drawLevelText(Image& canvas) const {
    const int total = game_ != nullptr ? game_->numLevels(currentMode()) : 0;
    char text[40];
    std::snprintf(text, sizeof text, "Level %d/%d", selected_ + 1, total);
    // Centres the text in its span: 52 pixels wide, it starts at (152 - 52) / 2 + 89 = 139.
    font_.draw(canvas, (levelTextSpan - font_.measure(text)) / 2 + levelTextLeft, levelTextY, text, textColour(0));
}

void LevelSelectDialog::drawPreview(Image& canvas) const {
    for (int r = 0; r < previewSize_; ++r)
        for (int c = 0; c < previewSize_; ++c) {
            const PreviewCell& cell = cells_[r][c];
            if (cell.present) blendAt(canvas, cellImage, cell.x, cell.y + previewDrawOffset);
        }
    // A second pass over the grid, so that no cell background is drawn over a neighbour's
    // triangles.
    for (int r = 0; r < previewSize_; ++r)
        for (int c = 0; c < previewSize_; ++c) {
            const PreviewCell& cell = cells_[r][c];
            if (!cell.present) continue;
            const int base = cell.frame >= 1 ? framedBodyImage : plainBodyImage;
            const int y = cell.y + previewDrawOffset;
            for (int p = 0; p < kPositions; ++p) {
                const Image* body = picture(base + p);
                if (body == nullptr) continue;
                blendTinted(canvas, *body, cell.x + triangleOffsetX[p], y + triangleOffsetY[p],
                            rampOf(cell.colours[p]));
            }
            // The frame is drawn below the ring; a count above 2 still draws just these two
            // layers.
            for (int layer = 1; layer <= cell.frame && layer <= 2; ++layer)
                for (int p = 0; p < kPositions; ++p)
                    blendAt(canvas, (layer == 1 ? frameImage : ringImage) + p, cell.x + triangleOffsetX[p],
                            y + triangleOffsetY[p]);
        }
}

bool LevelSelectDialog::sideKey(int direction) {
    if (state() != DialogState::Open) return false;
    const Rect& box = direction < 0 ? prev_.hitBox : next_.hitBox;
    // Presses and releases the middle of the arrow's box, so a key gives the same click, redraw
    // and step as the mouse.
    const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    press(x, y);
    release(x, y);
    return true;
}
