// The controller registry: a class deriving from Singleton<T> or StaticScript<T> has one slot, T::Instance(),
// filled by its first object (at registration, before any creation step) and emptied when that object is
// destroyed. A second object stays alive but unregistered. The two bases behave the same; the game uses both
// names for its classes.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/object.h"

template <class T>
class RegisteredScript : public Script<T> {
public:
    static T* Instance() { return slot_; }

    void Register() override {
        if (!slot_) slot_ = static_cast<T*>(this);
    }
    void Unregister() override {
        if (slot_ == this) slot_ = nullptr;
    }
    ~RegisteredScript() override {
        if (slot_ == this) slot_ = nullptr;
    }

private:
    static inline T* slot_ = nullptr;
};

template <class T>
class Singleton : public RegisteredScript<T> {};

template <class T>
class StaticScript : public RegisteredScript<T> {};

// Every live component of a class T deriving from ListedScript<T>, in the order they registered: for a class whose
// objects the game asks about all at once (the open dialogs). A component joins at registration and leaves when
// it is destroyed.
template <class T>
class ListedScript : public Script<T> {
public:
    static const std::vector<T*>& All() { return list_; }

    void Register() override {
        T* self = static_cast<T*>(this);
        if (std::find(list_.begin(), list_.end(), self) == list_.end()) list_.push_back(self);
    }
    void Unregister() override {
        std::erase_if(list_, [this](T* listed) { return static_cast<ListedScript*>(listed) == this; });
    }
    ~ListedScript() override { Unregister(); }

private:
    static inline std::vector<T*> list_;
};
