/*
 * Draws the scene's widgets into an ImGui draw list, once per frame. Paint walks the tree from the
 * root, carrying each parent's transform and clip down to its children, and adds the tooltip at
 * the end so it lies on top. Text goes through a layout cache that lasts between frames: lines are
 * broken again only when the request for them changes. The walk also changes the scene, setting
 * the height of growing scroll content and applying scroll positions before the children are
 * drawn. Hover, press, focus and tooltip come from the input router, which should have them ready
 * for this frame.
 */
#include "app/window/painting.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/window/chart_drawing.h"
#include "app/window/scroll_bar.h"
#include "engine/resources.h"

namespace {
using text_layout::kLineFactor;
constexpr float kTooltipWidth = 320;  // the widest a tooltip grows (reference pixels)
}  // namespace

void Painter::Paint(ImDrawList* dl, GameObject* root) {
    // Gathered anew by each walk, in draw order, which InputRouter relies on to find the topmost
    // view.
    scrollViews_.clear();
    dl->PushClipRect(map_.ToScreen(0, 0), map_.ToScreen(ScreenMap::kWidth, ScreenMap::kHeight), true);
    DrawObject(dl, root, {}, Rect{0, 0, ScreenMap::kWidth, ScreenMap::kHeight});
    DrawTooltip(dl);
    dl->PopClipRect();
}

void Painter::FontsChanged() {
    layouts_.Clear();  // without a font file, advances come from ImGui's own font, which was made again
    // Forgetting the measured text makes DrawTooltip work out its width again with the new font.
    tooltipMeasured_.clear();
}

// The order makes the layers: the object's own components, its children, its scroll bar, then its
// feedback. An inactive or destroyed object hides everything below it.
void Painter::DrawObject(ImDrawList* dl, GameObject* o, const ScreenTransform& parentT, Rect clip) {
    if (!o->activeSelf() || o->isDestroyed()) return;
    // The root has no parent and starts from the default transform, whatever was passed in.
    const ScreenTransform t = o->parent() ? ChildTransform(parentT, o) : ScreenTransform{};
    const Rect r = t.RectOf(o);
    for (auto& c : o->components()) {
        if (c->isDestroyed()) continue;
        if (auto* img = As<Image>(c.get()))
            DrawImage(dl, img, r, t.sx);
        else if (auto* txt = As<Text>(c.get()))
            DrawText(dl, txt, *txt, r, txt->size, t.sx);
        else if (auto* s = As<Slider>(c.get()))
            DrawSlider(dl, s, r);
        else if (auto* f = As<InputField>(c.get()))
            DrawInput(dl, f, r);
        else if (auto* chart = As<Chart>(c.get()))
            DrawChartWidget(dl, chart, r, t.sx);
    }
    ScrollView* sv = o->GetComponent<ScrollView>();
    // The height is set first, so Apply and the scroll bar below work with the text as it is in
    // this frame. All of it comes before the children, or they would be drawn at the old scroll
    // position.
    if (sv && sv->content) {
        if (auto* text = sv->content->GetComponent<Text>(); text && text->fitHeight) FitHeight(sv->content, *text);
        sv->Apply();
        scrollViews_.push_back(sv);
    }
    // The root is left out because Paint has already clipped to the whole screen.
    const bool clips = o->clipChildren && o->parent();
    if (clips) {
        clip = Intersect(clip, r);
        dl->PushClipRect(map_.ToScreen(clip.x, clip.y), map_.ToScreen(clip.x + clip.w, clip.y + clip.h), true);
    }
    for (auto& child : o->children()) DrawObject(dl, child.get(), t, clip);
    if (sv) DrawScrollBar(dl, sv, r);
    if (clips) dl->PopClipRect();
    DrawFeedback(dl, o, r);
}

