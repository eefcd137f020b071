// The layers of the two scenes that every feature builds its widgets into.
#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/widgets.h"

// Game scene, 1280x720 reference pixels. Draw order: room, top bar, message log, bottom bar, night overlay,
// panels, notices. Controllers without widgets live under `controllers`.
struct GameSceneLayers {
    Scene& scene;
    GameObject* room;         // 880x520 at (16, 76); floor from y 376; desk top at y 300, x 330..750
    GameObject* topBar;       // 1280x64
    GameObject* messageLog;   // 356x520 at (908, 76)
    GameObject* bottomBar;    // 1280x110 at (0, 610)
    GameObject* overlay;      // full screen, clicks pass through
    GameObject* panels;       // modal panels, full screen
    GameObject* notices;      // short notices over everything
    GameObject* controllers;  // objects that only hold controllers

    // A large button at the next free place of the bottom bar (left to right in the order they are added), with
    // what it opens as its tooltip.
    Button* AddBottomButton(const std::string& name, const std::string& iconPath, const std::string& label,
                            const std::string& tooltip = "");
    // An area of the top bar reserved for a feature: "stamina" (x 900..1110) or "speed" (x 1120..1270).
    GameObject* TopBarSlot(const std::string& slot);
    // The right end of the bottom bar (x 1000..1280): the menu button, and the video test with --debug.
    GameObject* BottomBarCorner();
};

// Menu scene: the menu panel, the full-screen layer above it (login screen and its panels) and the dialogs
// over everything.
struct MenuSceneLayers {
    Scene& scene;
    GameObject* menu;     // the centred menu card; buttons are added as rows
    GameObject* overlay;  // full screen over the menu
    GameObject* dialogs;  // full screen over the overlay
    GameObject* controllers;

    // A full-width button as the next row of the menu card.
    Button* AddMenuButton(const std::string& name, const std::string& label, bool primary = false);
};
