/*
 * Writes a tiny clip to disk and checks the resulting WAV bytes at their fixed header offsets,
 * then checks that a failed write returns an error and logs once. The bytes are read without the
 * project's own code, so a mistake in the writer cannot cancel itself out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace inkleap {
namespace {

uint32_t ReadLittleEndian(const std::vector<unsigned char>& bytes, size_t at, int size) {
  uint32_t value = 0;
  // The lowest byte comes first: 2E 00 00 00 reads as 46.
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

TEST(WavFile, WritesMono16BitPcmThatReadsBack) {
  const auto path = (std::filesystem::temp_directory_path() / "inkleap_wav_test.wav").string();
  const ClipPtr clip = MakeClip("test", {0.0f, 0.5f, -0.5f, 2.0f, -1.0f});
  ASSERT_TRUE(WriteWav(*clip, path).Ok());
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A 44-byte header plus five 2-byte samples makes 54. This is an assertion because the reads
  // below index fixed offsets.
  ASSERT_EQ(bytes.size(), 44u + 2 * 5);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes: 54 - 8 = 46.
  EXPECT_EQ(ReadLittleEndian(bytes, 4, 4), 36u + 10);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(ReadLittleEndian(bytes, 20, 2), 1u) << "PCM";
  EXPECT_EQ(ReadLittleEndian(bytes, 22, 2), 1u) << "mono";
  EXPECT_EQ(ReadLittleEndian(bytes, 24, 4), static_cast<uint32_t>(SAMPLE_RATE));
  EXPECT_EQ(ReadLittleEndian(bytes, 28, 4), static_cast<uint32_t>(SAMPLE_RATE * 2));
  EXPECT_EQ(ReadLittleEndian(bytes, 34, 2), 16u);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(ReadLittleEndian(bytes, 40, 4), 10u);
  // Samples scale by 32767 and round, so 0.5 (16383.5) becomes 16384; 2.0 is clamped to 32767.
  const int16_t expected[] = {0, 16384, -16384, 32767, -32767};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(static_cast<int16_t>(ReadLittleEndian(bytes, 44 + 2 * i, 2)), expected[i]) << "sample " << i;
  }
  std::filesystem::remove(path);
}

TEST(WavFile, AnUnwritablePathIsAnErrorWithOneLogLine) {
  std::vector<std::string> lines;
  const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  const auto result = WriteWav(*MakeClip("x", {0.0f}), "/nonexistent-inkleap-dir/x.wav");
  // The sink refers to the local vector, so the old one must be back before this test returns.
  SetLogSink(previous);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.ErrorMessage().find("/nonexistent-inkleap-dir/x.wav"), std::string::npos);
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace inkleap
