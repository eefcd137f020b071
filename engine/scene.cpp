/*
 * Builds, runs and tears down scenes, at most one active at a time. Loading destroys the old
 * scene, lets the registered builder fill a new one, then registers, awakens and starts its
 * components. Frame then drives the scene through fixed steps and applies a requested change last,
 * when no step is on the stack. The steps share two habits: component lists are rebuilt only when
 * the tree version moved, and routines or delayed calls that are finished or lost their owner get
 * a null owner and are erased later.
 */
#include "engine/scene.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/time.h"

// The root takes its name from name_, since the parameter has already been moved from; this relies
// on name_ being declared before root_.
Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<GameObject>(name_)) {
    root_->scene_ = this;
}

Scene::~Scene() {
    // Routines first: their frames may refer to the components.
    routines_.clear();
    delayed_.clear();
}

// The scene owns the template. The returned pointer survives later growth of the list because each
// object sits in its own allocation.
GameObject* Scene::CreateTemplate(std::string templateName, Rect rect) {
    templates_.push_back(std::make_unique<GameObject>(std::move(templateName), rect));
    templates_.back()->scene_ = this;
    return templates_.back().get();
}

namespace {
// A destroyed object cuts off its whole subtree, and with activeOnly so does a hidden one. Parents
// come before their children, which gives the tree order the frame steps rely on.
void Collect(const GameObject* object, std::vector<Behaviour*>& out, bool activeOnly) {
    if (object->isDestroyed() || (activeOnly && !object->activeSelf())) return;
    for (auto& c : object->components())
        if (!c->isDestroyed()) out.push_back(c.get());
    for (auto& child : object->children()) Collect(child.get(), out, activeOnly);
}

// A std::exception thrown by one component's step is logged and ends there, so the components
// after it still run.
template <class Step>
void Guard(const Behaviour* b, const char* step, Step&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(b->ClassName() + "." + step + " failed: " + e.what());
    }
}
}  // namespace

std::vector<Behaviour*> Scene::AllComponents() const {
    std::vector<Behaviour*> out;
    Collect(root_.get(), out, false);
    return out;
}

// Works on a list taken up front, in two passes, so every listed component is registered before
// the first Awake. The flag is set before the call, so a nested Awaken cannot run the same Awake
// twice.
void Scene::Awaken(GameObject* object) {
    std::vector<Behaviour*> comps;
    Collect(object, comps, false);
    for (Behaviour* c : comps) c->Register();
    for (Behaviour* c : comps) {
        if (c->awoken_ || c->destroyed_) continue;
        c->awoken_ = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
}

// Marked as started before Start runs: a Start that throws is not tried again.
void Scene::StartOnce(Behaviour* c) {
    if (c->started_) return;
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
}

// The versions begin at 1 and 0, so the first call always builds the lists. A component that has
// not started and has updates goes into both; StartOnce keeps its Start from running twice.
void Scene::RefreshFrameLists() {
    if (listsVersion_ == treeVersion_) return;
    listsVersion_ = treeVersion_;
    std::vector<Behaviour*> active;
    Collect(root_.get(), active, true);
    toStart_.clear();
    toUpdate_.clear();
    for (Behaviour* c : active) {
        if (!c->started_) toStart_.push_back(c);
        if (c->updates_) toUpdate_.push_back(c);
    }
}

void Scene::RunStarts() {
    RefreshFrameLists();
    if (toStart_.empty()) return;
    // The swap leaves the previous contents of running_ in toStart_, hence the clear. An empty
    // toStart_ also tells SecondsToNextDue that no start is waiting.
    running_.swap(toStart_);
    toStart_.clear();
    for (Behaviour* c : running_)
        if (!c->destroyed_) StartOnce(c);
    running_.clear();
}

void Scene::RunUpdates() {
    RefreshFrameLists();
    const unsigned long long version = treeVersion_;
    // Runs over a copy, so toUpdate_ can be rebuilt or trimmed without disturbing the loop.
    running_.assign(toUpdate_.begin(), toUpdate_.end());
    bool idleFound = false;
    for (Behaviour* c : running_) {
        // Once an update changed the tree, what follows is looked at again (it may have been hidden or destroyed;
        // memory is freed only at the end of the frame).
        if (c->destroyed_ || (treeVersion_ != version && !c->gameObject()->activeInHierarchy())) continue;
        // Catches components that became active during RunStarts, so their Start still comes
        // before their first Update.
        StartOnce(c);
        Guard(c, "Update", [c] { c->Update(); });
        idleFound = idleFound || !c->updates_;
    }
    running_.clear();
    // Components whose updates_ went false leave the list here. If the tree changed meanwhile the
    // list is stale anyway, and the next refresh filters them out.
    if (idleFound && listsVersion_ == treeVersion_)
        std::erase_if(toUpdate_, [](const Behaviour* c) { return !c->updates_; });
}

void Scene::RunRoutines() {
    // Routines started while this runs are stepped from the next frame on (their first part already ran).
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // The slot has its own allocation, so this pointer holds even if the step starts a routine
        // and routines_ grows.
        RoutineSlot* slot = routines_[i].get();
        if (!slot->owner) continue;
        try {
            if (!slot->routine.Step(Time::deltaTime, Time::unscaledDeltaTime, Time::frameCount)) slot->owner = nullptr;
        } catch (const std::exception& e) {
            Debug::LogError(slot->owner->ClassName() + " routine failed: " + e.what());
            slot->owner = nullptr;
        }
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return s->owner == nullptr; });
}

