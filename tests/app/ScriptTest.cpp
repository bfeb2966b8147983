/*
 * Checks parseScript, which turns script text into a list of commands, and scriptKeyCode, which
 * turns a key name into a number. Tests of good input go through parsed, which expects the parse
 * to succeed and hands back the commands to be checked by index. Tests of bad input call
 * parseScript directly and look at the line and message it leaves in the error object. Blank and
 * comment lines give no command, so a command's index is not its source line, and both are
 * checked.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "platform/PadInput.h"
#include "platform/VirtualKeys.h"

namespace {

// A failed parse is reported with EXPECT_TRUE, because ASSERT macros cannot be used in a function
// that returns a value. The test therefore carries on with whatever was parsed, which is why
// callers assert the list's size before indexing it.
std::vector<ScriptCommand> parsed(std::string_view source) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(parseScript(source, commands, error)) << error.line << ": " << error.message;
    return commands;
}

TEST(Script, ParsesEveryCommandWithItsLine) {
    const auto commands = parsed(
        "# a comment\n"
        "\n"
        "frames 3   # trailing comment\n"
        "wait 100\r\n"
        "move 1 2\n"
        "down 3 4 right\n"
        "up 3 4\n"
        "click -5 6 left\n"
        "dclick 7 8\n"
        "key esc\n"
        "type Hi  there #1\n"
        "shot title\n"
        "dump\n"
        "expect score -3\n"
        "quit\n"
        "random 20000 7\n");
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands[0].op, ScriptOp::Frames);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].a, 3);
    // This line ends in a carriage return and newline, so the return must not become part of the
    // number.
    EXPECT_EQ(commands[1].a, 100);
    EXPECT_EQ(commands[3].op, ScriptOp::Down);
    EXPECT_EQ(commands[3].button, platform::MouseButton::Right);
    // The "up" line names no button, so left is the default.
    EXPECT_EQ(commands[4].button, platform::MouseButton::Left);
    EXPECT_EQ(commands[5].a, -5);
    EXPECT_EQ(commands[6].op, ScriptOp::DoubleClick);
    EXPECT_EQ(commands[7].op, ScriptOp::Key);
    EXPECT_EQ(commands[7].a, vk::Escape) << "key names ignore case";
    // For "type" the rest of the line is the text: the double space stays and "#" starts no
    // comment, unlike on the "frames" line.
    EXPECT_EQ(commands[8].text, "Hi  there #1") << "typed text is taken as written";
    // The parser adds the extension itself; the script gives only the bare name.
    EXPECT_EQ(commands[9].text, "title.png");
    EXPECT_EQ(commands[11].text, "score");
    EXPECT_EQ(commands[11].a, -3);
    EXPECT_EQ(commands[12].line, 15);
    EXPECT_EQ(commands[13].op, ScriptOp::Random);
    EXPECT_EQ(commands[13].a, 20000);
    EXPECT_EQ(commands[13].b, 7);
}

TEST(Script, RecordingAndGamepadCommands) {
    const auto commands = parsed(
        "seed 2147483647\n"
        "pad start\n"
        "paddown A\n"
        "padup RIGHT\n"
        "keydown 100 numlock\n"
        "keydown TAB\n"
        "keyup shift\n"
        "char 233\n"
        "double 7 8 right\n");
    ASSERT_EQ(commands.size(), 9u);
    EXPECT_EQ(commands[0].op, ScriptOp::Seed);
    // The largest signed 32-bit value must be accepted as a seed.
    EXPECT_EQ(commands[0].a, 2147483647);
    EXPECT_EQ(commands[1].op, ScriptOp::Pad);
    EXPECT_EQ(commands[1].a, int(platform::PadButton::Start));
    EXPECT_EQ(commands[2].op, ScriptOp::PadDown);
    EXPECT_EQ(commands[3].a, int(platform::PadButton::Right));
    EXPECT_EQ(commands[4].op, ScriptOp::KeyDown);
    EXPECT_EQ(commands[4].a, 100);
    // For "keydown", b is 1 when "numlock" follows the key and 0 when it does not.
    EXPECT_EQ(commands[4].b, 1);
    EXPECT_EQ(commands[5].a, vk::Tab);
    EXPECT_EQ(commands[5].b, 0);
    EXPECT_EQ(commands[6].op, ScriptOp::KeyUp);
    EXPECT_EQ(commands[6].a, vk::Shift);
    EXPECT_EQ(commands[7].a, 233);
    EXPECT_EQ(commands[8].op, ScriptOp::Double);
    EXPECT_EQ(commands[8].button, platform::MouseButton::Right);
}

TEST(Script, SaveFilesHoldTheirBytes) {
    const auto commands = parsed(
        "# recorded\n"
        "seed 4\n"
        "savefile 001000.bin 00ff0A7f\n"
        "savefile empty.bin\n"
        "frames 1\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].op, ScriptOp::SaveFile);
    EXPECT_EQ(commands[1].text, "001000.bin");
    // The length is given because the first byte is zero: built from the literal alone, the string
    // would end there and be empty. Hex digits count in either case, so "0A" gives 0x0a.
    EXPECT_EQ(commands[1].data, std::string("\x00\xff\x0a\x7f", 4));
    EXPECT_EQ(commands[2].text, "empty.bin");
    // Leaving out the hex data is valid and means an empty file.
    EXPECT_TRUE(commands[2].data.empty());
}

TEST(Script, KeyNames) {
    struct Case {
        const char* name;
        int key;
    };
    // A single digit is the character on the key, so "7" gives 55, while "103" is read as the code
    // itself. Anything not recognised gives -1, including hex notation and numbers that are too
    // large.
    const Case cases[] = {{"a", 'A'},        {"Z", 'Z'},        {"7", '7'},       {"ESC", 27},  {"ENTER", 13},
                          {"SPACE", 32},     {"LEFT", 37},      {"RIGHT", 39},    {"UP", 38},   {"DOWN", 40},
                          {"HOME", 36},      {"END", 35},       {"BACKSPACE", 8}, {"DELETE", 46}, {"F12", 123},
                          {"103", 103},      {"ESCAPE", -1},    {"0x20", -1},     {"70000", -1}, {"ab", -1}};
    for (const Case& c : cases) EXPECT_EQ(scriptKeyCode(c.name), c.key) << c.name;
}

TEST(Script, ErrorsNameTheirLine) {
    struct Case {
        const char* source;
        int line;
    };
    const Case cases[] = {
        {"frames 1\nfly 2 3\n", 2},           {"frames\n", 1},
        {"frames -1\n", 1},                    {"frames 1 2\n", 1},
        {"wait soon\n", 1},                    {"\n\nmove 1\n", 3},
        {"click 1 2 middle\n", 1},             {"dclick 1 2 left\n", 1},
        {"key\n", 1},                          {"key NOPE\n", 1},
        {"shot ../escape\n", 1},               {"shot /tmp/x\n", 1},
        {"shot .hidden\n", 1},                 {"expect lives 3\n", 1},
        {"expect score three\n", 1},           {"dump now\n", 1},
        {"quit 0\n", 1},                       {"move 1 99999\n", 1},
        {"seed -1\n", 1},                     {"seed\n", 1},
        {"pad Z\n", 1},                       {"pad A B\n", 1},
        {"paddown\n", 1},                     {"keydown 13 capslock\n", 1},
        {"keyup 13 numlock\n", 1},            {"key 13 numlock\n", 1},
        {"char 0\n", 1},                      {"char 256\n", 1},
        {"double 1\n", 1},
        {"random 10\n", 1},                    {"random 10 -1\n", 1},
        {"random many 1\n", 1},
        {"savefile\n", 1},                    {"savefile a.bin 0G\n", 1},
        {"savefile a.bin 123\n", 1},          {"savefile ../a.bin 00\n", 1},
        {"savefile a.bin 00 11\n", 1},       {"seed 1\nmove 1 2\nsavefile a.bin 00\n", 3},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        ScriptError error;
        EXPECT_FALSE(parseScript(c.source, commands, error)) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_FALSE(error.message.empty()) << c.source;
    }
}

TEST(Script, UnknownCommandIsNamed) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // The valid first line makes sure the error points at the failing command and not at the start
    // of the script.
    ASSERT_FALSE(parseScript("dump\njump 3\n", commands, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("jump"), std::string::npos);
}

}  // namespace
