/*
 * Carries out script commands one at a time: run hands each to execute, which posts window
 * messages and has the application dispatch them at once, or lets it run frames. Input alone
 * passes no frame, so a command that needs the game to react between press and release runs frames
 * itself. The frame loops stop once the application wants to quit. The first non-zero result ends
 * the whole run.
 */
#include "app/ScriptRunner.h"

#include <ostream>
#include <system_error>

#include "app/Application.h"
#include "app/FrameWatchdog.h"
#include "platform/KeyCharacters.h"
#include "platform/Latin1.h"
#include "platform/PngFile.h"
#include "platform/headless/HeadlessPlatform.h"

using platform::MessageKind;
using platform::WindowMessage;

ScriptRunner::ScriptRunner(Application& application, platform::HeadlessPlatform& platform,
                           std::filesystem::path shotsFolder, std::ostream& out, std::ostream& errors)
    : application_(application), platform_(platform), shotsFolder_(std::move(shotsFolder)), out_(out),
      errors_(errors) {
    // An empty folder means the current directory.
    if (shotsFolder_.empty()) shotsFolder_ = ".";
}

// A quit request is looked for after each command that passed. It ends the run as passed, so the
// commands that follow, expectations included, are not carried out.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        const int result = execute(command);
        if (result != passed) return result;
        // The window may also have been closed by the game itself.
        if (application_.quitRequested()) {
            application_.endRun();
            break;
        }
    }
    return passed;
}

int ScriptRunner::execute(const ScriptCommand& command) {
    const int x = command.a, y = command.b;
    // Petting here also covers commands that neither send input nor run a frame, such as dump and
    // shot.
    pet();
    switch (command.op) {
        case ScriptOp::Frames: frames(command.a); break;
        case ScriptOp::Wait: waitMs(command.a); break;
        case ScriptOp::Move: send(WindowMessage::pointer(MessageKind::MouseMove, x, y)); break;
        case ScriptOp::Down: send(WindowMessage::pointer(MessageKind::ButtonDown, x, y, command.button)); break;
        case ScriptOp::Up: send(WindowMessage::pointer(MessageKind::ButtonUp, x, y, command.button)); break;
        case ScriptOp::Click:
            send(WindowMessage::pointer(MessageKind::ButtonDown, x, y, command.button));
            // Without this frame, press and release would be dispatched with no frame between
            // them.
            frames(1);
            send(WindowMessage::pointer(MessageKind::ButtonUp, x, y, command.button));
            frames(1);
            break;
        case ScriptOp::DoubleClick:
            // The desktop's sequence: press, release, double click, release.
            for (MessageKind press : {MessageKind::ButtonDown, MessageKind::DoubleClick}) {
                send(WindowMessage::pointer(press, x, y));
                frames(1);
                send(WindowMessage::pointer(MessageKind::ButtonUp, x, y));
                frames(1);
            }
            break;
        case ScriptOp::Key: pressKey(command.a); break;
        case ScriptOp::Type: typeText(command.text); break;
        case ScriptOp::Shot: return shot(command);
        case ScriptOp::Dump: dump(); break;
        case ScriptOp::Expect: return expect(command);
        case ScriptOp::Quit: quit(); break;
        // The seed travels in a signed int and the cast restores its 32-bit pattern: -1 seeds with
        // 4294967295.
        case ScriptOp::Seed: application_.seedGame(uint32_t(command.a)); break;
        case ScriptOp::Pad:
            // The press is only queued here; the send below queues the release behind it and
            // dispatches both, with no frame between.
            platform_.post(WindowMessage::pad(MessageKind::PadDown, platform::PadButton(command.a)));
            send(WindowMessage::pad(MessageKind::PadUp, platform::PadButton(command.a)));
            break;
        case ScriptOp::PadDown: send(WindowMessage::pad(MessageKind::PadDown, platform::PadButton(command.a))); break;
        case ScriptOp::PadUp: send(WindowMessage::pad(MessageKind::PadUp, platform::PadButton(command.a))); break;
        case ScriptOp::KeyDown: send(WindowMessage::keyDown(command.a, command.b != 0)); break;
        case ScriptOp::KeyUp: send(WindowMessage::keyUp(command.a)); break;
        case ScriptOp::Char: send(WindowMessage::character(command.a)); break;
        case ScriptOp::Double:
            send(WindowMessage::pointer(MessageKind::DoubleClick, x, y, command.button));
            break;
        case ScriptOp::Random: randomPlay(command.a, uint32_t(command.b)); break;
        case ScriptOp::SaveFile: break;  // put in place before the game started
    }
    return passed;
}

