// The engine's sound: what reaches the backend for each request, with volumes, mute, repeats and music.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "engine/widgets.h"
#include "support/recording_sound.h"

namespace {
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sound::Reset();
        Time::Reset();
    }
    void TearDown() override {
        Sound::Reset();
        Time::Reset();
    }
    static void Frame(float seconds = 1.0f / 60) { Time::Advance(seconds); }
};

TEST_F(SoundTest, EffectsAreWeighedByTheirVolumeAndSilencedByMute) {
    RecordingSound speakers;
    const struct {
        float volume;
        bool muted;
        bool heard;
    } cases[] = {{1, false, true}, {0.25f, false, true}, {0, false, false}, {0.8f, true, false}, {3, false, true}};
    for (const auto& c : cases) {
        speakers.effects.clear();
        Sound::SetEffectsVolume(c.volume);
        Sound::SetMuted(c.muted);
        Frame();
        Sound::PlayEffect("Sounds/a");
        ASSERT_EQ(speakers.effects.size(), c.heard ? 1u : 0u) << c.volume << " muted " << c.muted;
        if (c.heard) {
            EXPECT_FLOAT_EQ(speakers.effects[0].volume, std::min(c.volume, 1.0f));
        }
    }
}

TEST_F(SoundTest, RepeatsWithinAFrameOrTheirGapAreDropped) {
    RecordingSound speakers;
    Frame();
    Sound::PlayEffect("Sounds/a");
    Sound::PlayEffect("Sounds/a");  // the same frame
    Sound::PlayEffect("Sounds/b");  // another sound is heard beside it
    EXPECT_EQ(speakers.Count("Sounds/a"), 1);
    EXPECT_EQ(speakers.Count("Sounds/b"), 1);
    Frame();
    Sound::PlayEffect("Sounds/a");  // the next frame: no gap asked
    EXPECT_EQ(speakers.Count("Sounds/a"), 2);

    for (int i = 0; i < 4 * 60; ++i) {  // asked every frame for four seconds, at most once a second
        Frame();
        Sound::PlayEffect("Sounds/gap", 1.0);
    }
    EXPECT_EQ(speakers.Count("Sounds/gap"), 4);

    Time::Reset();  // a new game starts its clock again: what was heard before does not hold the sound back
    Frame();
    Sound::PlayEffect("Sounds/gap", 1.0);
    EXPECT_EQ(speakers.Count("Sounds/gap"), 5);
}

TEST_F(SoundTest, MusicAskedForBeforeTheSpeakersStartsWithThemAndIsNotRestarted) {
    Sound::SetMusicVolume(0.5f);
    Sound::PlayMusic("Music/calm");  // no backend yet: silent, remembered
    RecordingSound speakers;
    EXPECT_EQ(speakers.music, "Music/calm");
    EXPECT_FLOAT_EQ(speakers.musicVolume, 0.5f);
    Sound::PlayMusic("Music/calm");  // the next scene asks for the same track: it plays on
    EXPECT_EQ(speakers.musicStarts, 1);

    Sound::SetMuted(true);
    EXPECT_FLOAT_EQ(speakers.musicVolume, 0);
    Sound::SetMusicVolume(0.7f);  // changed while muted: kept for later, still silent
    EXPECT_FLOAT_EQ(speakers.musicVolume, 0);
    Sound::SetMuted(false);
    EXPECT_FLOAT_EQ(speakers.musicVolume, 0.7f);

    Sound::StopMusic();
    EXPECT_EQ(speakers.music, "");
    EXPECT_EQ(Sound::music(), "");
}

TEST_F(SoundTest, ButtonsAndTogglesClickWhenThePlayerCanUseThem) {
    RecordingSound speakers;
    Sound::SetClickEffect("Sounds/click");
    SceneManager::Register("SoundTest", [](Scene& scene) {
        scene.root()->CreateChild("Button")->AddComponent<Button>();
        scene.root()->CreateChild("Toggle")->AddComponent<Toggle>();
    });
    SceneManager::LoadScene("SoundTest");
    auto* button = SceneManager::Active()->root()->FindChild("Button")->GetComponent<Button>();
    auto* toggle = SceneManager::Active()->root()->FindChild("Toggle")->GetComponent<Toggle>();
    int clicks = 0;
    button->onClick.Add(nullptr, "count", std::function<void()>([&] { ++clicks; }));

    Frame();
    button->Click();
    Frame();
    toggle->Click();
    EXPECT_EQ(speakers.Count("Sounds/click"), 2);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;  // a control that takes no click makes no sound
    Frame();
    button->Click();
    EXPECT_EQ(speakers.Count("Sounds/click"), 2);
    EXPECT_EQ(clicks, 1);
    SceneManager::Unload();
}
}  // namespace
