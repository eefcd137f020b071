/*
 * Builds, searches, copies and tears down the object tree, and ties components to their scene.
 * Each object owns its children and components, while parent, owner and scene are plain back
 * pointers. Changes to the tree or to an active flag are reported through NoteTreeChange.
 * Instantiate copies a whole subtree before it joins the parent, and Destroy only marks objects
 * and queues them, so their memory outlives the call.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

Behaviour::~Behaviour() = default;

void Behaviour::Update() { updates_ = false; }

void Behaviour::StartCoroutine(Routine routine) {
    Scene* scene = owner_ ? owner_->scene() : nullptr;
    if (!scene || destroyed_) {
        Debug::LogWarning("StartCoroutine on a component outside a scene: " + ClassName());
        return;
    }
    // The slot is stored before the routine begins and sits on the heap, so a routine that starts
    // another one at once may grow routines_ without moving this slot.
    auto slot = std::make_unique<Scene::RoutineSlot>(Scene::RoutineSlot{this, std::move(routine)});
    Scene::RoutineSlot* raw = slot.get();
    scene->routines_.push_back(std::move(slot));
    try {
        raw->routine.Begin(Time::frameCount);
    } catch (const std::exception& e) {
        Debug::LogError(ClassName() + " routine failed: " + e.what());
    }
}

void Behaviour::StopAllCoroutines() {
    if (owner_ && owner_->scene())
        for (auto& slot : owner_->scene()->routines_)
            if (slot->owner == this) slot->owner = nullptr;
}

void Behaviour::Invoke(std::function<void()> action, float seconds) {
    Scene* scene = owner_ ? owner_->scene() : nullptr;
    // Unlike StartCoroutine, a call that cannot be scheduled is dropped without a warning.
    if (!scene || destroyed_) return;
    scene->delayed_.push_back({this, Countdown(seconds), Time::frameCount, std::move(action)});
}

GameObject::GameObject(std::string n, Rect r) : name(std::move(n)), rect(r) {}
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (scene_) scene_->NoteTreeChange();
}

// One inactive or destroyed ancestor is enough for false, whatever this object's own flag says.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

GameObject* GameObject::CreateChild(std::string childName, Rect childRect) {
    auto child = std::make_unique<GameObject>(std::move(childName), childRect);
    child->parent_ = this;
    child->scene_ = scene_;
    children_.push_back(std::move(child));
    if (scene_) scene_->NoteTreeChange();
    return children_.back().get();
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    // Moves this object last and keeps the order of the others: for B in A B C D the result is A C
    // D B.
    std::rotate(it, it + 1, siblings.end());
    if (scene_) scene_->NoteTreeChange();  // the frame lists follow the tree's order
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (auto& c : children_)
        if (!c->destroyed_ && c->name == childName) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "a//b" and "a/b/" both reach b under a, and an empty path gives this
// object itself. A part that matches no live child ends the walk with nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) current = current->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == childName) return c.get();
        if (auto* found = c->FindDeep(childName)) return found;
    }
    return nullptr;
}

// An object without a parent contributes nothing, so Play in Menu under the root gives
// "Menu/Play", which Find on the root can resolve while sibling names are unique.
std::string GameObject::Path() const {
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name : up + "/" + name;
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    component->owner_ = this;
    Behaviour* raw = component.get();
    components_.push_back(std::move(component));
    if (scene_) scene_->NoteTreeChange();
    // Inside a running scene, a new component is registered and awoken at once.
    const GameObject* top = this;
    while (top->parent_) top = top->parent_;
    // Having a scene is not enough: in a tree whose top is not the scene's root, the component is
    // attached but not awoken.
    if (scene_ && scene_->live() && top == scene_->root()) {
        raw->Register();
        raw->awoken_ = true;
        raw->Awake();
    }
}

// Copies the live part of the subtree and records each old and new pair in the map. The components
// still hold the template's pointers afterwards, and the copy has no scene yet; Instantiate
// settles both.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map,
                                                  std::vector<Behaviour*>& newComponents) {
    auto copy = std::make_unique<GameObject>(original.name, original.rect);
    copy->localScale = original.localScale;
    copy->clipChildren = original.clipChildren;
    copy->active_ = original.active_;
    map.Add(&original, copy.get());
    for (auto& comp : original.components_) {
        if (comp->destroyed_) continue;
        auto c = comp->Clone();
        if (!c) continue;
        c->owner_ = copy.get();
        map.Add(comp.get(), c.get());
        newComponents.push_back(c.get());
        copy->components_.push_back(std::move(c));
    }
    for (auto& child : original.children_) {
        if (child->destroyed_) continue;
        auto c = CloneTree(*child, map, newComponents);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

void GameObject::AssignScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->AssignScene(scene);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Behaviour*> newComponents;
    auto copy = GameObject::CloneTree(original, map, newComponents);
    // Remapping waits until the whole tree is copied, because a component may refer to an object
    // cloned after it, such as a later sibling. Pointers absent from the map are left as they were
    // by CloneMap::Remap.
    for (Behaviour* c : newComponents) c->RemapReferences(map);
    copy->parent_ = parent;
    GameObject* raw = copy.get();
    parent->children_.push_back(std::move(copy));
    // The scene must be set throughout the copy before Awaken, since StartCoroutine and Invoke
    // refuse a component whose object has none.
    raw->AssignScene(parent->scene_);
    Scene* scene = parent->scene_;
    if (scene) scene->NoteTreeChange();
    const GameObject* top = parent;
    while (top->parent_) top = top->parent_;
    if (scene && scene->live() && top == scene->root()) scene->Awaken(raw);
    return raw;
}

// A null or already destroyed object is ignored, so repeated calls are harmless. Children go
// first, while this object's own flag is still clear, so in a scene they enter pendingFree_ ahead
// of it.
void Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    for (auto& child : object->children_) Destroy(child.get());
    for (auto& comp : object->components_) {
        if (comp->destroyed_) continue;
        // Set before OnDestroy, so a routine or delayed call requested from there is refused.
        comp->destroyed_ = true;
        comp->Unregister();
        comp->OnDestroy();
        if (object->scene_) object->scene_->ForgetOwner(comp.get());
    }
    object->destroyed_ = true;
    if (object->scene_) object->scene_->NoteTreeChange();
    // Free it with its parent's list at the end of the frame; a top-level destroy records itself.
    if (object->scene_ && (!object->parent_ || !object->parent_->destroyed_))
        object->scene_->pendingFree_.push_back(object);
}
