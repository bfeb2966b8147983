// The `random` command: a player who presses anything anywhere, for soaks.
// Every choice comes from the seed, so a run that finds a fault replays it.
// The player looks at the screen state only to type a name where one is
// asked for and to keep off the things that end the run or stall it for good
// (the title bar's minimise and close buttons, the minimise key F12, the
// pause menu's Exit entry); a run that ends anyway (the game closing itself)
// simply stops early.
#include <algorithm>
#include <bitset>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "app/Application.h"
#include "app/ScriptRunner.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/DialogKeys.h"
#include "screens/ScreenState.h"

using platform::MessageKind;
using platform::MouseButton;
using platform::WindowMessage;

namespace {

bool endsTheRun(int screen, int x, int y) {
    if (y < 24 && x >= 730) return x < 756 || x >= 778;  // minimise at 734, close at 778
    return screen == ScreenState::PauseMenu && x >= 85 && x < 220 && y >= 290 && y < 330;
}

// In the pause menu a confirm key presses the lit entry, and the keys can
// light Exit: there the player leaves the menu instead.
int keyThatKeepsTheRun(int screen, int key) {
    return screen == ScreenState::PauseMenu && isConfirmKey(key) ? int(vk::Escape) : key;
}

long residentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * 4;  // pages of 4 KiB
}

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    // On the board screen mostly the board, elsewhere (dialogs, menus) anywhere
    // in the window; now and then just outside it.
    void point(int screen, int& x, int& y) {
        const int where = between(0, 99);
        if (screen == ScreenState::Playing && where < 65) x = between(240, 790), y = between(25, 590);
        else if (screen == ScreenState::PauseMenu && where < 50) x = between(91, 211), y = between(83, 330);
        else if (screen != ScreenState::Playing && where < 30) x = between(300, 790), y = between(150, 480);  // dialog buttons
        else if (where < 97) x = between(0, 799), y = between(0, 599);
        else x = between(-20, 820), y = between(-20, 620);
    }

    int key() {
        static constexpr int keys[] = {vk::Escape, vk::Return, vk::Space, vk::Left,   vk::Right, vk::Up,
                                       vk::Down,   vk::Home,   vk::End,   vk::Back,   vk::Delete, vk::Tab,
                                       vk::Prior,  vk::Next,   vk::F1,    vk::Shift,  'A',       'Z',
                                       'P',        'H',        '0',       '9',        vk::Insert};
        // F12 minimises, and nothing brings a headless window back.
        if (between(0, 3) == 0) {
            const int key = between(1, 255);
            return key == vk::F12 ? vk::F1 : key;
        }
        return keys[between(0, int(std::size(keys)) - 1)];
    }

    std::string text(int length) {
        std::string typed;
        for (int i = 0; i < length; ++i) {
            const int kind = between(0, 9);
            if (kind < 6) typed += char(between('A', 'Z'));
            else if (kind < 9) typed += char(between(32, 126));
            else typed += "\xc3\xa9";  // an accented letter, UTF-8 as scripts write it
        }
        return typed;
    }

private:
    std::mt19937 engine_;
};

}  // namespace

void ScriptRunner::randomPlay(int frameCount, uint32_t seed) {
    Dice dice(seed);
    int played = 0;
    auto run = [&](int count) {
        count = std::min(count, frameCount - played);  // exactly the frames asked for
        frames(count);
        played += count;
    };
    auto pointer = [&](MessageKind kind, int x, int y, MouseButton button = MouseButton::Left) {
        send(WindowMessage::pointer(kind, x, y, button));
    };
    // Four seeds in every twelve play a patient player who mostly watches: that is how
    // an Arcade clock runs out and a game ends in the score table.
    const bool patient = seed / 4 % 3 == 2;
    std::bitset<64> seen;
    while (played < frameCount && !application_.quitRequested()) {
        const int screen = application_.status().screen;
        if (screen >= 0 && screen < 64) seen.set(size_t(screen));
        int x = 0, y = 0;
        dice.point(screen, x, y);
        if (endsTheRun(screen, x, y)) continue;
        const int action = dice.between(0, 99);
        if (patient && screen == ScreenState::Playing && action < 90) {
            run(dice.between(20, 300));
            continue;
        }
        if (screen == ScreenState::ScoreEntry && action < 70) {
            if (action < 45) typeText(dice.text(dice.between(1, 3)));
            else pressKey(action < 60 ? vk::Return : vk::Back);  // the name entry, never the menu
            run(dice.between(1, 5));
        } else if (action < 48) {
            const MouseButton button = action < 40 ? MouseButton::Left : MouseButton::Right;
            pointer(MessageKind::ButtonDown, x, y, button);
            run(1);
            pointer(MessageKind::ButtonUp, x, y, button);
            run(1);
        } else if (action < 56) {
            for (MessageKind press : {MessageKind::ButtonDown, MessageKind::DoubleClick}) {
                pointer(press, x, y);
                run(1);
                pointer(MessageKind::ButtonUp, x, y);
                run(1);
            }
        } else if (action < 62) {
            // A drag: press, a few moves, release somewhere else.
            pointer(MessageKind::ButtonDown, x, y);
            for (int steps = dice.between(1, 6); steps > 0; --steps) {
                dice.point(screen, x, y);
                pointer(MessageKind::MouseMove, x, y);
                run(1);
            }
            if (!endsTheRun(application_.status().screen, x, y)) pointer(MessageKind::ButtonUp, x, y);
            run(1);
        } else if (action < 72) {
            pressKey(keyThatKeepsTheRun(screen, dice.key()));
            run(dice.between(0, 3));
        } else if (action < 75) {
            typeText(dice.text(dice.between(1, 12)));
        } else if (action < 80) {
            pointer(MessageKind::MouseMove, x, y);
            run(1);
        } else if (action < 83) {
            pressKey(keyThatKeepsTheRun(screen, screen == ScreenState::Playing ? vk::Escape : vk::Return));  // into the menu and out
            run(1);
        } else {
            run(dice.between(1, 30));
        }
    }
    out_ << "random frames=" << played << " rss_kb=" << residentKb() << " " << formatStatus(application_.status())
         << " screens=";
    const char* separator = "";
    for (size_t screen = 0; screen < seen.size(); ++screen)
        if (seen[screen]) out_ << std::exchange(separator, ",") << screen;
    out_ << "\n";
}
