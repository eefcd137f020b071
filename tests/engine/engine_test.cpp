/*
 * Runs the engine without a window and checks the rules that game code leans on: timing, the
 * object tree, widgets, resources and the small helpers. Scene tests hand a builder to the
 * fixture, which loads it as a fresh scene with the clock reset, then advance it by hand in frames
 * of fixed length and read the components through pointers the builder filled in. The scene
 * manager, the clock, the log observer, the font coverage and the settings are shared by the whole
 * process, so tests put back what would disturb the next one. The remaining tests call one helper
 * each, mostly with tables of inputs and expected results.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <stb/stb_image_write.h>
#include <unistd.h>

#include "engine/bounded_json.h"
#include "engine/curve.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/saturating.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "engine/widgets.h"

namespace {
// Sixty frames make one second, and the frame counts in the tests below are worked out from that.
constexpr float kFrame = 1.0f / 60;

// A scene built by a lambda for one test.
class EngineTest : public ::testing::Test {
protected:
    // The order matters. With a scene still running, LoadScene would wait for the end of a frame,
    // and the pointers that the builder fills in would still be null when the test goes on;
    // unloading first makes the load happen at once. The builder stays registered with its
    // captures, so a later LoadScene of the same name runs it again, which is valid only while the
    // test's own variables exist.
    void Load(std::function<void(Scene&)> build) {
        SceneManager::Register("EngineTest", std::move(build));
        SceneManager::Unload();
        Time::Reset();
        SceneManager::LoadScene("EngineTest");
    }
    // The window flag belongs to the scene manager and not to the scene, so it has to be lowered
    // here, or work queued by a later test would wait for a picture that never comes.
    void TearDown() override {
        SceneManager::SetFramesOnScreen(false);
        SceneManager::Unload();
        Time::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::Frame(kFrame);
    }
    // Needs a loaded scene: Active() is null after Unload.
    static GameObject* Root() { return SceneManager::Active()->root(); }
};

struct Counter : Script<Counter> {
    int value = 0;
    void Add() { ++value; }
};

// Counts how often its endless wait has ended. The fields are read again before each wait, but the
// first wait begins in Start, so a test sets them in the builder, before any frame runs.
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
        bool paused;  // the player's pause holds scaled time whatever the scale
        bool unscaled;
        int expected;
    };
    // A little over 2 seconds of frames with a 1-second wait.
    const Case cases[] = {{1, false, false, 2},    {0, false, false, 0}, {0, false, true, 2},
                          {0.5f, false, false, 1}, {1, true, false, 0},  {1, true, true, 2}};
    // 130 frames are about 2.17 seconds. At scale 1 the one-second wait ends twice; at 0.5 just
    // 1.08 scaled seconds pass and it ends once; with scaled time standing still it does not end
    // at all.
    for (const auto& c : cases) {
        Waiter* w = nullptr;
        Load([&](Scene& s) {
            w = s.root()->CreateChild("W")->AddComponent<Waiter>();
            w->unscaled = c.unscaled;
        });
        // Set after Load, because Load resets the clock.
        Time::timeScale = c.scale;
        Time::paused = c.paused;
        Frames(130);
        EXPECT_EQ(w->resumed, c.expected)
            << "scale " << c.scale << " paused " << c.paused << " unscaled " << c.unscaled;
    }
}

// The moment the loop may sleep to: the first wait to end, in real seconds at the time scale now.
TEST_F(EngineTest, TheNextDueMomentIsTheFirstWaitToEndInRealSeconds) {
    // Infinity is the answer when no wait can end as things stand, so a loop that sleeps until the
    // next due moment has nothing to wake for.
    const double never = std::numeric_limits<double>::infinity();
    struct Case {
        float scale;
        bool paused, unscaled;
        double expected;  // after half a second of frames, with a wait of 2 s and a delayed call in 3 s
    };
    // What is left of a wait is divided by the time scale. At 0.5, half a second of frames uses
    // 0.25 of the 2 scaled seconds, and the remaining 1.75 take 3.5 real seconds. At 4, two scaled
    // seconds have passed, the routine has begun its next wait, and the delayed call with 1 left
    // comes first, in 0.25.
    const Case cases[] = {
        {1, false, false, 1.5},   {0.5f, false, false, 3.5},  // the routine's wait, the first to end
        {4, false, false, 0.25},                              // the delayed call: 1 scaled second left
        {0, false, false, never}, {1, true, false, never},    // scaled time stands
        {0, true, true, 1.5},                                 // an unscaled wait goes on
    };
    for (const auto& c : cases) {
        Waiter* w = nullptr;
        Load([&](Scene& s) {
            w = s.root()->CreateChild("W")->AddComponent<Waiter>();
            w->seconds = 2;
            w->unscaled = c.unscaled;
        });
        // Always runs on scaled time, so in the last case the paused call stands still and the
        // routine's unscaled wait alone gives the answer.
        w->Invoke([] {}, 3.0f);
        Time::timeScale = c.scale;
        Time::paused = c.paused;
        Frames(30);
        const double due = SceneManager::SecondsToNextDue();
        // Infinity less infinity is not a number, so these cases are compared for equality and not
        // for nearness.
        if (c.expected == never)
            EXPECT_EQ(due, never) << "scale " << c.scale << " paused " << c.paused;
        else
            EXPECT_NEAR(due, c.expected, 0.02) << "scale " << c.scale << " paused " << c.paused;
    }
    // The last case left time paused at scale 0, and still the answer is 0: a start does not wait
    // for the clock, so the loop must not sleep past it.
    Root()->CreateChild("Late")->AddComponent<Waiter>();
    EXPECT_EQ(SceneManager::SecondsToNextDue(), 0) << "a component yet to start";
}

// Waits of a whole number of frames take exactly that many, however the float frame durations round: the
// game's speeds (0.1 s at x3, 0.5, 1.2, 2 s) and the auto-save's 300 s.
TEST_F(EngineTest, WaitsOfWholeFramesTakeExactlyThatManyFrames) {
    // Runs the same interval in both ways a script can repeat itself, a routine that waits in a
    // loop and a delayed call that asks for the next one, and notes the frame of each turn.
    struct Pacer : Script<Pacer> {
        float seconds = 0;
        std::vector<long long> resumedAt, calledAt;
        Routine Run() {
            while (true) {
                co_await WaitForSeconds{seconds};
                resumedAt.push_back(Time::frameCount);
            }
        }
        // Asks for the next call from inside the current one, so any lateness carried from one
        // call to the next would show as a gap that is a frame too long.
        void Call() {
            calledAt.push_back(Time::frameCount);
            Invoke([this] { Call(); }, seconds);
        }
        void Start() override {
            StartCoroutine(Run());
            Invoke([this] { Call(); }, seconds);
        }
    };
    // The frames are the seconds times 60, so 1.2 becomes 72. Neither 1.2 nor a sixtieth is exact
    // as a float, and a plain comparison of summed durations could come out one frame late.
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
        // Three intervals and no frame more: the frame that starts the routine has to count
        // towards the first wait, or the third turn would fall on frame 3n + 1 and be missing from
        // the lists.
        Frames(c.frames * 3);
        for (const auto* times : {&p->resumedAt, &p->calledAt}) {
            ASSERT_EQ(times->size(), 3u) << c.seconds << " s " << ::testing::PrintToString(*times);
            EXPECT_EQ((*times)[1] - (*times)[0], c.frames) << c.seconds << " s";
            EXPECT_EQ((*times)[2] - (*times)[1], c.frames) << c.seconds << " s";
        }
    }
}

// A repeating wait keeps its pace: fifty development steps of each speed's Kaifa_Sudu take fifty times it, to
// within a frame, at 60 frames a second and with frames longer than the wait (a slow machine). A wait of 0.07 s
// once took five frames, 0.083 s, each time.
TEST_F(EngineTest, RepeatingWaitsKeepTheirPaceAtEveryFrameRate) {
    // Notes the time of its fiftieth step. The -1 stays if that step is never reached and then
    // fails the comparison in the test.
    struct Stepper : Script<Stepper> {
        float seconds = 0;
        int steps = 0;
        double fiftiethAt = -1;
        Routine Run() {
            while (true) {
                co_await WaitForSeconds{seconds};
                // The clock shows the time of the frame and not the moment the step was due, so
                // the reading may lag by up to one frame; the tolerance below allows for that.
                if (++steps == 50) fiftiethAt = Time::time;
            }
        }
        void Start() override { StartCoroutine(Run()); }
    };
    for (const float frame : {1.0f / 60, 0.1f, 0.25f}) {
        // With frames of 0.25 s and a wait of 0.07 s, three or four steps fall due in each frame
        // and all have to run in it. If each wait began anew at the frame that ended the last,
        // fifty steps would take 12.5 s in place of 3.5.
        for (const float seconds : {1.0f, 0.6f, 0.3f, 0.1f, 0.07f}) {
            Stepper* s = nullptr;
            Load([&](Scene& scene) {
                s = scene.root()->CreateChild("S")->AddComponent<Stepper>();
                s->seconds = seconds;
            });
            // Measured from here on. The loop below gives up after 100 seconds of game time, twice
            // the 50 that the slowest pace needs, so a routine that stalls fails the test and does
            // not hang it.
            const double start = Time::time;
            while (s->steps < 50 && Time::time - start < 100) SceneManager::Frame(frame);
            EXPECT_NEAR(s->fiftiethAt - start, 50 * seconds, frame + 1e-4) << seconds << " s in frames of " << frame;
        }
    }
}

// A frame that pauses the game (a tick that opens a panel) ends the catching up of a late routine.
TEST_F(EngineTest, ALateRoutineStopsCatchingUpWhenTimeStands) {
    // Stops time from inside its own second step, while more overdue steps are still waiting in
    // the same frame.
    struct Pauser : Script<Pauser> {
        int steps = 0;
        Routine Run() {
            while (true) {
                co_await WaitForSeconds{0.1f};
                if (++steps == 2) Time::timeScale = 0;
            }
        }
        void Start() override { StartCoroutine(Run()); }
    };
    Pauser* p = nullptr;
    Load([&](Scene& scene) { p = scene.root()->CreateChild("P")->AddComponent<Pauser>(); });
    SceneManager::Frame(1.0f);  // ten steps fell due in one frame
    EXPECT_EQ(p->steps, 2);
    // A further second of frames adds nothing at scale 0: the overdue steps are not made up while
    // time stands.
    SceneManager::Frame(1.0f);
    EXPECT_EQ(p->steps, 2);
}

// Writes down the frame number at its beginning and after each wait for the next frame.
struct FrameStepper : Script<FrameStepper> {
    std::vector<long long> frames;
    Routine Run() {
        frames.push_back(Time::frameCount);
        co_await NextFrame{};
        frames.push_back(Time::frameCount);
        co_await NextFrame{};
        frames.push_back(Time::frameCount);
    }
    // Frame 1 is the first after the clock is reset, so the routine is started once, from inside
    // an update.
    void Update() override {
        if (Time::frameCount == 1) StartCoroutine(Run());
    }
};

TEST_F(EngineTest, NextFrameResumesOncePerFrameAndTheRoutineBeginsAtOnce) {
    FrameStepper* f = nullptr;
    Load([&](Scene& s) { f = s.root()->CreateChild("F")->AddComponent<FrameStepper>(); });
    Frames(5);
    // The leading 1 shows that the body runs up to its first wait inside StartCoroutine. Were the
    // wait to end in the same frame, the list would begin 1, 1. Two of the five frames come after
    // the routine has finished and add nothing.
    EXPECT_EQ(f->frames, (std::vector<long long>{1, 2, 3}));
}

// Counts its steps; can hide another object from its own update.
struct Stepper : Script<Stepper> {
    int starts = 0, updates = 0;
    int* tally = nullptr;  // counts updates where the component itself may be gone
    GameObject* hideOnUpdate = nullptr;
    void Start() override { ++starts; }
    void Update() override {
        ++updates;
        if (tally) ++*tally;
        if (hideOnUpdate) hideOnUpdate->SetActive(false);
    }
};
// Has a start but no update, so it would be missed by a scene that started just the components it
// also updates.
struct Quiet : Script<Quiet> {
    int starts = 0;
    void Start() override { ++starts; }
};

// The scene keeps the lists of what to start and update between frames: every way the tree changes reaches them.
TEST_F(EngineTest, StartsAndUpdatesFollowEveryChangeOfTheTree) {
    GameObject *shown = nullptr, *hidden = nullptr, *child = nullptr;
    Stepper *a = nullptr, *b = nullptr;
    Quiet* quiet = nullptr;
    Load([&](Scene& s) {
        shown = s.root()->CreateChild("Shown");
        a = shown->AddComponent<Stepper>();
        quiet = shown->AddComponent<Quiet>();
        hidden = s.root()->CreateChild("Hidden");
        child = hidden->CreateChild("Child");
        b = child->AddComponent<Stepper>();
        hidden->SetActive(false);
    });
    // The frame that starts a component also updates it, which is why three frames give three
    // updates and not two.
    Frames(3);
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(quiet->starts, 1);  // started once though it has no update of its own
    EXPECT_EQ(b->starts, 0);      // its parent is hidden

    // A component built under a hidden parent has its start held back, not dropped: it comes in
    // the first frame that shows the object.
    hidden->SetActive(true);
    Frames(2);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(b->updates, 2);

    // Hides the object itself this time, where before it was the parent; either one stops the
    // updates.
    child->SetActive(false);
    Frames(2);
    EXPECT_EQ(b->updates, 2);
    child->SetActive(true);

    // Both join between frames, after the scene has made its lists, and must still get their start
    // and update in the very next frame.
    Stepper* added = shown->AddComponent<Stepper>();  // a component joining the running scene
    GameObject* copy = Instantiate(*shown, hidden);   // and a copy of an object with its components
    auto* copied = copy->GetComponent<Stepper>();
    copied->updates = 0;  // a copy starts from the values of its original
    Frames(1);
    EXPECT_EQ(added->starts, 1);
    EXPECT_EQ(added->updates, 1);
    EXPECT_EQ(copied->updates, 1);
    EXPECT_EQ(b->updates, 3);

    // An update that hides an object later in the tree stops that object's update in the same frame.
    a->hideOnUpdate = hidden;
    // Shown stands before Hidden among the children, so a updates first and the two components
    // under Hidden must be skipped although they were due in this frame.
    Frames(1);
    EXPECT_EQ(b->updates, 3);
    EXPECT_EQ(copied->updates, 1);
    // Cleared before the object is shown again, or the next update of a would hide it once more.
    a->hideOnUpdate = nullptr;
    hidden->SetActive(true);

    // Lives in the test and not in the component, since the component is gone after Destroy and
    // its own counter can no longer be read.
    int copyUpdates = 0;
    copied->tally = &copyUpdates;
    Destroy(copy);
    Frames(2);
    EXPECT_EQ(copyUpdates, 0);
    EXPECT_EQ(b->updates, 5);
    // One update for each frame run so far: 3 + 2 + 2 + 1 + 1 + 2 = 11. Nothing that happened to
    // the other objects cost this one a frame.
    EXPECT_EQ(a->updates, 11);
}

// A delayed call belongs to a component, so the test needs one to own it; the counter is all it
// holds.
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
    // The call is already waiting when time stops, and a full real second of frames does not bring
    // it closer.
    Time::timeScale = 0;
    Frames(60);
    EXPECT_EQ(d->fired, 0);
    Time::timeScale = 1;
    // Half a second is 30 frames; one more leaves room for rounding in the summed durations.
    Frames(31);
    EXPECT_EQ(d->fired, 1);
    d->Invoke([d] { ++d->fired; }, 0.1f);
    // The call due in 0.1 s holds a pointer to the component freed here. The half second of frames
    // that follows would run it if it were still queued.
    Destroy(obj);
    Frames(30);  // the call was cancelled with its owner, nothing runs on freed memory
}

// Each type has one slot, read through Instance(), that the first object of that type in the scene
// takes.
struct SlotA : Singleton<SlotA> {};
struct SlotB : StaticScript<SlotB> {
    SlotA* seenInAwake = nullptr;
    // Keeps what the other type's slot held at this moment, so the test can tell afterwards
    // whether it had been filled.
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
    // B was built before the object it found, which works just if the whole tree is registered
    // before the first Awake runs. Scripts can therefore look up one another in Awake whatever the
    // order they are built in.
    EXPECT_EQ(b->seenInAwake, first);
    Destroy(firstObj);
    // The second object, A2, is still in the scene but does not move up into the empty slot, so
    // code that reads Instance() has to expect null.
    EXPECT_EQ(SlotA::Instance(), nullptr);  // a destroyed object empties its slot
    SceneManager::Unload();
    EXPECT_EQ(SlotB::Instance(), nullptr);
}

// A binding whose target lies inside the template must move to the matching component of the copy,
// and one whose target lies outside must stay. Otherwise a click in one list cell would act on the
// template, or on a lone copy of a shared object.
TEST_F(EngineTest, InstantiateCopiesTheTreeWithBindingsPointingAtTheCopy) {
    Counter* outside = nullptr;
    GameObject* tmpl = nullptr;
    Load([&](Scene& s) {
        outside = s.root()->CreateChild("Outside")->AddComponent<Counter>();
        tmpl = s.CreateTemplate("Cell");
        auto* counter = tmpl->AddComponent<Counter>();
        auto* button = tmpl->CreateChild("Btn")->AddComponent<Button>();
        // The counter sits on the template's own root object, so this is the binding that has to
        // be turned towards the copy.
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
    // Paths leave out the scene's root, and Find called on the root takes them in the same form.
    EXPECT_EQ(copy->Path(), "Cell");
    EXPECT_EQ(Root()->Find("Cell/Btn"), copy->Find("Btn"));
}

TEST_F(EngineTest, AToggleShowsItsCheckmarkExactlyWhileOn) {
    Toggle* toggle = nullptr;
    GameObject* check = nullptr;
    Load([&](Scene& s) {
        GameObject* o = s.root()->CreateChild("T");
        toggle = o->AddComponent<Toggle>();
        check = o->CreateChild("Checkmark");
        toggle->checkmark = check;  // left shown by whoever built it
    });
    // The toggle is off from the start and nothing changes it, so the checkmark can only be
    // corrected by the toggle applying its state in a frame.
    Frames(1);
    EXPECT_FALSE(check->activeSelf());
    toggle->SetIsOn(true);
    // The toggle's own state does not change here, so updating the checkmark on changes alone
    // would leave it hidden.
    check->SetActive(false);  // something else hid it
    Frames(1);
    EXPECT_TRUE(check->activeSelf());
}

// The first click records "0+". The second turns toggle 0 off before toggle 2 comes on, so a
// listener can undo the old choice before it applies the new one. The third changes nothing and
// fires nothing.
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

// The panel is the later sibling, so it lies over the button. It has an image but nothing to
// click, and the answer there is no target at all, not the button beneath.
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
        // The centre is 525 and the doubled half width 50. The click at 480 used below lies
        // outside the unscaled 500 to 550, so it hits just if the scale is counted.
        c->localScale = {2, 2, 1};  // scaled about its centre: covers 475..575
    });
    EXPECT_EQ(ClickTarget(Root(), 150, 150), nullptr);  // the panel's image blocks it
    EXPECT_EQ(ClickTarget(Root(), 480, 480), child->gameObject());
    panel->SetActive(false);
    EXPECT_EQ(ClickTarget(Root(), 150, 150), under->gameObject());
    // Switching a button off is asked about through IsInteractable and is separate from hiding its
    // object.
    under->interactable = false;
    EXPECT_FALSE(IsInteractable(under->gameObject()));
}

// The list must be set in the builder, as Update writes through the pointer without a check.
struct UpdateOrder : Script<UpdateOrder> {
    std::vector<std::string>* seen = nullptr;
    void Update() override { seen->push_back(gameObject()->name); }
};

TEST_F(EngineTest, ARaisedSiblingIsDrawnOverTheOthersAndTakesTheirClicks) {
    std::vector<std::string> seen;
    GameObject *first = nullptr, *second = nullptr;
    Load([&](Scene& s) {
        for (const char* name : {"First", "Second"}) {
            GameObject* o = s.root()->CreateChild(name, {0, 0, 400, 400});
            o->AddComponent<Image>();
            o->AddComponent<Button>();
            o->AddComponent<UpdateOrder>()->seen = &seen;
            (first ? second : first) = o;
        }
    });
    // No frame has run yet: the target is found from the tree as it stands, where the later child
    // lies on top.
    EXPECT_EQ(ClickTarget(Root(), 200, 200), second);
    // Moves the object within its parent's list and keeps it alive, so the pointer held by the
    // test stays valid.
    first->SetAsLastSibling();
    EXPECT_EQ(Root()->children().back().get(), first);
    EXPECT_EQ(ClickTarget(Root(), 200, 200), first);
    Frames(1);
    // The frame runs the tree in its new order.
    EXPECT_EQ(seen, (std::vector<std::string>{"Second", "First"}));
    first->SetAsLastSibling();  // already last: nothing moves
    EXPECT_EQ(Root()->children().back().get(), first);
    EXPECT_EQ(Root()->children().size(), 2u);
}

// A script can ask for another scene in the middle of a frame and go on using its objects, because
// the old tree stays until that frame has ended.
TEST_F(EngineTest, SceneChangeWaitsForTheFrameEnd) {
    int builds = 0;
    Load([&](Scene& s) {
        // Counts how often the scene is built, which tells a request that was merely noted from a
        // load that took place.
        ++builds;
        s.root()->CreateChild("X");
    });
    SceneManager::LoadScene("EngineTest");
    EXPECT_EQ(builds, 1);
    EXPECT_NE(Root()->Find("X"), nullptr);
    Frames(1);
    EXPECT_EQ(builds, 2);
}

// Work that need not hold up the first picture waits for a frame on screen while a window shows the frames, and
// never outlives its scene.
TEST_F(EngineTest, WorkAfterTheFrameOnScreenWaitsForItOnlyWhileAWindowShowsFrames) {
    std::vector<std::string> done;
    // Makes a piece of work that records its name and whether a scene was active while it ran; the
    // endings below use the second part to prove that the work came before the scene went.
    const auto note = [&done](std::string what) {
        return [&done, what] { done.push_back(what + (SceneManager::Active() ? " in a scene" : "")); };
    };
    Load([](Scene& s) { s.root()->CreateChild("X"); });

    SceneManager::RunAfterFrameOnScreen(note("headless"));
    EXPECT_EQ(done, std::vector<std::string>{"headless in a scene"}) << "without a window, at once";

    done.clear();
    SceneManager::SetFramesOnScreen(true);
    // The first piece queues another while the queue is being worked off. The new one has to run
    // in the same round, and adding it must not disturb the walk through the queue.
    SceneManager::RunAfterFrameOnScreen([&] {
        note("first")();
        SceneManager::RunAfterFrameOnScreen(note("added by the first"));
    });
    // Building a frame and showing it are separate steps: Frames does the first, and the window
    // reports the second through FrameOnScreen.
    Frames(2);
    EXPECT_TRUE(done.empty()) << "frames built but not yet on screen";
    SceneManager::FrameOnScreen();
    EXPECT_EQ(done, (std::vector<std::string>{"first in a scene", "added by the first in a scene"}));
    SceneManager::FrameOnScreen();
    EXPECT_EQ(done.size(), 2u) << "each once";

    // Three ways in which the awaited picture will no longer come for this scene. The change to
    // another scene needs a frame of its own, since it takes effect at the end of one.
    const struct {
        const char* what;
        std::function<void()> before;
    } endings[] = {
        {"another scene", [] { SceneManager::LoadScene("EngineTest"), Frames(1); }},
        {"unloaded", [] { SceneManager::Unload(); }},
        {"the window closed", [] { SceneManager::SetFramesOnScreen(false); }},
    };
    for (const auto& ending : endings) {
        // The case before may have unloaded the scene; with none running, this load happens at
        // once.
        if (!SceneManager::Active()) SceneManager::LoadScene("EngineTest");
        // Raised again for each case and before the work is queued, as without it the work would
        // run immediately and prove nothing about the ending.
        SceneManager::SetFramesOnScreen(true);
        done.clear();
        SceneManager::RunAfterFrameOnScreen(note(ending.what));
        ending.before();
        EXPECT_EQ(done, std::vector<std::string>{std::string(ending.what) + " in a scene"})
            << "the work of the scene going runs while it is there";
    }
}

TEST(Resources, TextAssetsComeInFileNameOrder) {
    auto dir = std::filesystem::temp_directory_path() / "solodev_res_test";
    // Clears what a run that stopped halfway may have left, since a stray file would turn up in
    // the list of names.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources" / "Defs");
    for (const char* name : {"b.json", "a.json", "c.txt", "skip.png", "A.json"})
        std::ofstream(dir / "Resources" / "Defs" / name) << name;
    Resources::SetRoot(dir);
    auto assets = Resources::LoadAllText("Defs");
    std::vector<std::string> names;
    for (auto& a : assets) names.push_back(a.name);
    // Names come without their extension and in byte order, so "A" stands before "a". Text and
    // JSON files count, the picture is passed over, and the order in which the files were written
    // plays no part.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "b", "c"}));
    // A missing picture gives null and a missing folder an empty list; neither stops the caller.
    EXPECT_EQ(Resources::LoadSprite("missing/sprite"), nullptr);
    EXPECT_TRUE(Resources::LoadAllText("NoSuchFolder").empty());
    std::filesystem::remove_all(dir);
}

// A picture's size is known when it loads; its pixels come only when asked for, and damaged image data is said
// once and gives no pixels.
TEST(Resources, PicturesDecodeWhenAskedAndDamagedOnesGiveNoPixels) {
    auto dir = std::filesystem::temp_directory_path() / "solodev_sprite_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources" / "Pics");
    // Six pixels of four bytes, each byte 0xFF, so 24 bytes to compare after decoding.
    const std::vector<unsigned char> red(3 * 2 * 4, 0xFF);
    const auto good = dir / "Resources" / "Pics" / "good.png";
    // Width 3, height 2, four channels, and 12 bytes from one row to the next.
    ASSERT_NE(stbi_write_png(good.c_str(), 3, 2, 4, red.data(), 3 * 4), 0);
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG ends with a 12-byte closing chunk, so losing 20 bytes also takes the checksum and the
    // last bytes of the image data. The header at the front, which holds the size, stays whole.
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "Resources" / "Pics" / "damaged.png", std::ios::binary) << bytes.substr(0, bytes.size() - 20);
    Resources::SetRoot(dir);
    std::vector<std::string> warnings;
    Debug::SetEcho(LogEcho::None);
    // The observer writes into a list local to this test, so it has to be removed before the test
    // ends.
    Debug::SetObserver([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });

    Sprite* ok = Resources::LoadSprite("Pics/good");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width, 3);
    EXPECT_EQ(ok->DecodePixels(), red);
    EXPECT_EQ(ok->DecodePixels(), red);  // as often as asked (a new window makes its textures again)

    Sprite* damaged = Resources::LoadSprite("Pics/damaged");
    ASSERT_NE(damaged, nullptr);  // the header is whole
    EXPECT_EQ(damaged->height, 2);
    // Loading reads no further than the size, so the damage has not been noticed yet.
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(damaged->DecodePixels().empty());
    EXPECT_TRUE(damaged->DecodePixels().empty());
    // Two failed decodes leave one line: a picture asked for again and again must not fill the
    // log.
    EXPECT_EQ(warnings, (std::vector<std::string>{"sprite unreadable: Pics/damaged"}));

    Debug::SetObserver({});
    // Sprites are kept between loads, and the files behind these are about to be deleted.
    Resources::ClearCache();
    std::filesystem::remove_all(dir);
}

// Text within the depth limit parses as the library parses it; only deeper text has its deep containers cut. Brackets
// inside strings (escaped quotes too) are no nesting.
TEST(BoundedJson, OnlyTextDeeperThanTheLimitHasItsDeepContainersKeptEmpty) {
    const auto nested = [](int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); };
    // Empty containers count as a level, so the second text has four: object, array, object,
    // array. In the third, the last string ends in an escaped backslash, so the quote after it
    // closes the string; a scan that took that quote as escaped would run past the end.
    const struct {
        std::string text;
        int depth;
    } cases[] = {
        {"1", 0},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[", "\"{{", "x\\"])", 1},
        {nested(bounded_json::kMaxDepth), bounded_json::kMaxDepth},
        {nested(bounded_json::kMaxDepth + 1), bounded_json::kMaxDepth + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bounded_json::NestingDepth(c.text), c.depth) << c.text.substr(0, 40);
        const auto parsed = bounded_json::Parse<nlohmann::json>(c.text);
        // Within the limit the result must equal the library's own. One level deeper it must
        // differ, because the innermost array has lost its 1.
        if (c.depth <= bounded_json::kMaxDepth)
            EXPECT_EQ(parsed, nlohmann::json::parse(c.text)) << c.text.substr(0, 40);
        else
            EXPECT_NE(parsed, nlohmann::json::parse(c.text)) << "the deepest array is kept empty";
    }
    // Broken text gives a discarded value and throws nothing, so callers test for that.
    EXPECT_TRUE(bounded_json::Parse<nlohmann::json>("[1, {").is_discarded());
}

TEST(Curve, EvaluatesKeysAndClampsOutside) {
    auto linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    // Past the last key the curve holds its end value; carrying the line on would give 6 at time
    // 3.
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 2);
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // An eased curve starts slowly, so near the beginning it lies below the straight line from 0
    // to 1.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}

TEST(Saturating, ConversionsAndSumsStopAtTheLimitsOfTheirType) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    // The limit is 2^63, about 9.223e18, so 9.2e18 still fits and 9.3e18 does not. A plain cast of
    // a value out of range is undefined in C++, which is why these conversions need their own
    // function. Fractions are cut towards 0, and not-a-number becomes 0.
    const struct {
        double value;
        int64_t expected;
    } casts[] = {
        {0.0, 0},       {-2.9, -2},        {2.9, 2},    {9.2e18, 9200000000000000000},
        {9.3e18, kMax}, {1e308, kMax},     {inf, kMax}, {-inf, kMin},
        {-1e308, kMin}, {std::nan(""), 0},
    };
    for (const auto& c : casts) EXPECT_EQ(SaturatingCast<int64_t>(c.value), c.expected) << c.value;
    EXPECT_EQ(SaturatingCast<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast<int>(-3e9), std::numeric_limits<int>::min());

    // Only a sum past the limit is held there. One that lands exactly on it is an ordinary result,
    // and limits of opposite sign add up to -1 without any clamping.
    const struct {
        int64_t a, b, expected;
    } sums[] = {
        {1, 2, 3}, {kMax, 1, kMax}, {kMax - 1, 1, kMax}, {kMin, -1, kMin}, {kMax, kMin, -1}, {kMin, kMax, -1},
    };
    for (const auto& c : sums) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());

    // The largest float is about 3.4e38, so 1e39 is held at it, and infinity too becomes that
    // finite value.
    const float kFloatMax = std::numeric_limits<float>::max();
    const struct {
        double value;
        float expected;
    } floats[] = {
        {1.5, 1.5f}, {-2.0, -2.0f}, {1e39, kFloatMax}, {-1e300, -kFloatMax}, {inf, kFloatMax}, {-inf, -kFloatMax},
    };
    for (const auto& c : floats) EXPECT_EQ(SaturatingFloat(c.value), c.expected) << c.value;
    // Not-a-number is passed on here, unlike in the integer cast. It needs its own check because
    // it does not equal itself.
    EXPECT_TRUE(std::isnan(SaturatingFloat(std::nan(""))));
}

TEST(Utf8, LimitsAndRepairsTypedText) {
    // Counts characters and not bytes: the two kept here take six bytes.
    EXPECT_EQ(utf8::Prefix("独立游戏", 2), "独立");
    EXPECT_EQ(utf8::Length("a独b"), 3u);
    // The three bytes EF BF BD are U+FFFD, the replacement character; a cut sequence gets one for
    // each of its bytes.
    EXPECT_EQ(utf8::Sanitize("ok\xFF"), "ok\xEF\xBF\xBD");
    EXPECT_EQ(utf8::Sanitize("\xE4\xBD"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut sequence
    std::string out;
    for (uint32_t cp : utf8::Decode("a×独\xF0\x9F\x98\x80")) utf8::Append(out, cp);
    EXPECT_EQ(out, "a×独\xF0\x9F\x98\x80");
    // Trimming also knows the ideographic space U+3000 and the no-break space U+00A0, and leaves
    // spaces between words alone.
    const struct {
        const char* in;
        const char* out;
    } trims[] = {{"  剑之旅 ", "剑之旅"}, {"\u3000\u3000", ""}, {" \t\n", ""}, {"a b", "a b"}, {"\u00A0x\u3000", "x"}};
    for (const auto& t : trims) EXPECT_EQ(utf8::Trim(t.in), t.out) << t.in;
}

// Every sequence of up to three bytes, and every four-byte lead with each second byte: a sequence is whole exactly
// when it encodes a scalar value in its shortest form.
TEST(Utf8, ASequenceIsWholeExactlyWhenItIsTheShortestFormOfAScalarValue) {
    // A second, independent decoder to compare with. It reads the length from the lead byte,
    // gathers six bits from each following byte, and then judges the value. A string that is
    // longer or shorter than its lead byte says is not one whole sequence.
    const auto reference = [](const std::string& s) {
        const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
        const size_t n = b(0) < 0x80    ? 1
                         : b(0) >= 0xF8 ? 0
                         : b(0) >= 0xF0 ? 4
                         : b(0) >= 0xE0 ? 3
                         : b(0) >= 0xC0 ? 2
                                        : 0;
        if (n == 0 || n != s.size()) return false;
        // Keeps the value bits of the lead byte: for three bytes the mask is 0xFF >> 4, or 0x0F.
        uint32_t v = b(0) & (0xFF >> (n + 1));
        for (size_t i = 1; i < n; ++i) {
            if ((b(i) & 0xC0) != 0x80) return false;
            v = (v << 6) | (b(i) & 0x3F);
        }
        // The smallest value that needs n bytes. C0 80 decodes to 0, below the 0x80 for two bytes,
        // so it is not the shortest form. Surrogates, D800 to DFFF, and values above 10FFFF are no
        // scalar values.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        return (n == 1 || v >= kMin[n]) && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
    };
    // A sequence can be whole without filling the string: for "ab" one byte is taken, so it is not
    // valid as a single sequence, yet it needs no repair either. Hence the two separate conditions
    // on Sanitize below.
    const auto check = [&](const std::string& s) {
        bool whole = false;
        const size_t taken = utf8::SequenceStart(s, whole);
        const bool valid = whole && taken == s.size();
        ASSERT_EQ(valid, reference(s)) << std::hex << int(static_cast<unsigned char>(s[0])) << " length " << s.size();
        if (valid) {
            ASSERT_EQ(utf8::Sanitize(s), s);
        }
        if (!whole) {
            ASSERT_NE(utf8::Sanitize(s), s);
        }  // a broken sequence is repaired
    };
    for (int a = 0; a < 256; ++a) {
        check(std::string(1, char(a)));
        for (int b = 0; b < 256; ++b) {
            check({char(a), char(b)});
            // The third byte goes in steps of 0x3F, through 00, 3F, 7E, BD and FC; of these just
            // BD can continue a sequence.
            if (a >= 0xE0 && a <= 0xEF)
                for (int c = 0; c < 256; c += 0x3F) check({char(a), char(b), char(c)});
            // With the last two bytes fixed and valid, the second byte decides: below 90 after F0
            // the form is too long, and from 90 on after F4 the value passes 10FFFF.
            if (a >= 0xF0) check({char(a), char(b), '\x80', '\x80'});
        }
    }
}

TEST(InputFieldEntry, KeepsWhatTheFontDrawsWithinTheLimitAndSaysWhatItRefused) {
    InputField field;
    // The limit counts characters; the four Chinese ones kept in the second case take twelve
    // bytes.
    field.characterLimit = 4;
    // The last literal is split in two because \x01b would be read as one escape, 0x1b, and the
    // letter would be lost.
    const struct {
        const char* typed;
        const char* kept;
        InputRefusal why;
    } cases[] = {
        {"游戏", "游戏", InputRefusal::None},
        {"独立游戏工作室", "独立游戏", InputRefusal::TooLong},
        {"游\xF0\x9F\x98\x80戏", "游戏", InputRefusal::Unsupported},  // an emoji
        {"a\x01"
         "b\xFF",
         "ab", InputRefusal::Unsupported},  // a control character, a broken byte
    };
    for (const auto& c : cases) {
        // Clears the note of the case before, so the reason read below comes from this text.
        field.NoteRefusal(InputRefusal::None);
        field.SetText(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
        EXPECT_EQ(field.refusal(), c.why) << c.typed;
    }
    // The window's font decides: without a glyph for 戏 it is refused too.
    Font::SetCoverage([](uint32_t cp) { return cp != U'戏'; });
    field.SetText("游戏");
    EXPECT_EQ(field.text(), "游");
    // The coverage is shared by all fields and would go on refusing this character in later tests.
    Font::SetCoverage({});
}

// Works on objects outside any scene, so no frame runs and the test calls Apply itself after each
// change to the content.
TEST(ScrollViewArea, ScrollsWithinItsContentAndFollowsTheEndUntilScrolledAway) {
    GameObject view("View", {0, 0, 100, 100});
    auto* scroll = view.AddComponent<ScrollView>();
    GameObject* content = view.CreateChild("Content", {0, 0, 90, 100});
    scroll->content = content;
    scroll->followEnd = true;
    // The content is exactly as tall as the view, which leaves nothing to scroll.
    EXPECT_EQ(scroll->MaxScroll(), 0);
    GameObject* cell = content->CreateChild("Cell", {0, 0, 90, 250});  // the lowest child sets the height
    // The content's own height still says 100; the child reaching down to 250 is what counts, and
    // 250 less the view's 100 gives the scroll of 150.
    scroll->Apply();
    EXPECT_EQ(scroll->ContentHeight(), 250);
    EXPECT_EQ(scroll->scrollY(), 150);  // following: at the end
    EXPECT_EQ(content->rect.y, -150);
    // Takes the view from 150 to 90. Being away from the end is what switches the following off,
    // so the taller content below does not pull the view along.
    scroll->ScrollBy(-60);
    EXPECT_FALSE(scroll->atEnd());
    cell->rect.h = 400;  // more content while the player reads above: the view stays
    scroll->Apply();
    EXPECT_EQ(scroll->scrollY(), 90);
    scroll->ScrollTo(1e6f);  // clamped; at the end it follows again
    EXPECT_EQ(scroll->scrollY(), 300);
    // Following has resumed, so the view goes to the new end at 500 - 100 = 400.
    cell->rect.h = 500;
    scroll->Apply();
    EXPECT_EQ(scroll->scrollY(), 400);
    scroll->ScrollTo(-5);
    EXPECT_EQ(scroll->scrollY(), 0);
}
// Names are matched without regard to case, some keys have two, and an unknown name gives None.
TEST(Keys, EveryKeyTheGameReadsHasAName) {
    const struct {
        const char* name;
        KeyCode key;
    } keys[] = {{"q", KeyCode::Q},           {"S", KeyCode::S},          {"esc", KeyCode::Escape},
                {"Escape", KeyCode::Escape}, {"enter", KeyCode::Return}, {"return", KeyCode::Return},
                {"space", KeyCode::Space},   {"F11", KeyCode::F11},      {"M", KeyCode::M},
                {"f12", KeyCode::None}};
    for (const auto& k : keys) EXPECT_EQ(Input::FromName(k.name), k.key) << k.name;
}

TEST(PlayerPreferences, AreKeptInTheirFileAndABrokenFileFallsBackToDefaults) {
    // The process id keeps two runs of the tests at the same time out of each other's file.
    const auto dir = std::filesystem::temp_directory_path() / ("solodev_prefs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "preferences.json";
    std::filesystem::remove(file);
    // Loading also settles where Save writes, as Save takes no path; a file that does not exist
    // yet is no error.
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetInt("window.width", 1280), 1280);  // first start
    Preferences::SetInt("window.width", 1600);
    Preferences::SetBool("window.fullScreen", true);
    ASSERT_TRUE(Preferences::Save());
    // Reads the file back, so the values checked next come from disk and not from what was just
    // set in memory.
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetInt("window.width", 1280), 1600);
    EXPECT_TRUE(Preferences::GetBool("window.fullScreen", false));
    EXPECT_EQ(Preferences::GetInt("window.fullScreen", 7), 7);  // a value of another kind counts as missing
    std::ofstream(file) << "{ not json";
    Preferences::Load(file);
    // The width of 1600 from before is gone too: a file that cannot be read leaves nothing behind
    // from the earlier load.
    EXPECT_EQ(Preferences::GetInt("window.width", 1280), 1280);
    EXPECT_TRUE(Preferences::Save());  // the broken file is replaced
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetInt("window.width", 1280), 1280);
    std::filesystem::remove_all(dir);
}
}  // namespace

namespace {
// A number that the asked type cannot hold gives the fallback and is not clamped. 3e9 is too large
// for an int but fine as a float, 2.5 is no whole number, and the smallest int is accepted
// although it is stored as a floating-point value. Text is not parsed, so "7" is no number.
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
    // Settings are shared by the process, so what this test stored is overwritten before it ends.
    Settings::Set("test", nullptr);
}
}  // namespace
