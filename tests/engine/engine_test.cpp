#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/curve.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "engine/widgets.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// A scene built by a lambda for one test.
class EngineTest : public ::testing::Test {
protected:
    void Load(std::function<void(Scene&)> build) {
        SceneManager::Register("EngineTest", std::move(build));
        SceneManager::Unload();
        Time::Reset();
        SceneManager::LoadScene("EngineTest");
    }
    void TearDown() override {
        SceneManager::Unload();
        Time::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::Frame(kFrame);
    }
    static GameObject* Root() { return SceneManager::Active()->root(); }
};

struct Counter : Script<Counter> {
    int value = 0;
    void Add() { ++value; }
};

struct Waiter : Script<Waiter> {
    int resumed = 0;
    float seconds = 1.0f;
    bool unscaled = false;
    Routine Wait() {
        while (true) {
            if (unscaled)
                co_await WaitForUnscaledSeconds{seconds};
            else
                co_await WaitForSeconds{seconds};
            ++resumed;
        }
    }
    void Start() override { StartCoroutine(Wait()); }
};

TEST_F(EngineTest, ScaledRoutinesFollowTheTimeScale) {
    struct Case {
        float scale;
        bool unscaled;
        int expected;
    };
    // A little over 2 seconds of frames with a 1-second wait.
    const Case cases[] = {{1, false, 2}, {0, false, 0}, {0, true, 2}, {0.5f, false, 1}};
    for (const auto& c : cases) {
        Waiter* w = nullptr;
        Load([&](Scene& s) {
            w = s.root()->CreateChild("W")->AddComponent<Waiter>();
            w->unscaled = c.unscaled;
        });
        Time::timeScale = c.scale;
        Frames(130);
        EXPECT_EQ(w->resumed, c.expected) << "scale " << c.scale << " unscaled " << c.unscaled;
    }
}

// Waits of a whole number of frames take exactly that many, however the float frame durations round: the
// game's speeds (0.1 s at x3, 0.5, 1.2, 2 s) and the auto-save's 300 s.
TEST_F(EngineTest, WaitsOfWholeFramesTakeExactlyThatManyFrames) {
    struct Pacer : Script<Pacer> {
        float seconds = 0;
        std::vector<long long> resumedAt, calledAt;
        Routine Run() {
            while (true) {
                co_await WaitForSeconds{seconds};
                resumedAt.push_back(Time::frameCount);
            }
        }
        void Call() {
            calledAt.push_back(Time::frameCount);
            Invoke([this] { Call(); }, seconds);
        }
        void Start() override {
            StartCoroutine(Run());
            Invoke([this] { Call(); }, seconds);
        }
    };
    const struct {
        float seconds;
        int frames;
    } cases[] = {{1.0f / 60, 1}, {0.1f, 6}, {0.5f, 30}, {1.2f, 72}, {2.0f, 120}, {300.0f, 18000}};
    for (const auto& c : cases) {
        Pacer* p = nullptr;
        Load([&](Scene& s) {
            p = s.root()->CreateChild("P")->AddComponent<Pacer>();
            p->seconds = c.seconds;
        });
        Frames(c.frames * 3);
        for (const auto* times : {&p->resumedAt, &p->calledAt}) {
            ASSERT_EQ(times->size(), 3u) << c.seconds << " s " << ::testing::PrintToString(*times);
            EXPECT_EQ((*times)[1] - (*times)[0], c.frames) << c.seconds << " s";
            EXPECT_EQ((*times)[2] - (*times)[1], c.frames) << c.seconds << " s";
        }
    }
}

struct FrameStepper : Script<FrameStepper> {
    std::vector<long long> frames;
    Routine Run() {
        frames.push_back(Time::frameCount);
        co_await NextFrame{};
        frames.push_back(Time::frameCount);
        co_await NextFrame{};
        frames.push_back(Time::frameCount);
    }
    void Update() override {
        if (Time::frameCount == 1) StartCoroutine(Run());
    }
};

