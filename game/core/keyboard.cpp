/*
 * Turns key presses into clicks on the topmost dialog's buttons or into the scene's callbacks. For
 * Esc and Enter, Update walks the scene tree in draw order to find that dialog, then clicks the
 * button the dialog names for the key.
 */
#include "game/core/keyboard.h"

#include <algorithm>

#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/sound_settings.h"

namespace {
bool HoldsActiveInput(const GameObject* o) {
    // A hidden object hides its whole subtree, so a text field on a closed page of the dialog does
    // not count.
    if (!o->activeSelf()) return false;
    if (o->GetComponent<InputField>()) return true;
    for (auto& child : o->children())
        if (HoldsActiveInput(child.get())) return true;
    return false;
}

// Depth first in draw order: the last open dialog met is drawn over the others.
void FindTop(const GameObject& o, Dialog** top) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (auto* d = o.GetComponent<Dialog>()) *top = d;
    for (auto& child : o.children()) FindTop(*child, top);
}
}  // namespace

bool Dialog::AnyOpen() {
    return std::any_of(All().begin(), All().end(), [](const Dialog* d) { return d->isOpen(); });
}

// The whole parent chain is checked, so a panel under a hidden root counts as closed even if its
// own flag is on.
bool Dialog::isOpen() const { return gameObject() && gameObject()->activeInHierarchy(); }
bool Dialog::holdsTextField() const { return gameObject() && HoldsActiveInput(gameObject()); }

Dialog* KeyboardShortcuts::TopDialog(const GameObject& root) {
    Dialog* top = nullptr;
    FindTop(root, &top);
    return top;
}

void KeyboardShortcuts::Update() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Dialog* top = TopDialog(*scene->root());
        if (top && top->wayOut)
            top->wayOut->Click();
        else if (onEscape)
            onEscape();
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Looked up afresh, because an Esc handled just above in the same frame may have closed or
        // opened a dialog.
        Dialog* top = TopDialog(*scene->root());
        if (top && top->mainAction && top->holdsTextField()) top->mainAction->Click();
    }
    if (Input::GetKeyDown(KeyCode::Space) && onSpace) onSpace();
    if (Input::GetKeyDown(KeyCode::F11)) Screen::SetFullScreen(!Screen::fullScreen());
    if (Input::GetKeyDown(KeyCode::M)) SoundSettings::ToggleMute();
}
