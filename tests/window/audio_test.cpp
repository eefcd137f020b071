// The speakers through SDL_mixer: with the dummy driver the game runs as with speakers and says once that it is
// silent; a sound file that is missing or broken is logged once and skipped; and a scripted stretch of play in
// the window, recorded by SDL's disk driver, is not silent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/audio.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/core/game_sounds.h"
#include "support/copied_assets.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

class AudioTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Sound::Reset();
        Sound::SetEffectsVolume(1);
    }
    void TearDown() override {
        Sound::Reset();
        GameFixture::TearDown();
    }
    // Asks for the sound twice, a second apart.
    static void PlayTwice(const std::string& name) {
        for (int i = 0; i < 2; ++i) {
            Time::Advance(1);
            Sound::PlayEffect(name);
        }
    }
    int LinesWith(const std::string& fragment) const {
        int n = 0;
        for (const std::string& line : LogLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(AudioTest, TheDummyDriverPlaysToNowhereAndSaysOnceThatTheGameIsSilent) {
    {
        AudioOutput audio;
        ASSERT_NE(Sound::backend(), nullptr);  // everything runs as with speakers
        Sound::PlayMusic(sounds::Music);
        for (const char* name : sounds::All) PlayTwice(name);
    }
    EXPECT_EQ(Sound::backend(), nullptr);
    AudioOutput again;
    EXPECT_EQ(LinesWith("no sound: the audio driver is dummy"), 1);
    EXPECT_EQ(LinesWith("unreadable"), 0);  // every shipped sound reads
}

TEST_F(AudioTest, AMissingOrBrokenSoundFileIsLoggedOnceAndSkipped) {
    CopiedAssets assets(dataDir / "assets");
    fs::remove(assets.Folder("Sounds") / "purchase.wav");
    WriteFile(assets.Folder("Sounds") / "achievement.wav", "RIFF and then nothing a sound could be read from");
    WriteFile(assets.Folder("Music") / "calm.wav", std::string(64, '\0'));
    AudioOutput audio;
    ASSERT_NE(Sound::backend(), nullptr);
    Sound::PlayMusic(sounds::Music);
    for (const char* name : {sounds::Purchase, sounds::Achievement, sounds::Click}) PlayTwice(name);
    EXPECT_EQ(LinesWith("sound not found or unreadable: Sounds/purchase"), 1);
    EXPECT_EQ(LinesWith("sound not found or unreadable: Sounds/achievement"), 1);
    EXPECT_EQ(LinesWith("music not found or unreadable: Music/calm"), 1);
    EXPECT_EQ(LinesWith("Sounds/click"), 0);  // the sounds that read still play
}

// A few seconds of play in the offscreen window at the pace of the clock, recorded by the disk driver: the
// music and the effects of the clicks and a purchase are in the recording.
TEST_F(AudioTest, ARecordingOfScriptedPlayThroughTheDiskDriverIsNotSilent) {
    const fs::path script = dataDir / "play.script", recording = dataDir / "recording.raw";
    WriteFile(script,
              "scene SampleScene\nwait 0.5\nclick ShopButton\nwait 0.3\nclick Article_naicha_a\nwait 0.3\n"
              "press ShiWuTili.querenanniu\nwait 1.5\n");
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + recording.string() +
        " " SOLODEV_BUILD_DIR "/solodev --realtime --data-dir " + (dataDir / "game").string() + " --script " +
        script.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string raw = ReadFile(recording);
    ASSERT_GT(raw.size(), 44100u * 4) << "less than a second was recorded";  // 16-bit stereo at 44100 Hz
    double sum = 0;
    int peak = 0;
    const size_t samples = raw.size() / 2;
    for (size_t i = 0; i < samples; ++i) {
        const auto s =
            static_cast<int16_t>(static_cast<uint8_t>(raw[2 * i]) | static_cast<uint8_t>(raw[2 * i + 1]) << 8);
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples)) / 32768;
    EXPECT_GT(rms, 0.005) << "RMS " << rms;
    EXPECT_GT(peak / 32768.0, 0.05) << "peak " << peak;
}
}  // namespace
