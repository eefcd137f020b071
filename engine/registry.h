// The controller registry: a class deriving from Singleton<T> or StaticScript<T> has one slot, T::Instance(),
// filled by its first object (at registration, before any creation step) and emptied when that object is
// destroyed. A second object stays alive but unregistered. The two bases behave the same; the game uses both
// names for its classes.
#pragma once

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