void Painter::DrawImage(ImDrawList* dl, const Image* img, const Rect& r, float zoom) {
    if (zoom <= 0) return;  // a panel closed down to nothing
    ImVec2 p0 = map_.ToScreen(r.x, r.y), p1 = map_.ToScreen(r.x + r.w, r.y + r.h);
    // A sprite without a width counts as none, and the image falls back to its plain colour.
    Sprite* sprite = img->sprite && img->sprite->width > 0 ? img->sprite : nullptr;
    textures_.FitPicture(*img, p0, p1);
    // Measured before the fill shortens the box, so the texture is asked for at the same size at
    // every fill amount.
    const ImVec2 full{p1.x - p0.x, p1.y - p0.y};
    const float rounding = img->rounding * map_.scale;
    ImVec2 uv1{1, 1};
    // The picture is cropped and not squeezed: a fill of 0.25 on 200 pixels draws 50 and shows the
    // left quarter of the texture. A fill of zero returns before the outline too.
    if (img->fillMethod == FillMethod::Horizontal) {
        const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        p1.x = p0.x + full.x * f;
        uv1.x = f;
    } else if (img->fillMethod == FillMethod::Vertical) {
        const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        // Vertical filling rises from the bottom edge: 0.25 of 80 pixels leaves the lowest 20.
        p0.y = p1.y - full.y * f;
    }
    if (sprite) {
        // When there is a cut radius the texture is asked for with it and then drawn without
        // rounding, so the corners are not rounded twice.
        const int cut = textures_.CutRadius(*img, zoom);
        if (SDL_Texture* tex = textures_.PictureTexture(sprite, full, zoom, cut))
            dl->AddImageRounded(tex, p0, p1, {0, 0}, uv1, ToImColor(img->color), cut > 0 ? 0 : rounding);
    } else if (img->color.a > 0) {
        textures_.FillRect(dl, p0, p1, ToImColor(img->color), rounding);
    }
    // Uses the corners as the fill left them, so the outline goes round the filled part.
    if (img->outlineWidth > 0 && img->outlineColor.a > 0)
        dl->AddRect(p0, p1, ToImColor(img->outlineColor), rounding, 0, img->outlineWidth * map_.scale);
}

// The lines a text widget shows in a box `width` reference pixels wide (text of `size`), drawn at `place` (see
// text_layout::Cache). Made again only when the text, its size or its box changed.
text_layout::Cache::Lines& Painter::TextLines(const void* place, int use, const Text& t, float width, float size) {
    // `use` keeps several layouts of one place apart: 0 for the lines drawn, 1 for measuring the
    // height, 2 for the result of fitting. Ellipsis counts only for text that does not wrap.
    const text_layout::Request request{t.text, width, size, t.wrap, t.ellipsis && !t.wrap, t.fitHeight};
    if (auto* kept = layouts_.Find(place, use, request)) return *kept;
    // A width of 0 means no wrapping, just the breaks in the text itself.
    auto lines = text_layout::BreakLines(t.text, t.wrap ? width : 0, textures_.AdvanceAt(size));
    // Growing text drops its leading empty lines. FitHeight and the drawing both get their lines
    // here, so the height and the picture agree.
    if (t.fitHeight)
        while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    if (request.ellipsis)
        for (auto& line : lines) line = text_layout::Ellipsize(line, width, textures_.AdvanceAt(size));
    return layouts_.Store(place, use, request, std::move(lines));
}

