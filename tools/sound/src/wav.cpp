/*
 * Converts between sample vectors and files of 16-bit samples. A synthesised buffer is first
 * turned into integers and then goes through the same interleaved writer as a recording, which
 * puts a fixed 44-byte header before the data. Reading takes headerless bytes, so the caller has
 * to know their rate and channel count.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace snd {
namespace {
// Shifting out the low byte first gives the little-endian order WAV needs, whatever the machine's
// own order.
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
}  // namespace

bool writeWav(const std::vector<int16_t>& interleaved, int channels, int rate, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t bytes = static_cast<uint32_t>(interleaved.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file, so 36 of the 44 header bytes count.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(rate));
    put32(out, static_cast<uint32_t>(rate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (int16_t s : interleaved) put16(out, static_cast<uint16_t>(s));
    // Flushing first brings out errors still waiting in the buffer, such as a full disk. A file
    // that failed to open also ends up false here.
    return static_cast<bool>(out.flush());
}

bool writeWav(const Buffer& buffer, const std::filesystem::path& file) {
    std::vector<int16_t> pcm(buffer.samples.size());
    std::transform(buffer.samples.begin(), buffer.samples.end(), pcm.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); });
    return writeWav(pcm, 1, buffer.rate, file);
}

bool readRaw16(const std::filesystem::path& file, std::vector<int16_t>* samples) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An odd last byte is dropped. An empty file succeeds with no samples, so callers check for
    // that themselves.
    samples->resize(bytes.size() / 2);
    for (size_t i = 0; i < samples->size(); ++i) {
        // Through uint8_t because char may be signed, and a negative low byte would overwrite the
        // high one in the OR.
        const auto lo = static_cast<uint8_t>(bytes[2 * i]), hi = static_cast<uint8_t>(bytes[2 * i + 1]);
        (*samples)[i] = static_cast<int16_t>(lo | (hi << 8));
    }
    return true;
}

}  // namespace snd
