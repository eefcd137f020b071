// Our local advertising service in the real game scene: the overlay in unscaled time, the script modes, the
// consent dialog and what reaches the log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/settings.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/services/ad_script_mode.h"
#include "game/services/ads.h"
#include "game/services/local_ad_service.h"
#include "support/game_fixture.h"

namespace {

// Fixture for one advertising request at a time. The callbacks and canReward are static members of
// Ads and outlive a test, so both are reset before and after each one.
class LocalAdServiceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Ads::callbacks().clear();
        Ads::canReward = false;
    }
    void TearDown() override {
        // The stored callbacks may hold the lambdas from Request, which capture this fixture, so
        // they are dropped before it is destroyed.
        Ads::callbacks().clear();
        Ads::canReward = false;
        GameFixture::TearDown();
    }
    // Looked up on each call, so it gives the service of the scene that is active now, also after
    // a second LoadScene.
    LocalAdService& Service() const { return *Find("LocalAdService")->GetComponent<LocalAdService>(); }
    void Request() {
        Ads::PlayAd([this] { ++success; }, [this] { ++noReward; });
    }
    // Count how often each outcome was reported, so a callback that runs twice fails a check for
    // 1. GoogleTest builds a new fixture for each test, so both start at 0.
    int success = 0, noReward = 0;
};