// Due actions are moved out and run only after the list is cleaned, so an action may add delayed
// calls without upsetting the loop.
void Scene::RunDelayedCalls() {
    const size_t count = delayed_.size();
    std::vector<std::function<void()>> due;
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayed_[i];
        // A call never counts down in the frame that made it: one created in frame 10 with no wait
        // runs in frame 11.
        if (!call.owner || call.createdFrame >= Time::frameCount) continue;
        if (call.remaining.Advance(Time::deltaTime)) {
            due.push_back(std::move(call.action));
            call.owner = nullptr;
        }
    }
    std::erase_if(delayed_, [](const DelayedCall& c) { return c.owner == nullptr; });
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("delayed call failed: ") + e.what());
        }
    }
}

// Only marks the entries. Erasing here would shift the vectors under a routine step or loop that
// is still using them.
void Scene::ForgetOwner(Behaviour* owner) {
    for (auto& slot : routines_)
        if (slot->owner == owner) slot->owner = nullptr;
    for (auto& call : delayed_)
        if (call.owner == owner) call.owner = nullptr;
}

void Scene::FreeDestroyed() {
    // Taken out first, so objects queued while these are being freed wait for the next call. An
    // object without a parent is looked for among the templates.
    auto pending = std::move(pendingFree_);
    pendingFree_.clear();
    for (GameObject* object : pending) {
        if (GameObject* parent = object->parent_) {
            std::erase_if(parent->children_,
                          [object](const std::unique_ptr<GameObject>& c) { return c.get() == object; });
        } else {
            std::erase_if(templates_, [object](const std::unique_ptr<GameObject>& t) { return t.get() == object; });
        }
    }
}

namespace {
struct ManagerState {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active;
    std::string pending;
    bool framesOnScreen = false;
    std::vector<std::function<void()>> afterFrameOnScreen;
};
// Created on first use, so scenes can be registered during static initialization.
ManagerState& Manager() {
    static ManagerState m;
    return m;
}

// The work waiting for a frame on screen, in the order it came (work may add more).
void RunWorkAfterFrame() {
    auto& m = Manager();
    // Each batch is moved out before it runs, because a step may append to the list; the loop goes
    // on until nothing was added.
    while (!m.afterFrameOnScreen.empty()) {
        std::vector<std::function<void()>> work = std::move(m.afterFrameOnScreen);
        m.afterFrameOnScreen.clear();
        for (auto& step : work) step();
    }
}

void DestroyScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    RunWorkAfterFrame();  // it belongs to the scene going
    // The scene is still the active one while its root is destroyed; only then is it released.
    Destroy(scene->root());
    scene.reset();
}

}  // namespace

