/*
 * Works out where objects lie on the screen and which of them a pointer reaches. Transforms are
 * composed from the root down through ChildTransform, and clipping rectangles shrink along the
 * same path. Hit searches from the front to the back, while EachInDrawOrder goes the other way.
 * ClickTarget climbs from the object hit to the control around it, and ClickTargetNear uses it to
 * confirm each candidate.
 */
#include "engine/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets.h"

ScreenTransform ChildTransform(const ScreenTransform& parent, const GameObject* object) {
    // The object's rectangle in the parent's space, scaled about its centre.
    const Rect& r = object->rect;
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    // With x 10, width 20 and scale 2 the centre is 20 and the left edge moves to 20 - 10 * 2 = 0,
    // so the centre stays in place.
    ScreenTransform local{cx - r.w / 2 * object->localScale.x, cy - r.h / 2 * object->localScale.y,
                          object->localScale.x, object->localScale.y};
    return {parent.ox + parent.sx * local.ox, parent.oy + parent.sy * local.oy, parent.sx * local.sx,
            parent.sy * local.sy};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, never a negative one: spans 0..10 and
    // 15..20 give 10 - 15, raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {
ScreenTransform TransformOf(const GameObject* object) {
    if (!object->parent()) return {};
    return ChildTransform(TransformOf(object->parent()), object);
}

bool IsControl(const GameObject* o) {
    return o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<Slider>() ||
           o->GetComponent<InputField>();
}

bool TakesPointer(const GameObject* o) {
    // An image that takes the pointer counts even without being a control, so a plain panel
    // shields what lies beneath it.
    if (auto* img = o->GetComponent<Image>(); img && img->raycastTarget) return true;
    return IsControl(o);
}

// Every active object below `object` in draw order (a parent before its children, earlier siblings before later
// ones) with the part of its rectangle its clipping ancestors leave visible.
template <class Visit>
void EachInDrawOrder(GameObject* object, const ScreenTransform& parentT, Rect clip, const Visit& visit) {
    for (auto& child : object->children()) {
        // Leaves out the whole subtree, since the walk does not go below a skipped child.
        if (!child->activeSelf() || child->isDestroyed()) continue;
        const ScreenTransform t = ChildTransform(parentT, child.get());
        const Rect world = t.RectOf(child.get());
        visit(child.get(), Intersect(world, clip));
        EachInDrawOrder(child.get(), t, child->clipChildren ? Intersect(clip, world) : clip, visit);
    }
}

GameObject* Hit(GameObject* object, const ScreenTransform& parentT, Rect clip, float x, float y) {
    if (!object->activeSelf() || object->isDestroyed()) return nullptr;
    const ScreenTransform t = object->parent() ? ChildTransform(parentT, object) : ScreenTransform{};
    const Rect world = t.RectOf(object);
    // `clip` is a copy, so the narrowing reaches the descendants but not the siblings. Without
    // clipChildren, a child can be hit outside its parent's rectangle.
    if (object->clipChildren && object->parent()) clip = Intersect(clip, world);
    const auto& kids = object->children();
    // Children are drawn over their parent and later siblings over earlier ones, so trying them in
    // reverse, before the object itself, finds the topmost first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* h = Hit(it->get(), t, clip, x, y)) return h;
    if (object->parent() && clip.Contains(x, y) && world.Contains(x, y) && TakesPointer(object)) return object;
    return nullptr;
}
}  // namespace

Rect WorldRect(const GameObject* object) { return TransformOf(object).RectOf(object); }

Rect WorldClip(const GameObject* object) {
    // Reaches a million units each way, which stands for no clipping.
    Rect clip{-1e6f, -1e6f, 2e6f, 2e6f};
    // Starts at the parent, because an object's own clipChildren cuts only what is below it, and
    // leaves out the root.
    for (const GameObject* o = object->parent(); o && o->parent(); o = o->parent())
        if (o->clipChildren) clip = Intersect(clip, WorldRect(o));
    return clip;
}

GameObject* HitTest(GameObject* root, float x, float y) { return Hit(root, {}, Rect{-1e6f, -1e6f, 2e6f, 2e6f}, x, y); }

GameObject* ClickTarget(GameObject* root, float x, float y) {
    for (GameObject* o = HitTest(root, x, y); o && o->parent(); o = o->parent())
        if (IsControl(o)) return o;
    return nullptr;
}

GameObject* ClickTargetNear(GameObject* root, float x, float y, float radius) {
    GameObject* under = HitTest(root, x, y);
    bool over = !under;  // the walk has passed what the point lands on: what follows is drawn over it
    GameObject* nearest = nullptr;
    float distance = radius;
    EachInDrawOrder(root, {}, Rect{-1e6f, -1e6f, 2e6f, 2e6f}, [&](GameObject* o, const Rect& visible) {
        if (o == under) over = true;
        // The size test also keeps the clamps below valid: at width 1 both bounds meet at x + 0.5,
        // and below that they would cross.
        if (!over || visible.w < 1 || visible.h < 1 || !IsControl(o) || !IsInteractable(o)) return;
        // The control's point nearest the tap, half a pixel inside (a rectangle holds its left and top edges only).
        const float nx = std::clamp(x, visible.x + 0.5f, visible.x + visible.w - 0.5f);
        const float ny = std::clamp(y, visible.y + 0.5f, visible.y + visible.h - 0.5f);
        const float d = std::hypot(nx - x, ny - y);
        // With a radius of 10, a tap at x 95 is 5.5 away from a control starting at 100 on the
        // same height, so it qualifies. On a tie the first one found stays. ClickTarget rules out
        // a control covered at that very point.
        if (d > distance || (nearest && d == distance) || ClickTarget(root, nx, ny) != o) return;
        nearest = o;
        distance = d;
    });
    return nearest;
}
