/*
 * Looks the line up once, in the constructor, and keeps its range; later reads and writes reach
 * the mixer only while hasVolume_ holds.
 */
#include "audio/LineVolume.h"

#include <utility>

LineVolume::LineVolume(LineKind kind, std::shared_ptr<MixerDevice> mixer) : kind_(kind), mixer_(std::move(mixer)) {
    if (!mixer_) return;
    const std::optional<MixerLineInfo> line = mixer_->findLine(kind_);
    if (!line) {
        // Releasing the mixer makes opened() false too.
        close();
        return;
    }
    hasVolume_ = line->hasVolumeControl && !line->controlDisabled;
    channels_ = line->channels;
    minimum_ = line->minimum;
    maximum_ = line->maximum;
    steps_ = line->steps;
    lineFound_ = true;
}

std::uint32_t LineVolume::getVolume() {
    if (!hasVolume_ || !mixer_) return kNoVolume;
    return mixer_->readVolume(kind_).value_or(kNoVolume);
}

void LineVolume::setVolume(std::uint32_t value) {
    if (!hasVolume_ || !mixer_) return;
    // A value outside the range is dropped, not clamped.
    if (value < minimum_ || value > maximum_) return;
    mixer_->writeVolume(kind_, value);
}

void LineVolume::close() {
    mixer_.reset();
    lineFound_ = false;
    hasVolume_ = false;
}