void SceneManager::DoLoad(const std::string& name) {
    auto& m = Manager();
    auto it = m.builders.find(name);
    // Checked before the teardown, so an unknown name leaves the present scene running.
    if (it == m.builders.end()) {
        Debug::LogError("no scene named " + name);
        return;
    }
    DestroyScene(m.active);
    m.active = std::make_unique<Scene>(name);
    it->second(*m.active);
    // Everything registers before the first creation step runs, then creation steps, then start steps.
    m.active->live_ = true;
    m.active->Awaken(m.active->root());
    m.active->RunStarts();
}

void SceneManager::Register(const std::string& name, Builder builder) { Manager().builders[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return Manager().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    auto& m = Manager();
    // Never tear down the scene under a running handler: with a scene up, the change waits for the frame end.
    if (m.active) {
        // A later request replaces an earlier one, and the name is looked up only when the change
        // is applied.
        m.pending = name;
    } else {
        DoLoad(name);
    }
}

void SceneManager::ApplyPendingLoad() {
    auto& m = Manager();
    if (m.pending.empty()) return;
    // Cleared before loading, so a change requested by the new scene's builder or first steps is
    // kept for the next frame end.
    std::string next = std::move(m.pending);
    m.pending.clear();
    DoLoad(next);
}

Scene* SceneManager::Active() { return Manager().active.get(); }
std::string SceneManager::PendingLoad() { return Manager().pending; }

void SceneManager::Frame(float unscaledSeconds) {
    auto& m = Manager();
    Time::Advance(unscaledSeconds);
    Input::BeginFrame();
    if (Scene* s = m.active.get()) {
        s->RunStarts();
        s->RunUpdates();
        s->RunRoutines();
        s->RunDelayedCalls();
        s->FreeDestroyed();
    }
    ApplyPendingLoad();
}

double Scene::SecondsToNextDue() const {
    if (!toStart_.empty() || listsVersion_ != treeVersion_) return 0;
    double due = std::numeric_limits<double>::infinity();
    for (const auto& slot : routines_)
        if (slot->owner) due = std::min(due, slot->routine.SecondsToResume());
    // Delayed calls run on scaled time: 3 seconds left at scale 2 is about 1.5 real seconds. At
    // scale 0 they never fall due and are left out.
    const double scale = Time::paused ? 0.0 : Time::timeScale;
    for (const DelayedCall& call : delayed_)
        if (call.owner && scale > 0) due = std::min(due, call.remaining.left() / scale);
    return due;
}

double SceneManager::SecondsToNextDue() {
    auto& m = Manager();
    if (!m.pending.empty()) return 0;
    return m.active ? m.active->SecondsToNextDue() : std::numeric_limits<double>::infinity();
}

void SceneManager::RunAfterFrameOnScreen(std::function<void()> work) {
    auto& m = Manager();
    if (!m.framesOnScreen) return work();
    m.afterFrameOnScreen.push_back(std::move(work));
}

void SceneManager::SetFramesOnScreen(bool on) {
    // Switched off first, so work that the waiting steps add runs at once instead of queueing.
    Manager().framesOnScreen = on;
    if (!on) RunWorkAfterFrame();
}

void SceneManager::FrameOnScreen() { RunWorkAfterFrame(); }

void SceneManager::Unload() {
    auto& m = Manager();
    DestroyScene(m.active);
    // Cleared last, which also drops a change requested while the root was being destroyed.
    m.pending.clear();
}
