#pragma once
// One output line's volume control. Without a mixer, without the line or
// without a usable control the object stays inert: getVolume answers
// 0xFFFFFFFF and setVolume does nothing.
#include <cstdint>
#include <memory>

#include "platform/audio/MixerDevice.h"

inline constexpr std::uint32_t kNoVolume = 0xFFFFFFFF;

class LineVolume {
public:
    LineVolume(LineKind kind, std::shared_ptr<MixerDevice> mixer);
    LineVolume(const LineVolume&) = delete;
    LineVolume& operator=(const LineVolume&) = delete;

    std::uint32_t getVolume();
    void setVolume(std::uint32_t value);
    void close();

    LineKind kind() const { return kind_; }
    bool opened() const { return mixer_ != nullptr; }
    bool lineFound() const { return lineFound_; }
    bool hasVolume() const { return hasVolume_; }

private:
    LineKind kind_;
    std::shared_ptr<MixerDevice> mixer_;
    bool lineFound_ = false;
    bool hasVolume_ = false;
    std::uint32_t channels_ = 0;
    std::uint32_t minimum_ = kNoVolume;
    std::uint32_t maximum_ = kNoVolume;
    std::uint32_t steps_ = 0;
};
