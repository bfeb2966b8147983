/*
 * Owns the game, the labels, the photo panel, the sound player and the screens, and wires them
 * together in two stages. create checks the setup and has initialise make the objects and
 * canvases; build then loads settings and game parameters, registers the sprites and enters the
 * Start state. The parts are joined by plain pointers to members of the manager, so it must
 * outlive what it hands them to. exit writes settings, game and scores as the settings ask.
 */
#include "screens/ScreenManager.h"


#include "audio/MusicPlayer.h"
#include "gfx/DrawMode.h"
#include "gfx/SpriteList.h"
#include "platform/TickCount.h"
#include "res/BitmapStore.h"
#include "screens/PhotoPanel.h"
#include "screens/ScreenHost.h"
#include "screens/SpriteRefresh.h"
#include "ui/StoreImages.h"
#include "ui/Caption.h"

namespace {
constexpr int boardCoverImage = 62;
constexpr int boardCoverX = 300;
constexpr int frameImage = 64;
constexpr int splashImage = 162;
constexpr int captionFontImage = 22;
constexpr uint32_t dialogCanvasColour = 0xFF0000;
constexpr uint32_t white = 0xFFFFFF;

}  // namespace

// host_ is read from setup_ and not from the parameter, which has been moved from by then.
ScreenManager::ScreenManager(ScreenManagerSetup setup) : setup_(std::move(setup)), host_(setup_.host) {}

ScreenManager::~ScreenManager() {
    // The game holds pointers into the labels, the photo panel and the
    // sound player, so it goes first.
    game_.reset();
    soundPlayer_.reset();
    photoPanel_.reset();
    scoreLabel_.reset();
    levelLabel_.reset();
    lockedLabel_.reset();
}

std::unique_ptr<ScreenManager> ScreenManager::create(ScreenManagerSetup setup) {
    if (setup.store == nullptr || setup.sprites == nullptr || setup.dirtyRects == nullptr || !setup.makeGame)
        return nullptr;
    std::unique_ptr<ScreenManager> manager(new (std::nothrow) ScreenManager(std::move(setup)));
    // When initialise fails, the unique_ptr destroys the half-built manager, so the caller gets
    // either a complete one or null.
    if (manager == nullptr || !manager->initialise()) return nullptr;
    return manager;
}

bool ScreenManager::initialise() {
    scoreLabel_ = Caption::create(15);
    levelLabel_ = Caption::create(10);
    lockedLabel_ = Caption::create(20);
    if (!scoreLabel_ || !levelLabel_ || !lockedLabel_) return false;

    // The store's own adapter is always made, but it serves only when the setup brings no image
    // source.
    storeImages_ = std::make_unique<StoreImages>(setup_.store);
    images_ = setup_.images != nullptr ? setup_.images : storeImages_.get();
    attach(setup_.presenter, images_, setup_.sprites, setup_.dirtyRects);

    soundPlayer_ = SoundPlayer::create(soundCount, std::move(setup_.soundOutput), setup_.dataFolder);

    // The canvases come before the photo panel and the game, which are given their ids on
    // construction.
    dialogCanvas_ = addCanvas(PanelDialog::panelWidth, PanelDialog::panelHeight, dialogCanvasColour);
    photoCanvas_ = addCanvas(168, 257, white);
    tipCanvas_ = addCanvas(480, 80, white);

    photoPanel_ = std::make_unique<PhotoPanel>(*setup_.store, photoCanvas_, setup_.dataFolder);

    GameScreenContext context;
    context.events = this;
    context.store = setup_.store;
    context.images = images_;
    context.settings = &settings_;
    context.scoreLabel = scoreLabel_.get();
    context.levelLabel = levelLabel_.get();
    context.sound = soundPlayer_.get();
    context.tipCanvasId = tipCanvas_;
    context.dataFolder = setup_.dataFolder;
    context.saveFolder = setup_.saveFolder;
    // The game reads time through the manager, so a clock supplied in the setup governs both.
    context.clock = [this] { return now(); };
    game_ = setup_.makeGame(context);
    return game_ != nullptr;
}

int ScreenManager::addCanvas(int width, int height, uint32_t colour) {
    // Made and painted on first use: most runs open no dialog for a while.
    const int slot = setup_.store->addCanvas(width, height, colour, -1);
    if (slot < 0) return -1;
    // Run-time canvases are numbered after the store's images: with 700 images, slot 2 would get
    // id 702. PhotoPanel subtracts the same count to find the slot again, so imageCount must not
    // change in between.
    return setup_.store->imageCount() + slot;
}