TEST_F(EngineTest, NextFrameResumesOncePerFrameAndTheRoutineBeginsAtOnce) {
    FrameStepper* f = nullptr;
    Load([&](Scene& s) { f = s.root()->CreateChild("F")->AddComponent<FrameStepper>(); });
    Frames(5);
    EXPECT_EQ(f->frames, (std::vector<long long>{1, 2, 3}));
}

struct Delayer : Script<Delayer> {
    int fired = 0;
};

TEST_F(EngineTest, DelayedCallsWaitScaledTimeAndDieWithTheirOwner) {
    Delayer* d = nullptr;
    GameObject* obj = nullptr;
    Load([&](Scene& s) {
        obj = s.root()->CreateChild("D");
        d = obj->AddComponent<Delayer>();
    });
    d->Invoke([d] { ++d->fired; }, 0.5f);
    Time::timeScale = 0;
    Frames(60);
    EXPECT_EQ(d->fired, 0);
    Time::timeScale = 1;
    Frames(31);
    EXPECT_EQ(d->fired, 1);
    d->Invoke([d] { ++d->fired; }, 0.1f);
    Destroy(obj);
    Frames(30);  // the call was cancelled with its owner, nothing runs on freed memory
}

struct SlotA : Singleton<SlotA> {};
struct SlotB : StaticScript<SlotB> {
    SlotA* seenInAwake = nullptr;
    void Awake() override { seenInAwake = SlotA::Instance(); }
};

TEST_F(EngineTest, RegistryFirstObjectWinsAndRegistrationPrecedesCreationSteps) {
    SlotA* first = nullptr;
    SlotB* b = nullptr;
    GameObject* firstObj = nullptr;
    Load([&](Scene& s) {
        b = s.root()->CreateChild("B")->AddComponent<SlotB>();  // created before the A objects
        firstObj = s.root()->CreateChild("A1");
        first = firstObj->AddComponent<SlotA>();
        s.root()->CreateChild("A2")->AddComponent<SlotA>();
    });
    EXPECT_EQ(SlotA::Instance(), first);
    EXPECT_EQ(b->seenInAwake, first);
    Destroy(firstObj);
    EXPECT_EQ(SlotA::Instance(), nullptr);  // a destroyed object empties its slot
    SceneManager::Unload();
    EXPECT_EQ(SlotB::Instance(), nullptr);
}

TEST_F(EngineTest, InstantiateCopiesTheTreeWithBindingsPointingAtTheCopy) {
    Counter* outside = nullptr;
    GameObject* tmpl = nullptr;
    Load([&](Scene& s) {
        outside = s.root()->CreateChild("Outside")->AddComponent<Counter>();
        tmpl = s.CreateTemplate("Cell");
        auto* counter = tmpl->AddComponent<Counter>();
        auto* button = tmpl->CreateChild("Btn")->AddComponent<Button>();
        button->onClick.Add(counter, "Counter.Add", &Counter::Add);
        auto* other = tmpl->CreateChild("Other")->AddComponent<Button>();
        other->onClick.Add(outside, "Counter.Add", &Counter::Add);
    });
    GameObject* copy = Instantiate(*tmpl, Root());
    copy->Find("Btn")->GetComponent<Button>()->Click();
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 1);
    EXPECT_EQ(tmpl->GetComponent<Counter>()->value, 0);
    copy->Find("Other")->GetComponent<Button>()->Click();
    EXPECT_EQ(outside->value, 1);  // a reference out of the template keeps its target
    EXPECT_EQ(copy->Path(), "Cell");
    EXPECT_EQ(Root()->Find("Cell/Btn"), copy->Find("Btn"));
}

