// WAV files of 16-bit samples, and the raw recordings of SDL's disk audio driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth.h"

namespace snd {

// Mono, 16 bits, the buffer's rate; samples beyond full scale are clipped.
bool writeWav(const Buffer& buffer, const std::filesystem::path& file);
// Interleaved 16-bit little-endian samples of `channels` channels.
bool writeWav(const std::vector<int16_t>& interleaved, int channels, int rate, const std::filesystem::path& file);
bool readRaw16(const std::filesystem::path& file, std::vector<int16_t>* samples);

}  // namespace snd