// Falls back on the platform's tick count when no clock was supplied.
uint32_t ScreenManager::now() const { return setup_.clock ? setup_.clock() : tickCount(); }

void ScreenManager::playSound(int id) const {
    if (soundPlayer_) soundPlayer_->play(id);
}

// ---------------------------------------------------------------- build

bool ScreenManager::build() {
    // Defaults go in first, so every setting has a value even when there is no save folder to load
    // from.
    settings_.setDefaults();
    if (!setup_.saveFolder.empty()) settings_.load(setup_.saveFolder);
    parametersLoaded_ = game_->loadGameParameters();
    // Without the configuration there is no game: nothing more is set up (no
    // display switch, no music, no screens); the application tells the player.
    if (!parametersLoaded_) return false;
    setFullScreen(settings_.fullScreen);
    if (MusicPlayer* music = setup_.music) {
        // The saved volume is set before play, so the music does not start at another level.
        music->setVolumeLevel(settings_.volume);
        music->setEnabled(settings_.music != 0);
        if (settings_.music != 0) music->play(-1);
    }
    if (soundPlayer_) {
        soundPlayer_->setVolumeLevel(settings_.volume);
        soundPlayer_->setEnabled(settings_.sound != 0);
    }
    SpriteList& list = *sprites();

    // The same cover picture is used twice at the same place: this sprite enters the list before
    // the game's sprites, boardOver_ after them, the side panel and the labels. Keep the order of
    // registration throughout build when adding a sprite.
    placeSprite(boardUnder_, boardCoverImage, boardCoverX, 0);
    addSprite(&boardUnder_);

    // The style is shared by address with the game, the labels and the level selection, so it is
    // filled in before any of them receives it, and a later change here would concern them all.
    textStyle_.baseImage = captionFontImage;
    textStyle_.spaceWidth = 10;
    textStyle_.spacing = 1;
    textStyle_.align = 1;
    textStyle_.vertical = false;
    textStyle_.monospace = false;
    textStyle_.images = images_;
    textStyle_.heightChar = '0';
    textStyle_.widthChar = '0';
    game_->setFont(&textStyle_);
    game_->registerSprites(list);
    game_->setPhotoPanel(photoPanel_.get());

    sidePanel_.build(soundPlayer_.get(), 1);
    sidePanel_.registerSprites(list);

    buildLabels();

    placeSprite(boardOver_, boardCoverImage, boardCoverX, 0);
    addSprite(&boardOver_);

    photoPanel_->registerSprites(list);
    photoPanel_->refresh();

    buildDialogs();

    lockedLabel_->moveTo(Fixed::fromInt(550), Fixed::fromInt(180));
    lockedLabel_->setText("Level Locked", &textStyle_);
    // The text is prepared now and kept hidden; the level selection gets a pointer to this label
    // in buildDialogs.
    lockedLabel_->setMode(CaptionMode::Hidden);

    placeSprite(frame_, frameImage, 0, 0);
    addSprite(&frame_);
    buildTitleBar();
    placeSprite(splash_, splashImage, 0, 0);
    addSprite(&splash_);

    // Comes last, since by now the sprites, labels and dialogs the states work with have been
    // built.
    switchState(ScreenState::Start);
    return true;
}

void ScreenManager::buildLabels() {
    SpriteList& list = *sprites();
    scoreLabel_->registerSprites(list);
    scoreLabel_->moveTo(Fixed::fromInt(173), Fixed::fromInt(591));
    scoreLabel_->setNumber(game_->score(), &textStyle_);
    scoreLabel_->setMode(CaptionMode::Shown);
    levelLabel_->registerSprites(list);
    levelLabel_->moveTo(Fixed::fromInt(212), Fixed::fromInt(568));
    // Counted from 1 as in play: the level a continued game would resume at.
    levelLabel_->setNumber(game_->level() + 1, &textStyle_);
    levelLabel_->setMode(CaptionMode::Shown);
}

