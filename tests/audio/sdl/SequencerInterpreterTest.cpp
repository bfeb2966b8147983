/*
 * Sends MCI-style command strings to a SequencerInterpreter and checks the error codes, the
 * replies and the calls that reach the music backend. The backend is a fake that notes its calls
 * in a log owned by the fixture, and the tests change flags in that log to imitate a piece that
 * ends or a file that won't load. Tune has to be opened before commands that name it can succeed.
 */
#include <gtest/gtest.h>

#include "../TestFiles.h"
#include "platform/audio/SequencerInterpreter.h"

namespace {

// Kept outside the backend because the interpreter takes ownership of that; the tests reach its
// state through this log.
struct BackendLog {
    std::vector<std::string> calls;
    bool sounding = false;
    bool loadFails = false;
};

class FakeBackend : public MusicBackend {
public:
    explicit FakeBackend(BackendLog& log) : log_(log) {}
    bool load(const std::string& fileName) override {
        log_.calls.push_back("load " + fileName);
        return !log_.loadFails;
    }
    void unload() override {
        log_.calls.push_back("unload");
        log_.sounding = false;
    }
    bool start() override {
        log_.calls.push_back("start");
        log_.sounding = true;
        return true;
    }
    // Leaves the sounding flag as it is, so a reported mode of paused has to come from the
    // interpreter's own state.
    void pause() override { log_.calls.push_back("pause"); }
    void resume() override { log_.calls.push_back("resume"); }
    bool sounding() override { return log_.sounding; }

private:
    BackendLog& log_;
};

class SequencerInterpreterTest : public ::testing::Test {
protected:
    TempFolder folder;
    BackendLog log;
    // Declared after the log, so it is destroyed first and the backend's reference stays valid to
    // the end.
    SequencerInterpreter sequencer{std::make_unique<FakeBackend>(log)};
    std::string file;

    void SetUp() override {
        // The space in the name makes the quotes in the open command matter. Four bytes are
        // enough, as the fake backend doesn't read the file.
        folder.write("Midi/a b.mid", {'M', 'T', 'h', 'd'});
        file = folder.name("Midi/a b.mid");
    }
    int send(const std::string& command) { return sequencer.sendString(command, nullptr); }
    std::string mode() {
        // The junk text makes sure that the reply is replaced and not added to.
        std::string reply = "junk";
        EXPECT_EQ(sequencer.sendString("status Tune mode wait", &reply), mci::kOk);
        return reply;
    }
    void openTune() { ASSERT_EQ(send("open \"" + file + "\" type sequencer alias Tune"), mci::kOk); }
};

TEST_F(SequencerInterpreterTest, PlaysPausesResumesAndCloses) {
    openTune();
    EXPECT_EQ(log.calls.at(0), "load " + file);
    EXPECT_EQ(mode(), "stopped");
    EXPECT_EQ(send("play Tune"), mci::kOk);
    EXPECT_EQ(mode(), "playing");
    // Aliases match regardless of case, and the double space in the next play command must not
    // matter either.
    EXPECT_EQ(send("pause TUNE"), mci::kOk);
    EXPECT_EQ(mode(), "paused");
    EXPECT_EQ(send("play  Tune"), mci::kOk);
    EXPECT_EQ(mode(), "playing");
    log.sounding = false;  // the piece reached its end
    EXPECT_EQ(mode(), "stopped");
    // After the end, play succeeds but doesn't reach the backend: the expected calls hold one
    // start, and the resume belongs to the play after the pause.
    EXPECT_EQ(send("play Tune"), mci::kOk);
    EXPECT_EQ(send("close Tune wait"), mci::kOk);
    const std::vector<std::string> expected = {"load " + file, "start", "pause", "resume", "unload"};
    EXPECT_EQ(log.calls, expected);
}

TEST_F(SequencerInterpreterTest, AnswersErrorsLikeMci) {
    struct Case {
        const char* command;
        int error;
    };
    const Case closed[] = {
        {"status Tune mode wait", mci::kErrInvalidDeviceName},
        {"close Tune", mci::kErrInvalidDeviceName},
        {"play Tune", mci::kErrInvalidDeviceName},
        {"", mci::kErrUnrecognizedCommand},
        {"open \"unterminated", mci::kErrUnrecognizedCommand},
        {"open \"/no/such/file.mid\" type sequencer alias Tune", mci::kErrFileNotFound},
    };
    for (const Case& c : closed) EXPECT_EQ(send(c.command), c.error) << c.command;

    std::string reply = "junk";
    EXPECT_NE(sequencer.sendString("status Tune mode wait", &reply), mci::kOk);
    // A failed command empties the reply, so a caller can't mistake old text for an answer.
    EXPECT_EQ(reply, "");

    openTune();
    const Case opened[] = {
        {"open \"x\" type sequencer alias Tune", mci::kErrDeviceOpen},
        {"status Other mode wait", mci::kErrInvalidDeviceName},
        {"seek Tune to start", mci::kErrUnrecognizedCommand},
        {"status Tune", mci::kErrMissingParameter},
    };
    for (const Case& c : opened) EXPECT_EQ(send(c.command), c.error) << c.command;
}

TEST_F(SequencerInterpreterTest, UnplayableFileLeavesTheAliasClosed) {
    log.loadFails = true;
    EXPECT_NE(send("open \"" + file + "\" type sequencer alias Tune"), mci::kOk);
    EXPECT_EQ(send("play Tune"), mci::kErrInvalidDeviceName);
}

}  // namespace
