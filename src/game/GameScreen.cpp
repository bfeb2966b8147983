/*
 * Builds the play screen, connects its parts and puts their sprites in one drawing list. The
 * search, the falls and the effects share one board and one random generator, so each sees what
 * the others changed. The score and level displays, the sounds and the photo panel are optional
 * and are tested before use here. The host calls setFont before registerSprites, because the
 * captions get their texts there with the style it sets.
 */
#include "game/GameScreen.h"

#include <algorithm>

#include "gfx/SpriteList.h"
#include "game/GameScreenLayout.h"
#include "platform/TickCount.h"
#include "res/BitmapStore.h"
#include "ui/Caption.h"

using namespace GameScreenLayout;

namespace {

constexpr int kBigCaptionSize = 30;
constexpr int kSmallCaptionSize = 20;
constexpr int kFontImage = 0;

void place(Caption& caption, int x, int y) { caption.moveTo(Fixed::fromInt(x), Fixed::fromInt(y)); }

// A failed append does not stop the loop; the remaining sprites are still tried and the failure is
// kept in the result.
bool addAll(SpriteList& list, Sprite* sprites, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) ok &= list.append(&sprites[i]) >= 0;
    return ok;
}

}  // namespace

GameScreen::GameScreen(const GameScreenLinks& links, uint32_t seed)
    : host_(links.host),
      store_(links.store),
      settings_(links.settings ? links.settings : &ownSettings_),
      scoreDisplay_(links.scoreDisplay),
      levelDisplay_(links.levelDisplay),
      sounds_(links.sounds),
      ticks_([] { return tickCount(); }),
      random_(seed),
      search_(board_, random_),
      falling_(board_, random_),
      effects_(board_, random_),
      congratulations_(Caption::create(kBigCaptionSize)),
      completed_(Caption::create(kBigCaptionSize)),
      popup_(Caption::create(kSmallCaptionSize)),
      bonus_(Caption::create(kSmallCaptionSize)) {
    // Only the screen's own record is filled; one given by the host keeps its values. This has to
    // come before the colour map is read from it below.
    if (settings_ == &ownSettings_) ownSettings_.setDefaults();
    search_.setEffects(&effects_);
    effects_.setPictures(store_);
    // MatchEvents is a private base, so the screen can be passed as one only from inside the
    // class.
    search_.setEvents(this);
    board_.setColourMap(settings_->colourMap);
    tips_.attach(&params_, settings_);
    if (store_) tipFont_.initWithHalfLineSpace(store_->image(kFontImage));
    tips_.setFont(&tipFont_);
    record_.result = GameResult::Playing;
    hint_.setUp(0);
}

// Defined here, where Caption is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
GameScreen::~GameScreen() = default;