// Lines of text of `size` drawn at `zoom` times it (a panel opening), from the font of `size`.
void Painter::DrawLines(ImDrawList* dl, text_layout::Cache::Lines& laidOut, const Rect& r, float size, Color color,
                        TextAlign align, float zoom) {
    const auto& lines = laidOut.lines;
    // The font is chosen for the resting size and scaled while drawing, so an opening panel does
    // not ask for a new font at every step. Size 20 at map scale 1.5 and zoom 0.5 uses the font
    // for 30 and draws at 15.
    const float restingPx = size * map_.scale, px = restingPx * zoom;
    // The characters are noted once per layout and pixel size, not in every frame.
    if (laidOut.glyphsAt != restingPx) {
        for (auto& line : lines) textures_.fonts().Note(line, restingPx);
        laidOut.glyphsAt = restingPx;
    }
    ImFont* drawing = textures_.fonts().FontFor(restingPx);
    const float lineH = px * kLineFactor;
    const ImVec2 p0 = map_.ToScreen(r.x, r.y), p1 = map_.ToScreen(r.x + r.w, r.y + r.h);
    const float boxW = p1.x - p0.x, boxH = p1.y - p0.y;
    const float total = lineH * static_cast<float>(lines.size());
    // Centres the block in the box, then each line's characters in its line height. Two lines of
    // 26 with px 20 in a box of 100 start at 24 + 3 = 27. A block taller than the box sticks out
    // equally above and below, where the clip cuts it.
    float y = p0.y + (boxH - total) / 2 + (lineH - px) / 2;
    // Left-aligned text needs no widths. For the others they are measured again when the drawn
    // size changes, as it does while a panel opens.
    if (align != TextAlign::Left && laidOut.widthsAt != px) {
        laidOut.widths.clear();
        for (auto& line : lines)
            laidOut.widths.push_back(text_layout::Width(line, textures_.AdvanceAt(size * zoom)) * map_.scale);
        laidOut.widthsAt = px;
    }
    // Two pixels wider than the box on each side, so a character reaching slightly past its edge
    // is not cut off; `true` keeps it within the clip already in force.
    dl->PushClipRect(ImVec2(p0.x - 2, p0.y - 2), ImVec2(p1.x + 2, p1.y + 2), true);
    // Text is drawn from the atlas's texture; the shapes around it from none (see FrontEnd's frame).
    if (textures_.exact()) dl->PushTextureID(textures_.atlasTexture());
    // Lines outside the clip (most of a long log) would draw nothing: they are not even passed on.
    const float clipTop = dl->GetClipRectMin().y, clipBottom = dl->GetClipRectMax().y;
    for (size_t i = 0; i < lines.size(); ++i, y += lineH) {
        // The loop header moves y on, so a skipped line still takes up its height.
        if (y + lineH < clipTop || y > clipBottom) continue;
        float x = p0.x;
        if (align == TextAlign::Center)
            x = p0.x + (boxW - laidOut.widths[i]) / 2;
        else if (align == TextAlign::Right)
            x = p1.x - laidOut.widths[i];
        // Whole pixels keep the characters sharp, also when centring gives a fraction.
        dl->AddText(drawing, px, ImVec2(std::round(x), std::round(y)), ToImColor(color), lines[i].c_str());
    }
    if (textures_.exact()) dl->PopTextureID();
    dl->PopClipRect();
}

// A text that does not fit its box is drawn smaller, within a limit, else cut with "…" (see text_layout::Fit); a
// text cut at once when too wide (Text::ellipsis), and the growing content of a scroll view, keep their size.
void Painter::DrawText(ImDrawList* dl, const void* place, const Text& t, const Rect& r, float size, float zoom) {
    if (t.text.empty()) return;
    if (t.ellipsis || t.fitHeight) {
        size = textures_.SnapSize(size);
        // The box is already zoomed, so the lines are broken at the zoomed size too; otherwise
        // they would wrap differently while a panel opens.
        return DrawLines(dl, TextLines(place, 0, t, r.w, size * zoom), r, size, t.color, t.align, zoom);
    }
    const text_layout::Request request{t.text, r.w, size, t.wrap, false, false, r.h};
    text_layout::Cache::Lines* fitted = layouts_.Find(place, 2, request);
    if (!fitted) {
        text_layout::Fitted fit = text_layout::Fit(
            t.text, {r.w, r.h, t.wrap}, size, [this](float px) { return textures_.AdvanceAt(px); },
            [this](float px) { return textures_.SnapSize(px); });
        // The lines are taken out before `fit` itself is moved into the cache. They are stored
        // only for a cut text; one that fits gets its lines from TextLines below, under use 0.
        std::vector<std::string> lines = std::move(fit.lines);
        fitted = &layouts_.Store(place, 2, request, fit.cut ? std::move(lines) : std::vector<std::string>{});
        fitted->fit = std::move(fit);
    }
    size = textures_.SnapSize(fitted->fit.size);
    if (fitted->fit.cut) return DrawLines(dl, *fitted, r, size, t.color, t.align, zoom);
    DrawLines(dl, TextLines(place, 0, t, r.w, size * zoom), r, size, t.color, t.align, zoom);
}