// Every dialog gets the same canvas id and the same settings record, so what one dialog changes in
// the settings is there for the next to read.
DialogContext ScreenManager::dialogContext() {
    DialogContext context;
    context.store = setup_.store;
    context.images = images_;
    context.settings = &settings_;
    context.sound = soundPlayer_.get();
    context.canvasId = dialogCanvas_;
    return context;
}

void ScreenManager::buildDialogs() {
    SpriteList& list = *sprites();
    pauseMenu_.build(images_, soundPlayer_.get());
    pauseMenu_.registerSprites(list);
    const DialogContext context = dialogContext();
    // The score table and its folder are attached before the loop below builds the dialog.
    highScores_.attachTable(&scores_, setup_.saveFolder);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce one from the different dialog classes.
    for (PanelDialog* dialog : {static_cast<PanelDialog*>(&options_), static_cast<PanelDialog*>(&about_),
                                static_cast<PanelDialog*>(&help_), static_cast<PanelDialog*>(&scoreEntry_),
                                static_cast<PanelDialog*>(&highScores_), static_cast<PanelDialog*>(&modeSelect_),
                                static_cast<PanelDialog*>(&tips_), static_cast<PanelDialog*>(&gameOver_),
                                static_cast<PanelDialog*>(&gameComplete_),
                                static_cast<PanelDialog*>(&levelSelect_)}) {
        dialog->build(context);
        dialog->registerSprites(list);
    }
    OptionsTargets optionsTargets;
    optionsTargets.music = setup_.music;
    // The switch goes through the manager's own setFullScreen, so the title bar buttons follow at
    // once while settings_.fullScreen is not written here.
    optionsTargets.setFullScreen = [this](uint8_t flag) { setFullScreen(flag); };
    optionsTargets.recolour = [this] { game_->retintAll(); };
    options_.connect(std::move(optionsTargets));
    // Needs the game, which initialise has already made, and takes the current time as its
    // starting point.
    levelSelect_.attach(game_.get(), lockedLabel_.get(), &textStyle_, now());
    lockedLabel_->registerSprites(list);
}

void ScreenManager::buildTitleBar() {
    // The rows follow the order of the title button indices. The third and fourth share x 756, so
    // the two occupy one place in the bar.
    const struct {
        int image;
        int x;
    } buttons[TitleButtonCount] = {{65, 0}, {67, 734}, {69, 756}, {71, 756}, {73, 778}};
    for (int i = 0; i < TitleButtonCount; ++i) {
        titleBar_[i].setup(buttons[i].image, buttons[i].x, 0, 0, 0);
        // All parts start hidden, and showFullScreenButton leaves the pair alone as long as the
        // bar itself has status 0.
        titleBar_[i].setStatus(0);
        addSprite(&titleBar_[i]);
    }
}

void ScreenManager::setFullScreen(uint8_t flag) {
    // Records the requested mode whatever the host answers; the buttons are then set from this
    // value, not from the saved setting.
    displayFullScreen_ = flag != 0;
    if (host_ != nullptr) host_->setFullScreen(flag != 0);
    showFullScreenButton();
}

void ScreenManager::showFullScreenButton() {
    // Before the reveal the title bar is hidden, and so is the pair.
    if (titleBar_[Bar].status == 0) return;
    // The pair follows the display, which the options panel may switch before it is saved.
    titleBar_[GoWindowed].setStatus(displayFullScreen_ ? 1 : 0);
    titleBar_[GoFullScreen].setStatus(displayFullScreen_ ? 0 : 1);
}

// ---------------------------------------------------------------- quit

bool ScreenManager::exit() {
    if (!setup_.saveFolder.empty()) settings_.save(setup_.saveFolder);
    // Saving the game depends on its own setting and not on whether the settings were written
    // above.
    if (settings_.saveOnExit != 0) game_->saveGame(saveGameFile);
    if (settings_.keepScores == 0) {
        // Emptying the table in memory is not enough: the files of modes 0 and 1 are overwritten
        // too, or the old scores would still be on disk at the next start.
        scores_.reset();
        for (int mode = 0; mode < 2; ++mode) scores_.save(setup_.saveFolder, mode);
    }
    return true;
}

// Copies the values at the moment of the call, so a report does not follow later changes in the
// game.
ScreenReport ScreenManager::report() const {
    ScreenReport out;
    out.screen = state();
    out.game = game_->state();
    out.score = game_->score();
    out.level = game_->level();
    out.mode = game_->mode();
    out.result = game_->result();
    return out;
}