bool GameScreen::registerSprites(SpriteList& list) {
    bool ok = true;
    // The whole stored grid is registered, not just the rows and columns in play, so the list does
    // not depend on the size of the level.
    for (int r = 0; r < Board::kStoredRows; ++r)
        for (int c = Board::kStoredColumns - 1; c >= 0; --c) ok &= list.append(&board_.cellAt(r, c).background) >= 0;
    auto eachTriangle = [&](auto spriteOf) {
        for (int r = 0; r < Board::kStoredRows; ++r)
            for (int c = 0; c < Board::kStoredColumns; ++c)
                for (Triangle& t : board_.cellAt(r, c).triangles) ok &= list.append(&spriteOf(t)) >= 0;
    };
    eachTriangle([](Triangle& t) -> Sprite& { return t.body; });
    // The turning bodies come after the board's bodies but before both layers, so the layers of
    // the turning cell stay drawn on top of them.
    for (Triangle& t : turn_.rotatingCell().triangles) ok &= list.append(&t.body) >= 0;
    for (int i = 0; i < ShardPool::kCapacity; ++i) ok &= list.append(&effects_.shards.shard(i).sprite) >= 0;
    eachTriangle([](Triangle& t) -> Sprite& { return t.layerOne; });
    eachTriangle([](Triangle& t) -> Sprite& { return t.layerTwo; });
    for (int i = 0; i < FlyingLayers::kCount; ++i) ok &= list.append(&effects_.flying[i].sprite) >= 0;
    ok &= list.append(&hint_.rail) >= 0;
    ok &= list.append(&hint_.spareRail) >= 0;
    ok &= addAll(list, hint_.segments, HintPointer::kSegments);

    ok &= congratulations_->registerSprites(list);
    place(*congratulations_, kCaptionX, kCongratulationsY);
    congratulations_->setText("Congratulations", style_);
    congratulations_->setMode(CaptionMode::Hidden);
    ok &= completed_->registerSprites(list);
    place(*completed_, kCaptionX, kCompletedY);
    completed_->setText("Level Completed", style_);
    completed_->setMode(CaptionMode::Hidden);

    ok &= addAll(list, indicator_.segmentsTop, TimeIndicator::kSegments);
    ok &= addAll(list, indicator_.segmentsBottom, TimeIndicator::kSegments);

    ok &= popup_->registerSprites(list);
    place(*popup_, kPopupX, kPopupY);
    popup_->setNumber(Score::kFullIndicatorPoints, style_);
    popup_->setMode(CaptionMode::Hidden);
    ok &= bonus_->registerSprites(list);
    place(*bonus_, kBonusX, kBonusY);
    bonus_->setNumber(0, style_);
    bonus_->setMode(CaptionMode::Hidden);

    ok &= list.append(&effects_.hover.sprite) >= 0;
    ok &= list.append(&tips_.panel) >= 0;
    return ok;
}

bool GameScreen::loadGameParameters(const std::filesystem::path& dataFolder) {
    const bool loaded = loadGameConfiguration(dataFolder, config_, params_, *settings_);
    // The times are handed over even when loading failed, from whatever params_ then holds.
    // setParameters leaves the clock and the running flag alone, so reset follows to start a full
    // wait.
    effects_.catchlight.setParameters(params_.catchlightTime, params_.catchlightDelay);
    effects_.catchlight.reset();
    return loaded;
}

void GameScreen::setTipImage(int imageNumber) {
    tips_.setPanel(store_, imageNumber);
}

void GameScreen::refreshDisplays(bool scoreOnly) {
    if (scoreDisplay_) scoreDisplay_->setNumber(record_.score, style_);
    // Levels count from 0 in the record and from 1 on the display.
    if (!scoreOnly && levelDisplay_) levelDisplay_->setNumber(record_.level + 1, style_);
}

void GameScreen::retintAll() {
    board_.retintPlayed();
    // Shards keep their own colours apart from the board's cells, so they need a call of their own
    // with the board's ramps and colour map.
    effects_.shards.retint(board_.palette().ramps, board_.colourMap());
}

void GameScreen::play(int sound) {
    if (sounds_) sounds_->play(sound);
}

// The host may set an empty tick source; time then stands at 0.
uint32_t GameScreen::now() const { return ticks_ ? ticks_() : 0; }

int GameScreen::modeIndex() const { return record_.mode == kArcadeMode ? 1 : 0; }

void GameScreen::showBoard(bool visible) {
    if (visible) {
        const int s = int(state_);
        // In these states the triangles must stay hidden when the board is shown again. State 15
        // lies between the two ranges and does show them.
        const bool cellsGone = (s >= 10 && s <= 14) || (s >= 16 && s <= 20);
        if (!cellsGone) board_.showTriangles(true);
        if (photoReloadPending_ && photo_) {
            photo_->selectPhoto(photoOfLevel());
            photo_->refresh();
            updatePhotoProgress();
        }
        // The request is dropped even without a photo panel. Hiding the board leaves it standing
        // until the next time the board is shown.
        photoReloadPending_ = false;
    } else {
        board_.showTriangles(false);
    }
    if (photo_) photo_->show(visible);
    hint_.show(visible);
}