void Painter::DrawSlider(ImDrawList* dl, const Slider* s, const Rect& r) {
    // An empty range puts the knob at the left end instead of dividing by zero.
    const float t = s->maxValue > s->minValue ? (s->value() - s->minValue) / (s->maxValue - s->minValue) : 0;
    const float cy = r.y + r.h / 2;
    const float scale = map_.scale;
    const ImVec2 a = map_.ToScreen(r.x + 10, cy - 5), b = map_.ToScreen(r.x + r.w - 10, cy + 5);
    textures_.FillRect(dl, a, b, ToImColor(Color::Hex(0xD9C7AE)), 5 * scale);
    // The reverse of InputRouter::SetSliderFromPointer: 0.25 in a box at x 100 and 220 wide puts
    // the knob at 160. The margin of 10 must stay the same in both, or the knob would slip from
    // under the pointer.
    const float kx = r.x + 10 + (r.w - 20) * t;
    textures_.FillRect(dl, a, map_.ToScreen(kx, cy + 5), ToImColor(Color::Hex(0xE8735A)), 5 * scale);
    dl->AddCircleFilled(map_.ToScreen(kx, cy), 13 * scale, ToImColor(Colors::White), 24);
    dl->AddCircle(map_.ToScreen(kx, cy), 13 * scale, ToImColor(Color::Hex(0xE8735A)), 24, 3 * scale);
}

void Painter::DrawInput(ImDrawList* dl, InputField* f, const Rect& r) {
    const Rect inner{r.x + 12, r.y, r.w - 24, r.h};
    // The text entry draws the text itself while the field is focused. It gets the same inner box,
    // so the text keeps its left edge when the focus changes.
    if (f == input_.focused()) return input_.EditFocused(f, inner, r);
    const bool empty = f->text().empty();
    // This Text lives for one call, so the field is passed to DrawText as the place; its address
    // stays the same between frames and the cached lines can be found again.
    Text shown;
    shown.text = empty ? f->placeholder : f->text();
    shown.color = empty ? f->textColor.WithAlpha(0.45f) : f->textColor;
    shown.ellipsis = true;
    DrawText(dl, f, shown, inner, f->size);
}

// A chart: its one-line labels drawn as every other text.
void Painter::DrawChartWidget(ImDrawList* dl, const Chart* chart, const Rect& r, float textScale) {
    const ChartPen pen{map_, [&](const std::string& text, const Rect& box, float size, Color color, TextAlign align) {
                           if (text.empty()) return;
                           // Built for one call and not cached. The two -1 match no real pixel
                           // size, so DrawLines notes the characters and measures the widths
                           // afresh.
                           text_layout::Cache::Lines line{{text}, {}, -1, -1, {}};
                           DrawLines(dl, line, box, textures_.SnapSize(size), color, align, textScale);
                       }};
    DrawChart(dl, *chart, r, pen);
}

// A text that sizes itself (the content of a scroll view) takes the height of its lines.
void Painter::FitHeight(GameObject* o, Text& t) {
    const float size = textures_.SnapSize(t.size);
    // Measured at the resting size, even while a panel opens. Drawing asks for the same place at
    // the zoomed size, so under a shared use the two would replace each other's lines in every
    // frame.
    const auto& lines = TextLines(&t, 1, t, o->rect.w, size).lines;
    // Half a line is left as room at the end: ten lines count as 10.5.
    o->rect.h = (static_cast<float>(lines.size()) + 0.5f) * size * kLineFactor;
}

void Painter::DrawScrollBar(ImDrawList* dl, const ScrollView* sv, const Rect& view) {
    // The same condition as InputRouter::OnScrollBar, and the same Track and Thumb, so the bar
    // drawn is the bar that can be taken.
    const float max = sv->MaxScroll();
    if (max <= 0) return;
    const Rect track = scroll_bar::Track(view);
    const Rect thumb = scroll_bar::Thumb(sv, view);
    const float rounding = scroll_bar::kWidth / 2 * map_.scale;
    textures_.FillRect(dl, map_.ToScreen(track.x, track.y), map_.ToScreen(track.x + track.w, track.y + track.h),
                       ToImColor({0.23f, 0.18f, 0.15f, 0.10f}), rounding);
    const bool active = input_.DraggingBar(sv);
    textures_.FillRect(dl, map_.ToScreen(thumb.x, thumb.y), map_.ToScreen(thumb.x + thumb.w, thumb.y + thumb.h),
                       ToImColor({0.23f, 0.18f, 0.15f, active ? 0.55f : 0.35f}), rounding);
}

