// The keyboard of both scenes. Esc presses the way out of the topmost dialog on screen; with no dialog, or when
// the topmost one has no way out, it does what the scene says (the game scene opens its menu). Enter presses
// the main action of the topmost dialog when that dialog holds a text field. Space does what the scene says
// (the game scene pauses and resumes). F11 switches full screen, M mutes and unmutes.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/widgets.h"

// A dialog the keyboard knows, on the dialog's panel: it counts while the panel is shown. ui::MakeModal and
// ui::MakeSplitModal add one; ui::CloseButton makes itself the way out; see ui_kit.h for the others.
class Dialog : public ListedScript<Dialog> {
public:
    SOLODEV_CLASS_NAME(Dialog)
    Button* wayOut = nullptr;      // Esc: close or cancel; none where the player must decide
    Button* mainAction = nullptr;  // Enter, when the dialog holds a text field

    bool isOpen() const;
    bool holdsTextField() const;
    // Whether any dialog of the running scene is open.
    static bool AnyOpen();
    void RemapReferences(const CloneMap& map) override {
        map.Remap(wayOut);
        map.Remap(mainAction);
    }
};

class KeyboardShortcuts : public Script<KeyboardShortcuts> {
public:
    SOLODEV_CLASS_NAME(KeyboardShortcuts)
    std::function<void()> onEscape;  // Esc that no dialog takes
    std::function<void()> onSpace;

    void Update() override;
    // The dialog shown over every other one, or nullptr.
    static Dialog* TopDialog(const GameObject& root);
};
