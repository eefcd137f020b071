// The rewarded-video gateway against a scripted advertising service: which action runs, when, and how often.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "game/services/ads.h"

namespace {

// A service the test drives by hand: readiness is a flag, events are fired by the test.
class ScriptedAdService : public AdService {
public:
    bool ready = true;
    int location = 0;
    // Equal to consentUndecidedLevel() below, so a fresh service stands for a player who has not
    // decided yet.
    int consent = -1;
    std::string initialisedWith;
    std::vector<std::string> registered;
    int shows = 0;
    int consentDialogs = 0;
    // Kept so that a test can deliver the location answer itself, at a moment of its choosing.
    std::shared_ptr<AdLocationListener> listener;
    AdVideoEvents events;

    void setDebugLogging(bool) override {}
    void requestUserLocation(std::shared_ptr<AdLocationListener> l) override { listener = std::move(l); }
    // An arbitrary code for the tests: a reported location counts as the EU only if it equals this
    // value.
    int euLocationCode() const override { return 7; }
    int consentLevel() const override { return consent; }
    int consentUndecidedLevel() const override { return -1; }
    void showConsentDialog() override { ++consentDialogs; }
    void initialize(const std::string& appId, const std::string& appKey) override {
        // Joining both values lets one comparison check the id, the key and their order.
        initialisedWith = appId + "|" + appKey;
    }
    void subscribeAutoRewardedVideoEvents(AdVideoEvents e) override { events = std::move(e); }
    void registerAutoLoadPlacements(const std::vector<std::string>& p) override { registered = p; }
    bool isReady(const std::string&) const override { return ready; }
    // Only counts the call. No event follows by itself, so each test decides whether the video is
    // rewarded, closed or fails.
    void showAutoVideo(const std::string&) override { ++shows; }

