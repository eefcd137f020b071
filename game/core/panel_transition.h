// The scale-in and scale-out of a panel: the panel's scale follows a curve over time 0..1, advanced by
// `animationSpeed` per second of scaled time. Components that carry a transition hold one of these and start
// its routines with StartCoroutine(transition.ShowPanel(panel)).
#pragma once

#include <string>

#include "engine/curve.h"
#include "engine/object.h"
#include "engine/routine.h"

struct PanelTransition {
    AnimationCurve showCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve hideCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
    float animationSpeed = 4.0f;

    // Reads "<key>.showCurve", "<key>.hideCurve" and "<key>.animationSpeed" from the settings; the values above
    // stay for whatever is missing.
    void LoadSettings(const std::string& key);

    Routine ShowPanel(GameObject* gameObject) const;
    Routine HidePanel(GameObject* gameObject) const;
};
