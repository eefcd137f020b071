// The player's sound settings: the panel of the game menu (and of the title menu) sets the two volumes and
// mute, M mutes and unmutes in both scenes, and all of it is in the preferences file at the next start, where
// a value edited out of range is brought back within it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/sound.h"
#include "game/core/game_sounds.h"
#include "game/core/message_log.h"
#include "game/core/sound_settings.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/recording_sound.h"

namespace {
class SoundSettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    void Slide(const std::string& path, float value) {
        Find(path)->GetComponent<Slider>()->SetValue(value);
        Frames(1);
    }
    nlohmann::json Saved() const { return nlohmann::json::parse(ReadFile(PreferencesFile()), nullptr, false); }
    std::filesystem::path PreferencesFile() const { return dataDir / "preferences.json"; }
    // As the next start reads them.
    void Restart() {
        Preferences::Load(PreferencesFile());
        SoundSettings::Load();
    }

    RecordingSound speakers;
};

TEST_F(SoundSettingsTest, ThePanelSetsBothVolumesAndMuteAndTheNextStartKeepsThem) {
    EXPECT_EQ(SoundSettings::musicPercent(), SoundSettings::kDefaultMusic);  // first start
    EXPECT_EQ(SoundSettings::effectsPercent(), SoundSettings::kDefaultEffects);
    Key(KeyCode::Escape);
    Press("GameMenu.OpenSound");
    ASSERT_TRUE(IsActive("SoundWindow"));
    EXPECT_EQ(TextOf("SoundWindow/Panel/MusicFigure"), "60");

    Slide("MusicVolume", 25);
    EXPECT_FLOAT_EQ(speakers.musicVolume, 0.25f);  // heard at once
    Seconds(0.5f);
    speakers.effects.clear();
    Slide("EffectsVolume", 40);
    ASSERT_EQ(speakers.effects.size(), 1u);  // the click, at the new volume, so the player hears it
    EXPECT_EQ(speakers.effects[0].name, sounds::Click);
    EXPECT_FLOAT_EQ(speakers.effects[0].volume, 0.4f);
    EXPECT_EQ(TextOf("SoundWindow/Panel/EffectsFigure"), "40");
    Click("SoundWindow/Panel/Mute");
    EXPECT_TRUE(Sound::muted());
    EXPECT_EQ(speakers.musicVolume, 0);
    EXPECT_EQ(TextOf("SoundWindow/Panel/Mute/Text"), "已静音 · 点这里恢复声音");

    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["sound.musicVolume"], 25);
    EXPECT_EQ(saved["sound.effectsVolume"], 40);
    EXPECT_EQ(saved["sound.muted"], true);

    Key(KeyCode::Escape);  // the sound panel closes first, then the menu
    EXPECT_FALSE(IsActive("SoundWindow"));
    EXPECT_TRUE(IsActive("GameMenuWindow"));

    Sound::Reset();
    Restart();
    EXPECT_EQ(SoundSettings::musicPercent(), 25);
    EXPECT_EQ(SoundSettings::effectsPercent(), 40);
    EXPECT_TRUE(Sound::muted());
    Press("GameMenu.OpenSound");
    EXPECT_EQ(Find("MusicVolume")->GetComponent<Slider>()->value(), 25);
    EXPECT_TRUE(Find("SoundWindow/Panel/Mute")->GetComponent<Toggle>()->isOn());
}

TEST_F(SoundSettingsTest, TheMKeyMutesAndUnmutesInBothScenesAndSaysSoInTheLog) {
    Key(KeyCode::M);
    EXPECT_TRUE(Sound::muted());
    EXPECT_NE(MSGcontroller::Instance()->LogText().find("已静音"), std::string::npos);
    speakers.effects.clear();
    Click("ShopButton");
    EXPECT_TRUE(speakers.effects.empty());  // no click while muted
    Key(KeyCode::M);
    EXPECT_FALSE(Sound::muted());
    EXPECT_NE(MSGcontroller::Instance()->LogText().find("声音已恢复"), std::string::npos);
    EXPECT_EQ(Saved()["sound.muted"], false);

    LoadScene("CaiDan");
    Key(KeyCode::M);
    EXPECT_TRUE(Sound::muted());
    EXPECT_EQ(Saved()["sound.muted"], true);
    Click("Sound");  // the title menu opens the same panel, which shows the state
    EXPECT_TRUE(IsActive("SoundWindow"));
    EXPECT_TRUE(Find("SoundWindow/Panel/Mute")->GetComponent<Toggle>()->isOn());
    Key(KeyCode::M);  // the switch follows the key while the panel is open
    EXPECT_FALSE(Find("SoundWindow/Panel/Mute")->GetComponent<Toggle>()->isOn());
}

TEST_F(SoundSettingsTest, ValuesEditedOutOfRangeOrOfTheWrongKindAreBroughtBack) {
    const struct {
        const char* file;
        int music, effects;
        bool muted;
    } cases[] = {
        {R"({"sound.musicVolume": 500, "sound.effectsVolume": -3, "sound.muted": "yes"})", 100, 0, false},
        {R"({"sound.musicVolume": 12.5, "sound.effectsVolume": "loud", "sound.muted": true})", 60, 80, true},
        {"not json at all", 60, 80, false},
        {R"({"window.width": 1600})", 60, 80, false},
    };
    for (const auto& c : cases) {
        WriteFile(PreferencesFile(), c.file);
        Restart();
        EXPECT_EQ(SoundSettings::musicPercent(), c.music) << c.file;
        EXPECT_EQ(SoundSettings::effectsPercent(), c.effects) << c.file;
        EXPECT_EQ(Sound::muted(), c.muted) << c.file;
    }
}
}  // namespace