TEST_F(EngineTest, ToggleGroupKeepsOneOnAndFiresChanges) {
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    Load([&](Scene& s) {
        auto* group = s.root()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* t = s.root()->CreateChild("T" + std::to_string(i))->AddComponent<Toggle>();
            t->group = group;
            t->onValueChanged.Add(t, "log", std::function<void(bool)>([&events, i](bool on) {
                                      events.push_back(std::to_string(i) + (on ? "+" : "-"));
                                  }));
            toggles.push_back(t);
        }
    });
    toggles[0]->Click();
    toggles[2]->Click();
    toggles[2]->Click();                                              // on in a group without switch-off: stays on
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"}));  // the others turn off first
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(EngineTest, ClicksReachTheTopmostWidgetAndPanelsBlockWhatIsBelow) {
    Button *under = nullptr, *child = nullptr;
    GameObject* panel = nullptr;
    Load([&](Scene& s) {
        auto* b = s.root()->CreateChild("Under", {100, 100, 200, 100});
        under = b->AddComponent<Button>();
        b->AddComponent<Image>();
        auto* label = b->CreateChild("Label", {0, 0, 200, 100});
        label->AddComponent<Text>();  // text takes no pointer: the click goes to the button
        panel = s.root()->CreateChild("Panel", {0, 0, 1280, 720});
        panel->AddComponent<Image>();
        auto* c = panel->CreateChild("Child", {500, 500, 50, 50});
        child = c->AddComponent<Button>();
        c->localScale = {2, 2, 1};  // scaled about its centre: covers 475..575
    });
    EXPECT_EQ(ClickTarget(Root(), 150, 150), nullptr);  // the panel's image blocks it
    EXPECT_EQ(ClickTarget(Root(), 480, 480), child->gameObject());
    panel->SetActive(false);
    EXPECT_EQ(ClickTarget(Root(), 150, 150), under->gameObject());
    under->interactable = false;
    EXPECT_FALSE(IsInteractable(under->gameObject()));
}

TEST_F(EngineTest, SceneChangeWaitsForTheFrameEnd) {
    int builds = 0;
    Load([&](Scene& s) {
        ++builds;
        s.root()->CreateChild("X");
    });
    SceneManager::LoadScene("EngineTest");
    EXPECT_EQ(builds, 1);
    EXPECT_NE(Root()->Find("X"), nullptr);
    Frames(1);
    EXPECT_EQ(builds, 2);
}

TEST(Resources, TextAssetsComeInFileNameOrder) {
    auto dir = std::filesystem::temp_directory_path() / "solodev_res_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources" / "Defs");
    for (const char* name : {"b.json", "a.json", "c.txt", "skip.png", "A.json"})
        std::ofstream(dir / "Resources" / "Defs" / name) << name;
    Resources::SetRoot(dir);
    auto assets = Resources::LoadAllText("Defs");
    std::vector<std::string> names;
    for (auto& a : assets) names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "b", "c"}));
    EXPECT_EQ(Resources::LoadSprite("missing/sprite"), nullptr);
    EXPECT_TRUE(Resources::LoadAllText("NoSuchFolder").empty());
    std::filesystem::remove_all(dir);
}

TEST(Curve, EvaluatesKeysAndClampsOutside) {
    auto linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 2);
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}

TEST(Utf8, LimitsAndRepairsTypedText) {
    EXPECT_EQ(utf8::Prefix("独立游戏", 2), "独立");
    EXPECT_EQ(utf8::Length("a独b"), 3u);
    EXPECT_EQ(utf8::Sanitize("ok\xFF"), "ok\xEF\xBF\xBD");
    EXPECT_EQ(utf8::Sanitize("\xE4\xBD"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut sequence
}
}  // namespace

namespace {
TEST(SettingsTest, NumbersOutOfRangeGiveTheFallback) {
    const struct {
        nlohmann::json value;
        int asInt;
        float asFloat;
    } cases[] = {
        {5, 5, 5.0f},        {2.5, -1, 2.5f},      {1e300, -1, -1.0f},
        {-1e300, -1, -1.0f}, {3e9, -1, 3e9f},      {-2147483648.0, std::numeric_limits<int>::min(), -2147483648.0f},
        {"7", -1, -1.0f},    {nullptr, -1, -1.0f},
    };
    for (const auto& c : cases) {
        Settings::Set("test.number", c.value);
        EXPECT_EQ(Settings::GetInt("test.number", -1), c.asInt) << c.value.dump();
        EXPECT_EQ(Settings::GetFloat("test.number", -1), c.asFloat) << c.value.dump();
    }
    Settings::Set("test", nullptr);
}
}  // namespace
