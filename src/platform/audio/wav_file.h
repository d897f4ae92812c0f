#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dawdle {

/// Writes interleaved 16-bit stereo at kSampleRate. False if that failed.
bool WriteWav(const std::string& path, std::span<const int16_t> stereo);

}  // namespace dawdle
