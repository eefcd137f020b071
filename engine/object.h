// The object tree: GameObjects with a rectangle, a scale, children and components (Behaviours).
//
// Lifecycle of a Behaviour: Register (the registry slot, before any creation step), Awake (creation step),
// Start (once, before its first Update), Update (every frame while its object is active in the hierarchy),
// OnDestroy. Every component of a scene is registered and awoken when the scene loads, whether its object is
// active or not, so controllers on hidden panels are found by the others.
//
// A component whose class does not override Update is called once and then left out of the frames: the base
// Update notes that there is nothing to run (an override must therefore not call Behaviour::Update).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/color.h"
#include "engine/routine.h"

class GameObject;
class Behaviour;
class Scene;

// Maps the objects and components of a template to those of its copy, so references inside the copy can be
// pointed at the copy (event bindings, toggle groups, widget references of a cell).
class CloneMap {
public:
    void Add(const void* from, void* to) { map_[from] = to; }
    template <class T>
    void Remap(T*& ptr) const {
        if (!ptr) return;
        auto it = map_.find(ptr);
        if (it != map_.end()) ptr = static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

class Behaviour {
public:
    Behaviour() = default;
    // Copies carry the configured fields only; runtime state (owner, started flag, routines) starts fresh.
    Behaviour(const Behaviour&) {}
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    GameObject* gameObject() const { return owner_; }
    bool isDestroyed() const { return destroyed_; }
    // Name of the class as the inspector shows it (used by `tree` and handler names).
    virtual std::string ClassName() const { return "Behaviour"; }

    // Lifecycle steps; the engine calls them.
    virtual void Register() {}
    virtual void Unregister() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDestroy() {}

    // Deep copy support for Instantiate.
    virtual std::unique_ptr<Behaviour> Clone() const = 0;
    virtual void RemapReferences(const CloneMap&) {}

    // Routines run as long as this component lives. The routine runs at once up to its first wait.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    // Run `action` after `seconds` of scaled time (a delayed call); cancelled when this component is destroyed.
    void Invoke(std::function<void()> action, float seconds);

private:
    friend class GameObject;
    friend class Scene;
    friend void Destroy(GameObject* object);
    GameObject* owner_ = nullptr;
    bool started_ = false;
    bool awoken_ = false;
    bool destroyed_ = false;
    bool updates_ = true;  // false once the base Update ran: the class has no per-frame work
};

// Base of every component: gives it copying for templates and its class name.
template <class T>
class Script : public Behaviour {
public:
    // Controllers that own resources (not copyable) cannot be part of a template; their copy is left out.
    std::unique_ptr<Behaviour> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(*this));
        else
            return nullptr;
    }
};

// The component as a T, or nullptr. A class that nothing derives from (`final`, as the widgets are) is told by
// its exact type, which costs far less than a cast: the front end asks this of every component in every frame.
template <class T>
T* As(Behaviour* component) {
    if constexpr (std::is_final_v<T>)
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}
template <class T>
const T* As(const Behaviour* component) {
    return As<T>(const_cast<Behaviour*>(component));
}

#define SOLODEV_CLASS_NAME(Name) \
    std::string ClassName() const override { return #Name; }

class GameObject {
public:
    explicit GameObject(std::string name, Rect rect = {});
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Rect rect;                  // reference pixels, relative to the parent's top-left corner
    Vec3 localScale{1, 1, 1};   // scale about the rectangle's centre, applies to the children too
    bool clipChildren = false;  // children are drawn and hit only inside this rectangle

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    // Creates a child at the end of the children (drawn over its earlier siblings).
    GameObject* CreateChild(std::string childName, Rect childRect = {});
    // Moves this object to the end of its parent's children, so it is drawn over its siblings (and found first
    // by what looks for the topmost object).
    void SetAsLastSibling();
    // A direct child by name, or nullptr.
    GameObject* FindChild(std::string_view childName) const;
    // A descendant by `/`-separated path of names, relative to this object.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, this object excluded) with the name.
    GameObject* FindDeep(std::string_view childName) const;
    // Path of names from the scene root.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    void Attach(std::unique_ptr<Behaviour> component);

private:
    friend class Scene;
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    friend void Destroy(GameObject* object);
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map,
                                                 std::vector<Behaviour*>& newComponents);
    void AssignScene(Scene* scene);
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool destroyed_ = false;
};

// A working deep copy of `original` (children, components, event bindings inside it pointing at the copy),
// created as the last child of `parent`. In a running scene its components are registered and awoken at once.
GameObject* Instantiate(const GameObject& original, GameObject* parent);
// Removes an object and everything in it: OnDestroy runs now, registry slots empty now, memory is freed at the
// end of the frame.
void Destroy(GameObject* object);
