// Where objects are on the reference screen, and which object a pointer at a point reaches.
#pragma once

#include "engine/color.h"
#include "engine/object.h"

// Where a node's local space lies on the reference screen: screen = offset + scale * local.
struct ScreenTransform {
    float ox = 0, oy = 0, sx = 1, sy = 1;
    Rect RectOf(const GameObject* object) const { return {ox, oy, object->rect.w * sx, object->rect.h * sy}; }
};
// The transform of `child` given its parent's (the child's rectangle, scaled about its centre).
ScreenTransform ChildTransform(const ScreenTransform& parent, const GameObject* child);
Rect Intersect(const Rect& a, const Rect& b);

// The object's rectangle on the reference screen, with the scales of it and its parents applied.
Rect WorldRect(const GameObject* object);
// The visible clip of the object (intersection of its clipping ancestors), or the whole screen.
Rect WorldClip(const GameObject* object);
// The topmost active object under the point that takes pointer input (a raycast-target image or any
// interactable-kind widget), in draw order: children over parents, later siblings over earlier ones.
GameObject* HitTest(GameObject* root, float x, float y);
// The object under the point that would receive a click: the hit object or its nearest ancestor with a
// button, toggle, slider or input field. nullptr when a non-interactive image blocks the point.
GameObject* ClickTarget(GameObject* root, float x, float y);
// The control a tap at the point that lands on no control reaches: the nearest interactable control whose
// visible rectangle lies within `radius` of it, drawn over what the point lands on (so never one below the panel or
// the backdrop tapped) and its own at its point nearest the tap (not covered there). nullptr when there is none.
GameObject* ClickTargetNear(GameObject* root, float x, float y, float radius);
