#pragma once
// The format block of a canonical WAV file, exactly as it sits at file offset 20.
#include <cstdint>

struct WaveFormat {
    std::uint16_t formatTag = 0;  // 1 = integer PCM, the only kind the devices accept
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

inline constexpr std::uint16_t kWaveFormatPcm = 1;
