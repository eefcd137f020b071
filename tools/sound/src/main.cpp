// solodev-sound: synthesises every sound of the game and writes them as WAV files; or measures a recording.
// Usage: solodev-sound <resource folder>            (e.g. assets/Resources)
//        solodev-sound --measure RAW [WAV]          RAW: 16-bit stereo at 44100 Hz, as SDL's disk driver writes it
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sounds.h"
#include "wav.h"

namespace {

// One row of the table that Generate walks. The function pointer delays synthesis until a row's
// turn, so one buffer at a time is held.
struct Sound {
    const char* path;  // resource path without extension
    snd::Buffer (*make)();
};

// Paths are relative to the resource folder given on the command line. Generate appends ".wav" and
// creates the subfolder, so a new sound needs only its recipe and a row here.
constexpr Sound kSounds[] = {
    {"Sounds/click", snd::click},
    {"Sounds/purchase", snd::purchase},
    {"Sounds/study_success", snd::studySuccess},
    {"Sounds/level_up", snd::levelUp},
    {"Sounds/development_done", snd::developmentDone},
    {"Sounds/revenue", snd::revenue},
    {"Sounds/achievement", snd::achievement},
    {"Sounds/monthly_charge", snd::monthlyCharge},
    {"Sounds/bankruptcy_warning", snd::bankruptcyWarning},
    {"Sounds/video_end", snd::videoEnd},
    {"Music/calm", snd::calmMusic},
};

// Carries on after a failed file, so one run reports every sound that could not be written; a
// single failure still makes the exit code 1.
int Generate(const std::filesystem::path& root) {
    int failures = 0;
    for (const Sound& sound : kSounds) {
        const std::filesystem::path file = root / (std::string(sound.path) + ".wav");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const snd::Buffer b = sound.make();
        // The error code is tested rather than the result of create_directories, which is also
        // false when the folder already exists.
        if (error || !snd::writeWav(b, file)) {
            std::fprintf(stderr, "could not write %s\n", file.string().c_str());
            ++failures;
            continue;
        }
        std::printf("%s (%.2f s at %d Hz, peak %.2f)\n", file.string().c_str(), b.seconds(), b.rate, b.peak());
    }
    return failures == 0 ? 0 : 1;
}

// Length, loudness and how much of the recording is heard, in windows of a tenth of a second.
int Measure(const std::filesystem::path& raw, const char* wav) {
    constexpr int kRate = 44100, kChannels = 2;
    std::vector<int16_t> samples;
    // Turning away an empty recording here also keeps the later division by the sample count from
    // being one by zero.
    if (!snd::readRaw16(raw, &samples) || samples.empty()) {
        std::fprintf(stderr, "cannot read %s, or it is empty\n", raw.string().c_str());
        return 1;
    }
    double sum = 0;
    int peak = 0;
    size_t heard = 0, windows = 0;
    // Counted in interleaved samples, not frames: 44100 * 2 / 10 = 8820, both channels together.
    const size_t window = kRate * kChannels / 10;
    for (size_t start = 0; start < samples.size(); start += window) {
        double windowSum = 0;
        const size_t end = std::min(samples.size(), start + window);
        for (size_t i = start; i < end; ++i) {
            const double s = samples[i] / 32768.0;
            windowSum += s * s;
            // Widened to int because the magnitude of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        sum += windowSum;
        ++windows;
        // Divided by the window's real length, so a short last window is judged by the same
        // threshold as a full one.
        if (std::sqrt(windowSum / static_cast<double>(end - start)) > 0.001) ++heard;  // above -60 dBFS
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    // The floor of 1e-9 keeps log10 away from zero; pure silence prints as -180.0 dBFS.
    std::printf("%.1f s, RMS %.4f (%.1f dBFS), peak %.4f (%.1f dBFS), heard in %zu of %zu tenths of a second\n",
                static_cast<double>(samples.size()) / kChannels / kRate, rms, 20 * std::log10(std::max(rms, 1e-9)),
                peak / 32768.0, 20 * std::log10(std::max(peak / 32768.0, 1e-9)), heard, windows);
    if (wav && !snd::writeWav(samples, kChannels, kRate, wav)) {
        std::fprintf(stderr, "could not write %s\n", wav);
        return 1;
    }
    // A completely silent recording counts as a failure, so a calling script can tell from the
    // exit code.
    return rms > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 0 for success, 1 when the work failed, 2 for wrong arguments.
    if (argc >= 3 && argc <= 4 && std::string(argv[1]) == "--measure")
        return Measure(argv[2], argc == 4 ? argv[3] : nullptr);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n       %s --measure RAW [WAV]\n", argv[0], argv[0]);
        return 2;
    }
    return Generate(argv[1]);
}
