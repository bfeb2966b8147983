// Feeds arbitrary bytes to the save-file readers and plays on from what they
// read, as a player who continues a damaged game would. The input is the
// unscrambled contents of the save folder, in this order and at these sizes:
//   file 1000 (the game record), 1001 (state and active cells), 1002 (triangle
//   colours), 1003 (triangle layers), 0 (settings), 5000 and 5001 (scores);
// a file the input ends inside is cut short, the ones after it are missing.
// Bytes beyond them are clicks on the board, two bytes each.
//
// A restored game must reach Playing or report its end within a bounded
// number of frames, and so must every turn clicked after that; a game that
// does not is a hang and aborts with the state it was stuck in.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/SaveFile.h"
#include "config/Scramble.h"
#include "config/SettingsRecord.h"
#include "game/GameScreen.h"
#include "gfx/Presenter.h"
#include "gfx/RectList.h"
#include "gfx/Renderer.h"
#include "gfx/SpriteList.h"
#include "gfx/Surface.h"
#include "res/BitmapStore.h"
#include "screens/HighScoreTable.h"
#include "ui/Caption.h"
#include "ui/StoreImages.h"
#include "ui/TextStyle.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFirstGameFile = 1000;
// A level's whole end show (captions in, shown 3 s, out, the next level
// dealt) takes a few hundred frames; ten times that is a hang.
constexpr int kFrameBound = 3000;
constexpr int kMaxClicks = 16;

struct SaveFilePart {
    int32_t number;
    std::size_t size;
};

const SaveFilePart kParts[] = {
    {kFirstGameFile, sizeof(GameRecord)},
    {kFirstGameFile + 1, 1 + Board::kStoredCells},
    {kFirstGameFile + 2, Board::kStoredCells * kPositions},
    {kFirstGameFile + 3, Board::kStoredCells * kPositions},
    {kSettingsFileNumber, sizeof(SettingsRecord)},
    {kFirstScoreFile, sizeof(HighScoreTable)},
    {kFirstScoreFile + 1, sizeof(HighScoreTable)},
};

class BufferPresenter : public Presenter {
public:
    BufferPresenter() : surface_(Surface::create(800, 600)) {}
    Surface* backBuffer() override { return surface_.get(); }
    void present(const Rect&) override {}

private:
    std::unique_ptr<Surface> surface_;
};

// What stays the same for every input: the data folder's pictures and the
// save folder of this process (in memory where the system has one).
struct Shared {
    fs::path data;
    fs::path saves;
    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<StoreImages> images;
    TextStyle style;

    Shared() {
        const char* folder = std::getenv("PIVOLTA_FUZZ_DATA");
        data = folder != nullptr ? folder : "data";
        store = loadBitmapStore((data / "800x600").c_str(), 3);
        if (!store || !fs::exists(data / "pivolta.cfg")) {
            std::fprintf(stderr, "fuzz_saved_game: no generated data folder at %s (set PIVOLTA_FUZZ_DATA)\n",
                         data.c_str());
            std::exit(1);
        }
        images = std::make_unique<StoreImages>(store.get());
        style.baseImage = 22;
        style.spaceWidth = 10;
        style.spacing = 1;
        style.align = 1;
        style.images = images.get();
        style.heightChar = style.widthChar = '0';
        const fs::path memory = "/dev/shm";
        saves = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) /
                ("pivolta_fuzz_saves_" + std::to_string(getpid()));
        fs::create_directories(saves);
    }
    ~Shared() {
        std::error_code error;
        fs::remove_all(saves, error);
    }
};

Shared& shared() {
    static Shared instance;
    return instance;
}

// The save folder as the input describes it, scrambled as the game writes it.
std::size_t writeSaveFolder(const fs::path& folder, const uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    for (const SaveFilePart& part : kParts) {
        const fs::path file = folder / saveFileName(part.number);
        std::error_code error;
        fs::remove(file, error);
        if (at >= size) continue;
        const std::size_t length = std::min(part.size, size - at);
        std::vector<uint8_t> bytes(data + at, data + at + length);
        xorScramble(nullptr, bytes.data(), bytes.size(), saveFileStartValue(part.number));
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(length));
        at += length;
    }
    return at;
}

