// The language choice: one button per language of the packs, each named in its own language, the current one
// highlighted. A choice is remembered in the preferences, then the scene that shows the picker does what it
// needs to show the new language (builds itself again).
#pragma once

#include <functional>
#include <string>

#include "engine/layout.h"
#include "engine/object.h"
#include "engine/registry.h"

class LanguagePicker : public Script<LanguagePicker> {
public:
    SOLODEV_CLASS_NAME(LanguagePicker)
    // What choosing another language does in this scene (with the code chosen); nothing for the current one.
    std::function<void(const std::string& code)> onChoose;

    void Choose(const std::string& code);
};

// The buttons in a row filling `rect` under `parent` (an object "LanguagePicker"); a button's handler is
// "LanguagePicker.Choose(CODE)".
LanguagePicker* BuildLanguagePicker(GameObject* parent, Rect rect);