// A count of zero or less runs nothing, and a quit request cuts the rest short.
void ScriptRunner::frames(int count) {
    for (int i = 0; i < count && !application_.quitRequested(); ++i) {
        pet();
        application_.runUntilFrame();
    }
}

void ScriptRunner::pet() {
    if (watchdog_ != nullptr) watchdog_->pet();
}

// Time is checked between whole frames, so the wait can overshoot: with 30 ms frames, 50 ms ends
// after two frames, at 60 ms. The unsigned subtraction survives a wrap of the tick counter: from
// 4294967290 to 20 gives 26.
void ScriptRunner::waitMs(int ms) {
    const uint32_t start = platform_.ticks();
    while (!application_.quitRequested() && int32_t(platform_.ticks() - start) < ms) {
        pet();
        application_.runUntilFrame();
    }
}

void ScriptRunner::send(const WindowMessage& message) {
    pet();
    platform_.post(message);
    application_.dispatchPending();
}

void ScriptRunner::pressKey(int key) {
    pet();
    platform_.post(WindowMessage::keyDown(key));
    // A key that types nothing yields 0 and posts no character. Otherwise the character goes
    // between key down and key up, the order Windows programs see from a real keyboard.
    if (const int code = platform::typedCharacterFor(key)) platform_.post(WindowMessage::character(code));
    platform_.post(WindowMessage::keyUp(key));
    application_.dispatchPending();
}

// The whole text is queued first and dispatched in one go, with no frame between characters. The
// cast keeps accented letters positive: 0xE9 is posted as 233, where a signed char would give -23.
void ScriptRunner::typeText(const std::string& utf8) {
    pet();
    for (char c : platform::utf8ToLatin1(utf8)) platform_.post(WindowMessage::character(static_cast<unsigned char>(c)));
    application_.dispatchPending();
}

int ScriptRunner::shot(const ScriptCommand& command) {
    Surface* picture = application_.backBuffer();
    std::error_code error;
    // The error is not examined here, since a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(shotsFolder_, error);
    const std::filesystem::path path = shotsFolder_ / command.text;
    // A missing back buffer is reported in the same way as a failed write.
    if (!picture || !platform::writePng(path.string(), picture->bits(), int(picture->pitch()), picture->width,
                                             picture->height)) {
        errors_ << "line " << command.line << ": cannot write " << path.string() << "\n";
        return scriptFailed;
    }
    return passed;
}

void ScriptRunner::dump() { out_ << formatStatus(application_.status()) << "\n"; }

int ScriptRunner::expect(const ScriptCommand& command) {
    // One snapshot serves both the comparison and the printed line, so the two agree.
    const GameStatus status = application_.status();
    int actual = 0;
    statusField(status, command.text, actual);
    if (actual == command.a) return passed;
    errors_ << "line " << command.line << ": expected " << command.text << "=" << command.a << ", found " << actual
            << "\n";
    out_ << formatStatus(status) << "\n";
    return expectationFailed;
}

// The shutdown itself is left to run, which checks for the quit request after this command and
// calls endRun.
void ScriptRunner::quit() {
    application_.close();
    application_.dispatchPending();
}
