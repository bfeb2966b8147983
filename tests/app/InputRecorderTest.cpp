// A recording is only worth something if each line it writes, read back by
// the script parser and played by the runner, gives the game the very
// message that was recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RecordingApplication.h"
#include "app/InputRecorder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/VirtualKeys.h"

namespace {

using platform::MessageKind;
using platform::MouseButton;
using platform::PadButton;
using platform::WindowMessage;

// Plays one script line against a recording application and answers the
// hooks it caused.
std::vector<std::string> hooksOf(const std::string& line) {
    // Platform and application are new for each call, so no button or key state carries over from
    // one line to the next.
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    EXPECT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    // Hooks logged during create do not belong to the line under test.
    app.calls.clear();
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(parseScript(line, commands, error)) << line << ": " << error.message;
    std::ostringstream out, errors;
    ScriptRunner(app, platform, {}, out, errors).run(commands);
    return app.calls;
}

// The same for a raw message: it is posted and dispatched without the script parser or the runner,
// which makes it the reference the replayed line is measured against.
std::vector<std::string> hooksOf(const WindowMessage& message) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    EXPECT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.calls.clear();
    platform.post(message);
    app.dispatchPending();
    return app.calls;
}

TEST(InputRecorder, EveryRecordedLineReplaysToTheSameHooks) {
    // The keypad key appears with both values of its Num Lock flag, so a recording that lost the
    // flag would show up. Character 0xE9 lies outside ASCII and has to survive the way through the
    // text of the script.
    const WindowMessage messages[] = {
        WindowMessage::pointer(MessageKind::MouseMove, 12, 34),
        WindowMessage::pointer(MessageKind::ButtonDown, 400, 300, MouseButton::Left),
        WindowMessage::pointer(MessageKind::ButtonUp, 401, 302, MouseButton::Right),
        WindowMessage::pointer(MessageKind::DoubleClick, 5, 6, MouseButton::Right),
        WindowMessage::keyDown(vk::Numpad0 + 4, false),
        WindowMessage::keyDown(vk::Numpad0 + 4, true),
        WindowMessage::keyUp(vk::Space),
        WindowMessage::character(0xE9),
        WindowMessage::pad(MessageKind::PadDown, PadButton::A),
        WindowMessage::pad(MessageKind::PadUp, PadButton::Left),
    };
    for (const WindowMessage& message : messages) {
        const std::string line = InputRecorder::scriptLine(message);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(hooksOf(line), hooksOf(message)) << line;
    }
}

TEST(InputRecorder, WritesSeedFramesBeforeInputAndTheTail) {
    const auto path = std::filesystem::temp_directory_path() / "pivolta-recorder-test.script";
    {
        // The inner block destroys the recorder before the file is read. The last frame has no
        // input after it, so its line is in the file only once the recording has ended.
        InputRecorder recorder;
        ASSERT_TRUE(recorder.open(path.string(), 77));
        // Two frames in a row are gathered into a single command, "frames" with 2, which comes
        // before the key press that follows them.
        recorder.frame();
        recorder.frame();
        recorder.message(WindowMessage::keyDown(vk::Return));
        recorder.message(WindowMessage::simple(MessageKind::Paint));  // nothing a script sends
        recorder.message(WindowMessage::keyUp(vk::Return));
        recorder.frame();
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::filesystem::remove(path);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(parseScript(text.str(), commands, error)) << error.message;
    // Seed, two frames, key down, key up and one frame make five. The paint message adds none, and
    // no frame passed between the two key messages, so nothing stands between them.
    ASSERT_EQ(commands.size(), 5u) << text.str();
    EXPECT_EQ(commands[0].op, ScriptOp::Seed);
    EXPECT_EQ(commands[0].a, 77);
    EXPECT_EQ(commands[1].op, ScriptOp::Frames);
    EXPECT_EQ(commands[1].a, 2);
    EXPECT_EQ(commands[2].op, ScriptOp::KeyDown);
    EXPECT_EQ(commands[3].op, ScriptOp::KeyUp);
    EXPECT_EQ(commands[4].op, ScriptOp::Frames) << "the frames after the last input are kept";
    EXPECT_EQ(commands[4].a, 1);
}

TEST(InputRecorder, FrameClockCountsThirtyMillisecondsAFrame) {
    platform::HeadlessPlatform real;
    InputRecorder recorder;
    FrameClock clock(recorder, real);
    // Time passing on the real platform must not show in the clock. Only recorded frames move it:
    // two frames of 30 ms give 60.
    real.advance(1234);
    EXPECT_EQ(clock.ticks(), 0u);
    recorder.frame();
    recorder.frame();
    EXPECT_EQ(clock.ticks(), 60u);
}

TEST(ApplicationPad, PadButtonsPlayTheirKeys) {
    struct Case {
        PadButton button;
        std::vector<std::string> hooks;
    };
    // The hooks carry virtual key codes: 13 is Enter, 8 Backspace, 72 the letter H, 27 Escape, 38
    // and 39 the Up and Right arrows. Y plays no key, so its list is empty.
    const Case cases[] = {
        {PadButton::A, {"keyDown 13", "keyUp 13"}},  {PadButton::B, {"keyDown 8", "keyUp 8"}},
        {PadButton::X, {"keyDown 72", "keyUp 72"}},  {PadButton::Start, {"keyDown 27", "keyUp 27"}},
        {PadButton::Up, {"keyDown 38", "keyUp 38"}}, {PadButton::Right, {"keyDown 39", "keyUp 39"}},
        {PadButton::Y, {}},
    };
    for (const Case& c : cases) {
        // Press and release go to two separate applications, so the release must find its key
        // without having seen the press.
        std::vector<std::string> hooks = hooksOf(WindowMessage::pad(MessageKind::PadDown, c.button));
        const auto up = hooksOf(WindowMessage::pad(MessageKind::PadUp, c.button));
        hooks.insert(hooks.end(), up.begin(), up.end());
        EXPECT_EQ(hooks, c.hooks) << int(c.button);
    }
}

}  // namespace
