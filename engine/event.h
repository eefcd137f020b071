// Events of widgets. Each binding carries the name of its handler ("Class.method") so the tree shows the
// wiring and the headless runner can find a control by what it does. Bindings to a component follow it into
// a copy made by Instantiate.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

template <class... Args>
class Event {
public:
    struct Binding {
        std::string handler;
        Behaviour* target = nullptr;  // nullptr: a free function
        std::function<void(Behaviour*, Args...)> call;
    };

    // Bind a method of a component; a method without parameters may be bound to an event with arguments.
    template <class T>
    void Add(T* target, std::string handler, void (T::*method)(Args...)) {
        bindings_.push_back(
            {std::move(handler), target, [method](Behaviour* b, Args... a) { (static_cast<T*>(b)->*method)(a...); }});
    }
    template <class T>
    void Add(T* target, std::string handler, void (T::*method)()) requires(sizeof...(Args) > 0) {
        bindings_.push_back(
            {std::move(handler), target, [method](Behaviour* b, Args...) { (static_cast<T*>(b)->*method)(); }});
    }
    // Bind a lambda acting for a component (for handlers with fixed arguments, e.g. Save(0)).
    void Add(Behaviour* target, std::string handler, std::function<void(Args...)> fn) {
        bindings_.push_back({std::move(handler), target, [fn = std::move(fn)](Behaviour*, Args... a) { fn(a...); }});
    }

    void Invoke(Args... args) const {
        auto snapshot = bindings_;  // a handler may rewire the event
        for (auto& b : snapshot) {
            if (b.target && b.target->isDestroyed()) continue;
            b.call(b.target, args...);
        }
    }
    void Clear() { bindings_.clear(); }
    const std::vector<Binding>& bindings() const { return bindings_; }
    bool BoundTo(const std::string& handler) const {
        for (auto& b : bindings_)
            if (b.handler == handler) return true;
        return false;
    }
    void Remap(const CloneMap& map) {
        for (auto& b : bindings_) map.Remap(b.target);
    }

private:
    std::vector<Binding> bindings_;
};
