// The scale-in and scale-out of a panel: the curve times a transition passes through, its end, a game that
// stands still, and the settings it reads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "game/core/panel_transition.h"
#include "support/files.h"

namespace {
// The component that owns the routines, as the panels' controllers do.
class TransitionHost : public Script<TransitionHost> {
public:
    SOLODEV_CLASS_NAME(TransitionHost)
};

class PanelTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("PanelTransitionTest", [this](Scene& scene) {
            panel = scene.root()->CreateChild("Panel", {0, 0, 100, 100});
            host = panel->AddComponent<TransitionHost>();
        });
        Time::Reset();
        SceneManager::Unload();
        SceneManager::LoadScene("PanelTransitionTest");
        Frame();
    }
    void TearDown() override {
        SceneManager::Unload();
        Time::Reset();
    }
    void Frame() { SceneManager::Frame(0.1f); }
    // The scale right after the start and after each of `frames` frames of 0.1 s.
    std::vector<float> Scales(Routine routine, int frames) {
        std::vector<float> out;
        host->StartCoroutine(std::move(routine));
        out.push_back(panel->localScale.x);
        for (int i = 0; i < frames; ++i) {
            Frame();
            out.push_back(panel->localScale.x);
        }
        return out;
    }
    static void ExpectScales(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << "step " << i;
    }

    GameObject* panel = nullptr;
    TransitionHost* host = nullptr;
    PanelTransition transition;
};

TEST_F(PanelTransitionTest, ShowAndHideEvaluateTheirCurvesEveryFifthOfTheWay) {
    transition.animationSpeed = 2;
    transition.showCurve = AnimationCurve::Linear(0, 0, 1, 10);  // the scale shows the curve time times 10
    transition.hideCurve = AnimationCurve::Linear(0, 10, 1, 0);
    ExpectScales(Scales(transition.ShowPanel(panel), 5), {0, 2, 4, 6, 8, 10});
    ExpectScales(Scales(transition.HidePanel(panel), 5), {10, 8, 6, 4, 2, 0});
}

TEST_F(PanelTransitionTest, EndsOnTheFrameAfterTheCurveEnd) {
    transition.animationSpeed = 2;
    transition.showCurve = AnimationCurve::Linear(0, 0, 1, 10);
    Scales(transition.ShowPanel(panel), 5);
    // A routine still running would write the curve's value again.
    panel->localScale = {3, 3, 3};
    Frame();
    Frame();
    EXPECT_EQ(panel->localScale, (Vec3{3, 3, 3}));
}

TEST_F(PanelTransitionTest, AGameThatStandsStillStillShowsThePanelGrowing) {
    // A panel opened while the clock stands still (a dialog's time scale 0, the player's pause) runs its whole
    // course in real time: held at its start it would dim the screen, show nothing and block every click.
    transition.animationSpeed = 2;
    transition.showCurve = AnimationCurve::Linear(0, 0, 1, 10);
    for (const bool playerPause : {false, true}) {
        Time::timeScale = playerPause ? 1 : 0;
        Time::paused = playerPause;
        Frame();
        ExpectScales(Scales(transition.ShowPanel(panel), 5), {0, 2, 4, 6, 8, 10});
    }
}

TEST_F(PanelTransitionTest, SettingsReplaceCurvesAndSpeedAndKeepDefaultsForTheRest) {
    Settings::Set("transitions.paneltest",
                  {{"showCurve", {{0, 0, 5, 5}, {1, 5, 5, 5}}}, {"hideCurve", "not a curve"}, {"animationSpeed", 5}});
    transition.LoadSettings("transitions.paneltest");
    Settings::Set("transitions.paneltest", nullptr);
    EXPECT_FLOAT_EQ(transition.animationSpeed, 5);
    EXPECT_FLOAT_EQ(transition.showCurve.Evaluate(0.5f), 2.5f);
    const PanelTransition defaults;
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_FLOAT_EQ(transition.hideCurve.Evaluate(t), defaults.hideCurve.Evaluate(t));
    ExpectScales(Scales(transition.ShowPanel(panel), 2), {0, 2.5f, 5});
}
TEST(ShippedTransitions, HoldOnlyTheCurvesAndSpeedsOfPanels) {
    // Anything else there is read by nothing (a stray copy of the promotion prices lay there once).
    const auto settings =
        nlohmann::json::parse(ReadFile(std::filesystem::path(SOLODEV_TEST_DIR) / ".." / "assets" / "settings.json"));
    ASSERT_TRUE(settings.contains("transitions"));
    for (const auto& [panel, values] : settings["transitions"].items()) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(values.is_object());
        for (const auto& [key, value] : values.items()) {
            EXPECT_TRUE(key == "showCurve" || key == "hideCurve" || key == "animationSpeed") << key;
            EXPECT_TRUE(value.is_array() || value.is_number()) << key;
        }
    }
}
}  // namespace
