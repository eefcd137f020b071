// Debug controls, in the scene only with --debug: keyboard keys that give money, experience and an item or
// save at once, and a button that plays a rewarded video and counts the rewards.
#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/widgets.h"

// Q: a log message, 1 money, 10 experience and a coffee; S: save (unless a development run is going on).
class Tester : public Script<Tester> {
public:
    SOLODEV_CLASS_NAME(Tester)
    void Update() override;
};

// The video test: each completed video adds one to the count shown next to the button.
class Test : public Script<Test> {
public:
    SOLODEV_CLASS_NAME(Test)
    Button* btn = nullptr;
    Text* countTxt = nullptr;
    Test() = default;
    Test(const Test&) = delete;  // one per scene, never part of a template
    void Start() override;
    void Update() override;
    void Click();

private:
    int count = 0;
    // The gateway keeps its queue across scenes: a reward arriving after this button is gone finds nothing.
    std::shared_ptr<Test*> self = std::make_shared<Test*>(this);
};
