/*
 * Writes a 44-byte WAV header and then the samples, both straight from memory.
 */
#include "platform/audio/wav_file.h"

#include <bit>
#include <fstream>

#include "platform/audio/audio_clip.h"

namespace dawdle {

static_assert(std::endian::native == std::endian::little, "numbers are written as they lie in memory");

bool WriteWav(const std::string& path, std::span<const int16_t> stereo) {
  // The fields fall on their natural alignment, so there is no padding and the struct can be
  // written whole.
  struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffBytes;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t pcm = 1, channels = 2;
    uint32_t rate = kSampleRate, bytesPerSecond = kSampleRate * 4;
    uint16_t bytesPerFrame = 4, bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes;
  };
  const auto bytes = static_cast<uint32_t>(stereo.size_bytes());
  // The RIFF size leaves out the first 8 of the 44 header bytes: 100 frames are 400 data bytes,
  // giving 436.
  const Header header{.riffBytes = bytes + 36, .dataBytes = bytes};
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(stereo.data()), bytes);
  // Closing flushes, so a failure to write the last bytes still shows in the result.
  file.close();
  return file.good();
}

}  // namespace dawdle