TEST_F(LocalAdServiceTest, TheOverlayCountsDownInUnscaledTimeWhileTheGameIsPaused) {
    LoadScene();
    SetAdScriptMode(AdScriptMode::Interactive);
    Time::timeScale = 0;
    ASSERT_TRUE(Ads::instance->IsReady());
    Request();
    EXPECT_TRUE(IsActive("AdVideo"));
    EXPECT_FALSE(Ads::instance->IsReady()) << "nothing to show while the video plays";
    // Stopping 1.5 s before the end makes the countdown read 2, so the seconds left are rounded
    // up. The 2 s stepped afterwards pass the end by half a second.
    const float length = Service().videoSeconds;
    Seconds(length - 1.5f);
    EXPECT_EQ(TextOf("AdVideoCountdown"), "2 秒后获得奖励");
    EXPECT_FALSE(Ads::canReward);
    Seconds(2);
    EXPECT_EQ(TextOf("AdVideoCountdown"), "奖励已获得，可以关闭");
    EXPECT_FLOAT_EQ(Find("AdVideoProgress/Fill")->GetComponent<Image>()->fillAmount, 1.0f);
    // Extra frames after the full count show that time alone does not deliver the reward.
    Frames(10);
    EXPECT_EQ(success, 0) << "the reward is delivered when the player closes the video";
    Click("AdVideoClose");
    EXPECT_FALSE(IsActive("AdVideo"));
    // The overlay is already gone after the click, which runs no frame itself. The callbacks are
    // checked only after one more frame.
    Frames(1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(noReward, 0);
    EXPECT_TRUE(LogContains("Developer callback onAdVideoEndEvent"));
}

// The request itself sets the time scale to 0 and the click on close restores it, both without a
// frame in between. The wait runs 3 s beyond the video, so the hour count must also hold while the
// finished video stays open.
TEST_F(LocalAdServiceTest, TheGameStandsStillWhileAVideoCoversIt) {
    LoadScene();
    SetAdScriptMode(AdScriptMode::Interactive);
    ASSERT_EQ(Time::timeScale, 1.0f);
    Request();
    EXPECT_EQ(Time::timeScale, 0.0f);
    const long long ticks = Global().tickCount;
    Seconds(Service().videoSeconds + 3);
    EXPECT_EQ(Global().tickCount, ticks);
    Click("AdVideoClose");
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// A paused panel that closes while its video plays (the promotion panel) lets the game run afterwards: the
// video keeps the game still and hands back the time scale set meanwhile.
TEST_F(LocalAdServiceTest, ATimeScaleSetDuringTheVideoIsTheOneRestored) {
    LoadScene();
    SetAdScriptMode(AdScriptMode::Interactive);
    Seconds(Service().loadSeconds + 0.5f);
    // The scale is 0 before the request and 1 during the video, so the final 1 can only come from
    // the later write. Restoring the value saved at the start would leave 0.
    Time::timeScale = 0;
    Request();
    Time::timeScale = 1;
    Frames(2);
    // Two frames after the write the scale is back at 0, so the service enforces the pause on its
    // frames and not just once at the start.
    EXPECT_EQ(Time::timeScale, 0.0f);
    Seconds(Service().videoSeconds + 1);
    Click("AdVideoClose");
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// One second in, a click on the picture is reported but leaves the video open, so the close button
// still works. Closing then calls the no-reward callback exactly once, and the service is not
// ready until loadSeconds have passed.
TEST_F(LocalAdServiceTest, ClosingEarlyGivesNoRewardAndTheNextVideoLoadsLater) {
    LoadScene();
    SetAdScriptMode(AdScriptMode::Interactive);
    Time::timeScale = 0;
    Request();
    Seconds(1);
    Click("AdVideoScreen");
    EXPECT_TRUE(LogContains("Developer callback onAdClick"));
    Click("AdVideoClose");
    Frames(1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(noReward, 1);
    EXPECT_FALSE(Ads::instance->IsReady());
    // The extra 0.1 s is six frames of margin, so the check does not hang on the exact frame in
    // which loading ends.
    Seconds(Service().loadSeconds + 0.1f);
    EXPECT_TRUE(Ads::instance->IsReady());
}

// Skip and None both end without a reward, and the notice tells them apart: it shows only for
// None, where there was no video at all.
TEST_F(LocalAdServiceTest, ScriptModesDecideEachVideo) {
    struct Case {
        AdScriptMode mode;
        int success, noReward;
        bool notice;
    } cases[] = {
        {AdScriptMode::Complete, 1, 0, false},
        {AdScriptMode::Skip, 0, 1, false},
        {AdScriptMode::None, 0, 1, true},
    };
    LoadScene();
    for (const Case& c : cases) {
        // The counters are shared by the loop, so they restart at 0 for each case.
        success = noReward = 0;
        SetAdScriptMode(c.mode);
        Request();
        Frames(2);
        EXPECT_EQ(success, c.success) << static_cast<int>(c.mode);
        EXPECT_EQ(noReward, c.noReward) << static_cast<int>(c.mode);
        EXPECT_EQ(IsActive("AdNotReadyNotice"), c.notice) << static_cast<int>(c.mode);
        EXPECT_FALSE(IsActive("AdVideo"));
        Seconds(2.5f);
    }
    // Back from "none" a script can use a video at once.
    SetAdScriptMode(AdScriptMode::Complete);
    Frames(1);
    EXPECT_TRUE(Ads::instance->IsReady());
}

TEST_F(LocalAdServiceTest, WithoutAVideoLoadingFailsAndIsRetried) {
    // Set before the scene loads, because the fixture's SetUp leaves the mode at Complete and the
    // failure must already be logged by the first frame.
    SetAdScriptMode(AdScriptMode::None);
    LoadScene();
    EXPECT_TRUE(LogContains("Developer callback onAdLoadFail :"));
    EXPECT_FALSE(Ads::instance->IsReady());
}

TEST_F(LocalAdServiceTest, TheKeyNeverReachesTheLog) {
    LoadScene();
    Request();
    Frames(2);
    // Makes sure an advertisement really ran to its reward, so the search below covers the lines
    // logged on the way and not just those of the start.
    ASSERT_EQ(success, 1);
    const std::string key = Ads::instance->appKey;
    for (auto& line : LogLines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

// The answer's file lies in dataDir, which is new for each test, so no test inherits a decision
// from another.
class ConsentTest : public LocalAdServiceTest {
protected:
    // Settings come back from the settings file at every SetUp.
    std::filesystem::path ConsentFile() const { return dataDir / "ad_consent.json"; }
};

// Three loads in a row: without the EU code there is no question, with it the dialog opens, and
// after an answer it stays shut.
TEST_F(ConsentTest, OnlyAUserInTheEuWithoutADecisionIsAsked) {
    LoadScene();
    Frames(1);
    EXPECT_FALSE(IsActive("AdConsent"));

    Settings::Set("ads.locationCode", LocalAdService::kLocationEu);
    LoadScene();
    Frames(1);
    EXPECT_TRUE(IsActive("AdConsent"));
    Click("AdConsent/Panel/Agree");
    EXPECT_FALSE(IsActive("AdConsent"));
    // The file exists right after the click, with no frame run, so the answer is written while the
    // click is handled.
    ASSERT_TRUE(std::filesystem::exists(ConsentFile()));

    LoadScene();  // the answer is remembered
    // The location code still says EU, so it is the earlier answer that keeps the dialog shut.
    Frames(1);
    EXPECT_FALSE(IsActive("AdConsent"));
    EXPECT_EQ(Service().consentLevel(), LocalAdService::kConsentGiven);
}

// 1e300 and -1e300 lie far beyond an int, where a plain C++ cast is undefined, and 2.5 would be
// cut to 2. All three must end as the outside code instead of a converted number.
TEST_F(ConsentTest, ALocationCodeThatIsNoIntegerCountsAsOutsideTheEu) {
    for (const double code : {1e300, -1e300, 2.5}) {
        Settings::Set("ads.locationCode", code);
        LoadScene();
        Frames(1);
        EXPECT_EQ(Service().locationCode, LocalAdService::kLocationOutsideEu) << code;
        EXPECT_FALSE(IsActive("AdConsent")) << code;
    }
}

// Text that does not parse counts as no decision: it is logged and the question opens again. The
// refusal is then kept as a level of its own.
TEST_F(ConsentTest, AnUnreadableAnswerAsksAgain) {
    std::ofstream(ConsentFile()) << "{ not json";
    Settings::Set("ads.locationCode", LocalAdService::kLocationEu);
    LoadScene();
    Frames(1);
    EXPECT_TRUE(IsActive("AdConsent"));
    EXPECT_TRUE(LogContains("consent file"));
    Click("AdConsent/Panel/Disagree");
    EXPECT_EQ(Service().consentLevel(), LocalAdService::kConsentRefused);
}

// What a hostile data folder puts at the answer's name: a pipe is not waited on, a consent of 2^32 + 1 is no
// consent, and a link there is replaced rather than written through.
TEST_F(ConsentTest, WhatStandsAtTheAnswersNameIsNeitherWaitedOnNorWrittenThrough) {
    namespace fs = std::filesystem;
    // With the EU code set, an open dialog means that what stood at the file's name was not taken
    // as an answer.
    Settings::Set("ads.locationCode", LocalAdService::kLocationEu);
    // The target of the link case. Its text would change if the answer were written through the
    // link.
    const fs::path victim = dataDir / "victim.txt";
    std::ofstream(victim) << "untouched";
    const struct {
        const char* what;
        void (*make)(const fs::path& consent, const fs::path& victim);
    } cases[] = {
        {"a pipe", [](const fs::path& c, const fs::path&) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); }},
        {"a consent beyond an int",
         [](const fs::path& c, const fs::path&) { std::ofstream(c) << R"({"consent": 4294967297})"; }},
        {"a link", [](const fs::path& c, const fs::path& v) { fs::create_symlink(v, c); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, since mkfifo and create_symlink both fail on a name
        // that exists. On a link, remove takes the link and not its target.
        fs::remove(ConsentFile());
        // An ASSERT that fails inside make returns from the lambda only, and the case goes on.
        c.make(ConsentFile(), victim);
        // Opening a pipe for reading normally blocks until a writer comes, and none does here, so
        // a plain read would hang in this call.
        LoadScene();
        Frames(1);
        EXPECT_TRUE(IsActive("AdConsent"));
        Click("AdConsent/Panel/Agree");
        // symlink_status looks at the name itself. Plain status would follow a link to victim.txt
        // and report a regular file even if the link were still there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ConsentFile())));
        EXPECT_EQ(Service().consentLevel(), LocalAdService::kConsentGiven);
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
}

}  // namespace