class Player : public GameScreenHost, public GameSoundEffects, public GamePhotoPanel {
public:
    Player(Shared& s, SettingsRecord& settings) {
        GameScreenLinks links;
        links.host = this;
        links.store = s.store.get();
        links.settings = &settings;
        links.scoreDisplay = scoreLabel_.get();
        links.levelDisplay = levelLabel_.get();
        links.sounds = this;
        screen = std::make_unique<GameScreen>(links, 7);
        screen->setFont(&s.style);
        screen->setPhotoPanel(this);
        screen->setSaveFolder(s.saves);
        screen->setTickSource([this] { return clock_; });
        if (!screen->loadGameParameters(s.data) || !screen->registerSprites(sprites_) ||
            !renderer_.attach(&presenter_, s.images.get(), &sprites_, &rects_))
            std::abort();
    }

    void levelReady() override { readyPending_ = true; }
    void gameEnded() override { ended = true; }
    void play(int) override {}
    void selectPhoto(int) override {}
    void refresh() override {}
    void setPercentage(float) override {}
    void update() override {}
    void show(bool) override {}

    // Frames until the player may click again or the game is over; the host
    // lets a level that is ready begin, as the screen manager does.
    void runToRest(const char* after) {
        for (int frame = 0; frame < kFrameBound; ++frame) {
            if (readyPending_) {
                readyPending_ = false;
                screen->resume();
            }
            if (ended || screen->isState(GameState::Playing)) return;
            clock_ += GameScreen::kFrameMs;
            screen->update();
        }
        std::fprintf(stderr, "fuzz_saved_game: %s, still in state %d after %d frames\n", after,
                     int(screen->state()), kFrameBound);
        std::abort();
    }

    void click(uint8_t where, uint8_t how) {
        const BoardGeometry& g = screen->board().geometry();
        const int size = std::max(screen->board().size(), 1);
        const int row = where / 16 % size;
        const int column = where % 16 % size;
        const int x = g.left + column * g.side + g.side / 2;
        const int y = g.top + row * g.side + g.side / 2;
        screen->buttonDown(x, y);
        if (how & 1) screen->rightButtonUp(x, y);
        else screen->leftButtonUp(x, y);
        if (how & 2) screen->requestHint();
    }

    void render() {
        renderer_.setBackground(0x202830, true);
        const Rect whole{0, 0, 799, 599};
        Rect drawn;
        renderer_.render(drawn, &whole);
    }

    std::unique_ptr<GameScreen> screen;
    bool ended = false;

private:
    std::unique_ptr<Caption> scoreLabel_ = Caption::create(10);
    std::unique_ptr<Caption> levelLabel_ = Caption::create(10);
    SpriteList sprites_{4000};
    RectList rects_{4000};
    BufferPresenter presenter_;
    Renderer renderer_;
    uint32_t clock_ = 100000;
    bool readyPending_ = false;
};

void checkScores(const fs::path& folder) {
    for (int mode = 0; mode < 2; ++mode) {
        HighScoreTable table;
        table.load(folder, mode);
        for (const auto& name : table.names)
            if (std::find(std::begin(name), std::end(name), '\0') == std::end(name)) std::abort();
        if (table.qualifies(1000)) table.insert(1000, "Fuzz");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Shared& s = shared();
    const std::size_t used = writeSaveFolder(s.saves, data, size);
    checkScores(s.saves);
    SettingsRecord settings{};
    settings.load(s.saves);
    if (!settings.isPlausible()) std::abort();

    Player player(s, settings);
    if (!player.screen->restoreGame(kFirstGameFile)) return 0;
    // A game saved at the start of a level waits for its go-ahead, which the
    // screen manager gives when it continues such a game.
    if (player.screen->isState(GameState::LevelReady)) player.screen->resume();
    player.runToRest("restored game");
    for (std::size_t at = used; at + 1 < size && at < used + 2 * kMaxClicks && !player.ended; at += 2) {
        player.click(data[at], data[at + 1]);
        player.runToRest("turn after restoring");
    }
    player.render();
    return 0;
}
