#include "platform/audio/SilenceNotice.h"

#include <atomic>

namespace {

// Sound and music are opened from the game's thread and the music thread.
std::atomic<bool> noted[2];

const char* partName(SilentPart part) {
    return part == SilentPart::Sound ? "sound (effects and music)" : "music";
}

}  // namespace

bool noteSilence(SilentPart part, std::string_view reason, std::FILE* out) {
    if (noted[int(part)].exchange(true)) return false;
    std::fprintf(out, "pivolta: %s is off: %.*s\n", partName(part), int(reason.size()), reason.data());
    std::fflush(out);
    return true;
}

void forgetSilenceNotes() {
    for (auto& flag : noted) flag = false;
}
