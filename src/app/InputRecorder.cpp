/*
 * Writes a session as script text while it is played. open starts the file with a comment line,
 * the seed and the save folder's files; after that frame counts up, and message writes the count
 * before the input that ends it. The order in the file is thus the order of play.
 */
#include "app/InputRecorder.h"

#include "app/SaveSnapshot.h"

using platform::MessageKind;
using platform::WindowMessage;

bool InputRecorder::open(const std::string& path, uint32_t seed, const std::filesystem::path& saveFolder) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) return false;
    file_ << "# recorded by pivolta --record; replay with --headless --script (and an empty --save-dir)\nseed "
          << seed << "\n";
    writeSaveSnapshot(saveFolder, file_);
    file_.flush();
    return bool(file_);
}

void InputRecorder::flushFrames() {
    // Inputs within one frame follow each other with no frames line between them.
    if (pendingFrames_ == 0 || !file_) return;
    file_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
}

void InputRecorder::message(const WindowMessage& message) {
    if (!file_) return;
    const std::string line = scriptLine(message);
    // Checked before the frames are written, so a message without a script line does not split the
    // count: 3 frames, a repaint and 2 more frames give one "frames 5".
    if (line.empty()) return;
    flushFrames();
    file_ << line << "\n";
    // Written at once: a session that crashes keeps what led to the crash.
    file_.flush();
}

std::string InputRecorder::scriptLine(const WindowMessage& m) {
    // Appended piece by piece: g++ 12 at -O3 mistakes `" " + std::to_string()`
    // for an overlapping copy (-Wrestrict), which stops the optimised build.
    std::string at = " ";
    at += std::to_string(m.x);
    at += ' ';
    at += std::to_string(m.y);
    const std::string button = m.button == platform::MouseButton::Right ? " right" : " left";
    switch (m.kind) {
        case MessageKind::MouseMove: return "move" + at;
        case MessageKind::ButtonDown: return "down" + at + button;
        case MessageKind::ButtonUp: return "up" + at + button;
        // The word is double because the script's dclick takes no button.
        case MessageKind::DoubleClick: return "double" + at + button;
        case MessageKind::KeyDown: return "keydown " + std::to_string(m.key) + (m.numLock ? " numlock" : "");
        case MessageKind::KeyUp: return "keyup " + std::to_string(m.key);
        case MessageKind::Character: return "char " + std::to_string(m.key);
        case MessageKind::PadDown:
            return "paddown " + std::string(platform::padButtonName(platform::PadButton(m.key)));
        case MessageKind::PadUp: return "padup " + std::string(platform::padButtonName(platform::PadButton(m.key)));
        case MessageKind::Close: return "quit";
        default: return {};
    }
}