// Feedback of controls: a veil over one that cannot be used now, a glow over the one under the pointer (a toggle
// gets an outline instead, so only its checkmark says it is on).
void Painter::DrawFeedback(ImDrawList* dl, GameObject* o, const Rect& r) {
    const Image* img = o->GetComponent<Image>();
    const float rounding = img ? img->rounding * map_.scale : 0;
    const ImVec2 p0 = map_.ToScreen(r.x, r.y), p1 = map_.ToScreen(r.x + r.w, r.y + r.h);
    auto* b = o->GetComponent<Button>();
    auto* t = o->GetComponent<Toggle>();
    // Drawn after the children, so the veil dims a button's label as well. It also rules out the
    // glow below.
    if ((b && (!b->interactable || b->looksUnavailable)) || (t && t->looksUnavailable)) {
        textures_.FillRect(dl, p0, p1, ToImColor({0.55f, 0.52f, 0.5f, 0.55f}), rounding);
        return;
    }
    if (o != input_.hover() || !IsInteractable(o) || o->GetComponent<InputField>()) return;
    // The stronger look needs the pointer still on the pressed control. It goes when the pointer
    // slides off, just as letting go there would not click.
    const bool pressed = input_.pressed() == o;
    if (t)
        dl->AddRect(p0, p1, ToImColor({0.23f, 0.18f, 0.15f, pressed ? 0.6f : 0.35f}), rounding, 0, 2 * map_.scale);
    else
        textures_.FillRect(dl, p0, p1, ToImColor({1, 1, 1, pressed ? 0.25f : 0.14f}), rounding);
}

// The tooltip beside the pointer, as wide as its widest line up to kTooltipWidth, kept on the screen.
void Painter::DrawTooltip(ImDrawList* dl) {
    const std::string* tooltipText = input_.TooltipToShow();
    if (!tooltipText) return;
    const float size = textures_.SnapSize(kTooltipTextSize);
    Text t;
    t.text = *tooltipText;
    t.wrap = true;
    // The width is measured once per text, on its unwrapped lines. A widest line of 150 gives 152
    // and one of 500 gives 322; the 2 extra pixels keep the widest line from wrapping on a tiny
    // difference.
    if (*tooltipText != tooltipMeasured_) {
        const auto advance = textures_.AdvanceAt(size);
        float widest = 0;
        for (auto& line : text_layout::BreakLines(t.text, 0, advance))
            widest = std::max(widest, text_layout::Width(line, advance));
        tooltipWidth_ = std::min(kTooltipWidth, widest) + 2;
        tooltipMeasured_ = *tooltipText;
    }
    const float w = tooltipWidth_;
    // The address is that of the router's own tooltip string, the same from frame to frame, so it
    // serves as the cache's place.
    auto& lines = TextLines(tooltipText, 0, t, w, size);
    const float h = static_cast<float>(lines.lines.size()) * size * kLineFactor;
    constexpr float pad = 10;
    const Vec2 pointer = input_.pointer();
    float x = pointer.x + 14, y = pointer.y + 22;
    // Too far right, the box slides left. Too low, it flips above the pointer instead of sliding
    // up over it: with h 50 its top is 12 + 50 + 20 = 82 above the pointer.
    if (x + w + 2 * pad > ScreenMap::kWidth - 4) x = ScreenMap::kWidth - 4 - w - 2 * pad;
    if (y + h + 2 * pad > ScreenMap::kHeight - 4) y = pointer.y - 12 - h - 2 * pad;
    // Comes last, so a box too large for the screen keeps its top left corner in view.
    x = std::max(4.0f, x), y = std::max(4.0f, y);
    const float scale = map_.scale;
    // The shadow, 2 to the right and 3 down, has to be drawn before the box that covers most of
    // it.
    textures_.FillRect(dl, map_.ToScreen(x + 2, y + 3), map_.ToScreen(x + w + 2 * pad + 2, y + h + 2 * pad + 3),
                       ToImColor({0, 0, 0, 0.18f}), 8 * scale);
    textures_.FillRect(dl, map_.ToScreen(x, y), map_.ToScreen(x + w + 2 * pad, y + h + 2 * pad),
                       ToImColor(Color::Hex(0x2F3B52).WithAlpha(0.96f)), 8 * scale);
    DrawLines(dl, lines, {x + pad, y + pad, w, h}, size, Color::Hex(0xF6EBD9), TextAlign::Left);
}
