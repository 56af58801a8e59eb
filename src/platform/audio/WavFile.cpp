/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and only then
 * opens the target. Header fields and samples go through the same little-endian helper, so the
 * output does not depend on the host's byte order.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Takes the low `bytes` bytes, lowest first: 0x1234 with 2 gives 34 12. At most 4, as a 32-bit
// value cannot be shifted further.
void PutLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Copies exactly four characters and no terminator, hence the space in "fmt ".
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

Result<void> WriteWav(const AudioClip& clip, const std::string& path) {
  constexpr int BYTES_PER_SAMPLE = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * BYTES_PER_SAMPLE);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutLittleEndian(bytes, 16, 4);                                  // format chunk size
  PutLittleEndian(bytes, 1, 2);                                   // PCM
  PutLittleEndian(bytes, 1, 2);                                   // mono
  PutLittleEndian(bytes, SAMPLE_RATE, 4);
  PutLittleEndian(bytes, SAMPLE_RATE * BYTES_PER_SAMPLE, 4);      // bytes per second
  PutLittleEndian(bytes, BYTES_PER_SAMPLE, 2);                    // bytes per frame
  PutLittleEndian(bytes, 8 * BYTES_PER_SAMPLE, 2);                // bits per sample
  PutTag(bytes, "data");
  PutLittleEndian(bytes, dataBytes, 4);
  for (int16_t sample : clip.Samples()) {
    // Going through uint16_t keeps the bit pattern: -2 becomes 0xFFFE, written FE FF.
    PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    Error error{"audio: cannot write " + path};
    DebugLog(error.message);
    return error;
  }
  return {};
}

}  // namespace inkleap
