// The scale-in and scale-out of a panel: the panel's scale follows a curve over time 0..1, advanced by
// `animationSpeed` per second of real (unscaled) time, so a panel opened while the game stands still (the
// player's pause, a dialog that stops the clock) still grows to its full size. Components that carry a
// transition hold one of these and start its routines with StartCoroutine(transition.ShowPanel(panel)).
#pragma once

#include <string>

#include "engine/curve.h"
#include "engine/object.h"
#include "engine/routine.h"

struct PanelTransition {
    // The routine stops at the last curve time not above 1, which at a low frame rate can fall short of 1:
    // the default curves reach their end value early and hold it, so a panel always ends fully shown (hidden).
    AnimationCurve showCurve = AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.06f, 0, 0}, {0.85f, 1, 0, 0}, {1, 1, 0, 0}});
    AnimationCurve hideCurve = AnimationCurve({{0, 1, 0, 0}, {0.8f, 0, 0, 0}, {1, 0, 0, 0}});
    float animationSpeed = 4.0f;

    // Reads "<key>.showCurve", "<key>.hideCurve" and "<key>.animationSpeed" from the settings; the values above
    // stay for whatever is missing.
    void LoadSettings(const std::string& key);

    Routine ShowPanel(GameObject* gameObject) const;
    Routine HidePanel(GameObject* gameObject) const;
};