    void Reward() { events.onReward("p"); }
    void Close() { events.onAdVideoClosedEvent("p"); }
};

// Tests call Load() themselves, because some must store settings first and one needs a time
// without any gateway. The callback queue and canReward are static and outlive a scene, so they
// are reset both before and after each test.
class AdsGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Ads::callbacks().clear();
        Ads::canReward = false;
        Debug::SetEcho(LogEcho::None);
        // Errors are recorded twice, so tests can compare the whole error list and notice an extra
        // one. The observer captures this and has to be removed before the fixture goes.
        Debug::SetObserver([this](LogLevel level, std::string_view line) {
            log.emplace_back(line);
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        SceneManager::Register("AdsGatewayTest", [this](Scene& scene) {
            GameObject* notice = scene.root()->CreateChild("Notice");
            notice->SetActive(false);
            auto* ads = scene.root()->CreateChild("Ads")->AddComponent<Ads>();
            // The service is set only after AddComponent has returned, so Ads can't rely on it
            // while being added. It points to a member of the fixture, which must therefore
            // outlive the scene.
            ads->service = &service;
            ads->notReadyNotice = notice;
        });
    }
    void TearDown() override {
        // The scene goes first, while the service it points to and the log observer still exist.
        // The queue is cleared afterwards, as queued actions may capture this fixture.
        SceneManager::Unload();
        Debug::SetObserver({});
        Ads::callbacks().clear();
        Ads::canReward = false;
        Time::Reset();
    }
    void Load() {
        SceneManager::LoadScene("AdsGatewayTest");
        // LoadScene only files the request; without this call there would be no gateway yet when
        // Load() returns.
        SceneManager::ApplyPendingLoad();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::Frame(1.0f / 60);
    }
    bool Logged(const std::string& fragment) const {
        for (auto& l : log)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    GameObject* Notice() const { return SceneManager::Active()->root()->FindChild("Notice"); }

    ScriptedAdService service;
    std::vector<std::string> log, errors;
    int success = 0, noReward = 0;
    std::function<void()> countSuccess = [this] { ++success; };
    std::function<void()> countNoReward = [this] { ++noReward; };
};

// The settings are stored before Load() because the gateway reads them when it is created.
TEST_F(AdsGatewayTest, CreationInitialisesTheServiceWithTheSettingsAndRegistersThePlacement) {
    Settings::Set("ads.appId", "a0123456789abc");
    Settings::Set("ads.appKey", "0123456789abcdef0123456789abcdef");
    Settings::Set("ads.placement", "b0123456789abc");
    Load();
    EXPECT_TRUE(Logged("广告执行了么！！！！！！"));
    EXPECT_EQ(service.initialisedWith, "a0123456789abc|0123456789abcdef0123456789abcdef");
    EXPECT_EQ(service.registered, std::vector<std::string>{"b0123456789abc"});
    ASSERT_TRUE(service.events.onAdVideoClosedEvent);
    ASSERT_NE(service.listener, nullptr);
    // The key has to reach the service but must not appear in any log line.
    for (auto& line : log) EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
}

// The reward and the close together queue the action, and the next frame runs it. The count,
// rather than a flag, is what shows that a second close does not pay twice.
TEST_F(AdsGatewayTest, RewardThenCloseRunsTheActionOnceOnTheNextFrame) {
    Load();
    Ads::PlayAd(countSuccess, countNoReward);
    EXPECT_EQ(service.shows, 1);
    service.Reward();
    service.Close();
    EXPECT_EQ(success, 0) << "never run from inside a service event";
    Frames(1);
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(Logged("广告回调：success"));
    service.Close();  // a stray second close
    Frames(3);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(noReward, 0);
}

TEST_F(AdsGatewayTest, CloseWithoutRewardRunsOnlyTheNoRewardAction) {
    Load();
    Ads::PlayAd(countSuccess, countNoReward);
    service.Close();
    Frames(1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(noReward, 1);
    // A reward reported later belongs to no request: the dropped action stays dropped.
    service.Reward();
    service.Close();
    Frames(2);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(noReward, 1);
}

// The failure event ends the request on its own: the fallback runs before any close arrives, and
// the reward and close that come later find nothing left to run.
TEST_F(AdsGatewayTest, APlaybackFailureEndsTheRequestWithoutItsReward) {
    Load();
    Ads::PlayAd(countSuccess, countNoReward);
    service.events.onAdVideoPlayFail("p", 2001, "broken video");
    EXPECT_TRUE(Logged("Developer callback onAdVideoPlayFail :p--erg.code:2001--msg:broken video"));
    Frames(1);
    EXPECT_EQ(noReward, 1);
    service.Reward();
    service.Close();
    Frames(1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(noReward, 1);
}

// The fallback argument is optional. Calling an empty std::function would throw, so a missing one
// must be skipped when the request ends.
TEST_F(AdsGatewayTest, CloseWithoutRewardAndWithoutFallbackRunsNothing) {
    Load();
    Ads::PlayAd(countSuccess);
    service.Close();
    Frames(2);
    EXPECT_EQ(success, 0);
    EXPECT_TRUE(Ads::callbacks().empty());
}

// The second request replaces the first while its video is still open, so a single reward and
// close pay only the second action.
TEST_F(AdsGatewayTest, TheLatestRequestWins) {
    Load();
    int first = 0, second = 0;
    Ads::PlayAd([&] { ++first; });
    Ads::PlayAd([&] { ++second; });
    service.Reward();
    service.Close();
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsGatewayTest, ARequestWithoutAVideoRunsOnlyItsFallbackAndShowsTheNotice) {
    Load();
    service.ready = false;
    Time::timeScale = 0;  // the game is usually paused when a video is asked for
    Ads::PlayAd(countSuccess, countNoReward);
    EXPECT_EQ(service.shows, 0);
    // Comparing the whole list also shows that the error was logged exactly once.
    EXPECT_EQ(errors, std::vector<std::string>{"广告加载中, 请稍后再试"});
    EXPECT_TRUE(Notice()->activeSelf());
    EXPECT_EQ(noReward, 0) << "the fallback waits for a frame update";
    Frames(1);
    EXPECT_EQ(noReward, 1);
    // A later video watched to the end runs its own action, never the earlier one.
    service.ready = true;
    int later = 0;
    Ads::PlayAd([&] { ++later; });
    service.Reward();
    service.Close();
    Frames(1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(later, 1);
    // The notice goes after about two seconds of unscaled time, though the game stands still.
    Frames(100);
    // Two single frames came before, so 102 frames or 1.7 seconds have passed and the notice still
    // stands. The next 30 bring it to 2.2 seconds, past the limit.
    EXPECT_TRUE(Notice()->activeSelf());
    Frames(30);
    EXPECT_FALSE(Notice()->activeSelf());
}

TEST_F(AdsGatewayTest, NoGatewayIsTreatedAsNoVideo) {
    // The test depends on no gateway being left over from an earlier one, so this is checked
    // before anything else.
    ASSERT_EQ(Ads::instance, nullptr);
    Ads::PlayAd(countSuccess, countNoReward);
    EXPECT_EQ(errors, std::vector<std::string>{"广告加载中, 请稍后再试"});
    EXPECT_EQ(service.shows, 0);
    // The queue is class-wide: the fallback runs on the first frame of the next gateway.
    Load();
    // Loading the scene does not drain the queue by itself; that takes a frame.
    EXPECT_EQ(noReward, 0);
    Frames(1);
    EXPECT_EQ(noReward, 1);
    EXPECT_EQ(success, 0);
}

// The static pointer must be cleared with the scene, or a later PlayAd would use a destroyed
// object instead of treating it as no video.
TEST_F(AdsGatewayTest, TheGatewayIsGoneWithItsScene) {
    Load();
    EXPECT_NE(Ads::instance, nullptr);
    SceneManager::Unload();
    EXPECT_EQ(Ads::instance, nullptr);
}

TEST_F(AdsGatewayTest, ActionsQueuedWhileDrainingRunInTheSameFrame) {
    Load();
    int chained = 0;
    // The action adds to the queue while the queue is being emptied, so the draining loop has to
    // cope with a container that grows under it and go on until nothing is left.
    Ads::PlayAd([&] { Ads::DoCallback({"chained", [&] { ++chained; }}); });
    service.Reward();
    service.Close();
    Frames(1);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(Logged("广告回调：chained"));
}

// The dialog needs both conditions: location 7, the EU code of the scripted service, and consent
// -1, its undecided level. Changing either one, as in the rows {7, 0} and {0, -1}, gives no
// dialog.
TEST_F(AdsGatewayTest, TheConsentDialogIsAskedForOnlyInTheEuWithoutADecision) {
    struct Case {
        int location, consent, dialogs;
    } cases[] = {{7, -1, 1}, {7, 1, 0}, {7, 0, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        // A fresh service sets the dialog count back to 0; otherwise the one dialog of the first
        // row would be counted again in the rows after it.
        service = ScriptedAdService{};
        Load();
        // Set after Load(), so the gateway must ask for the consent level when the location
        // arrives and not remember it from its creation.
        service.consent = c.consent;
        service.listener->didGetUserLocation(c.location);
        EXPECT_EQ(service.consentDialogs, c.dialogs) << "location " << c.location << " consent " << c.consent;
        EXPECT_TRUE(Logged("Developer callback didGetUserLocation(): " + std::to_string(c.location)));
        // The gateway has to be gone before the next round overwrites the service it points to.
        SceneManager::Unload();
    }
}

// The log line must carry the placement, the code and the message in this order, since nothing
// else in the test reports why a load failed.
TEST_F(AdsGatewayTest, LoadFailuresAreLoggedWithTheirCodeAndMessage) {
    Load();
    service.events.onAdLoadFail("p1", 1004, "no fill");
    EXPECT_TRUE(Logged("Developer callback onAdLoadFail :p1--erg.code:1004--msg:no fill"));
}

}  // namespace
