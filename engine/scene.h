// Scenes registered by name with a builder; the scene manager runs the frame.
//
// Frame order (SceneManager::Frame): time advances; components not yet started run Start; every component of
// an active object runs Update (tree order); routines whose wait is over resume; delayed calls that are due
// run; destroyed objects are freed; a requested scene change happens last.
//
// The components to start and to update are kept in lists that are made again only after the tree changed
// (an object activated or deactivated, created, given a component, copied or destroyed), so a frame costs
// what the components with per-frame work cost, not what the whole tree holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    GameObject* root() const { return root_.get(); }
    // Templates live outside the tree: never registered, awoken, updated or drawn; copied with Instantiate.
    GameObject* CreateTemplate(std::string templateName, Rect rect = {});
    // Whether the creation steps have run (components added after that are awoken at once).
    bool live() const { return live_; }

    // Every component of the tree in tree order (depth first, components in order).
    std::vector<Behaviour*> AllComponents() const;
    // Grows with every change of the tree (an object shown, hidden, created, moved, given a component or
    // destroyed): what looks at the tree once a frame need look again only when it grew.
    unsigned long long treeVersion() const { return treeVersion_; }
    // Real seconds until the first of its routines or delayed calls falls due at the present time scale (0 when one
    // waits for the next frame or a component has yet to start; infinity when none is waiting).
    double SecondsToNextDue() const;

private:
    friend class SceneManager;
    friend class Behaviour;
    friend class GameObject;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    friend void Destroy(GameObject* object);

    struct RoutineSlot {
        Behaviour* owner;
        Routine routine;
    };
    struct DelayedCall {
        Behaviour* owner;
        Countdown remaining;
        long long createdFrame;
        std::function<void()> action;
    };

    void Awaken(GameObject* object);  // Register then Awake every component below object
    void NoteTreeChange() { ++treeVersion_; }
    void RefreshFrameLists();
    static void StartOnce(Behaviour* component);
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunDelayedCalls();
    void FreeDestroyed();
    void ForgetOwner(Behaviour* owner);

    std::string name_;
    std::unique_ptr<GameObject> root_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<DelayedCall> delayed_;
    std::vector<GameObject*> pendingFree_;
    bool live_ = false;

    // What the frame steps run, in tree order, as of `listsVersion_` (see RefreshFrameLists).
    unsigned long long treeVersion_ = 1, listsVersion_ = 0;
    std::vector<Behaviour*> toStart_;   // components of active objects that have not started
    std::vector<Behaviour*> toUpdate_;  // components of active objects with per-frame work (or not known yet)
    std::vector<Behaviour*> running_;   // the list being run (a step may change the tree and so the lists)
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Requests a scene change; with a scene active it happens at the end of the next frame (or at
    // ApplyPendingLoad), never under a running handler. With no scene it happens at once.
    static void LoadScene(const std::string& name);
    static void ApplyPendingLoad();
    static std::string PendingLoad();
    static Scene* Active();
    // One frame of `unscaledSeconds`.
    static void Frame(float unscaledSeconds);
    // Real seconds until the next frame has something to do of its own: a routine's or a delayed call's wait over,
    // a scene change (see Scene::SecondsToNextDue). What the components' updates do each frame is not counted.
    static double SecondsToNextDue();
    // Destroys the active scene (at shutdown).
    static void Unload();

    // Work of a start that the first picture need not wait for (writing again the save just read). While a window
    // shows the frames (SetFramesOnScreen), it runs once the next frame is on screen (FrameOnScreen: drawn, or
    // skipped by a hidden window), and at the latest before the scene goes; without one, at once.
    static void RunAfterFrameOnScreen(std::function<void()> work);
    static void SetFramesOnScreen(bool on);  // turning it off runs the work waiting
    static void FrameOnScreen();

private:
    static void DoLoad(const std::string& name);
};
