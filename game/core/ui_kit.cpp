/*
 * Builds the game's widgets as children of a given parent and returns the component or struct that
 * the caller goes on to wire. The builders stack: Panel and Label underlie buttons and toggles,
 * and MakeModal underlies MakeSplitModal, from which the name and confirm dialogs are made. The
 * child name "Text" is a contract, because LabelOf finds a label by it. The Dialog on a panel is
 * shared state that SetWayOut and SetMainAction both write to. InputFeedback keeps working after
 * the build, deriving its counter, notice and hint from the field on every Update.
 */
#include "game/core/ui_kit.h"

#include <algorithm>
#include <vector>

#include "engine/resources.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "game/core/language.h"

namespace ui {

GameObject* Panel(GameObject* parent, const std::string& name, Rect rect, Color color, float rounding) {
    GameObject* o = parent->CreateChild(name, rect);
    auto* img = o->AddComponent<Image>();
    img->color = color;
    img->rounding = rounding;
    return o;
}

Text* Label(GameObject* parent, const std::string& name, Rect rect, const std::string& text, float size, Color color,
            TextAlign align) {
    auto* t = parent->CreateChild(name, rect)->AddComponent<Text>();
    t->text = text;
    t->size = size;
    t->color = color;
    t->align = align;
    return t;
}

Image* Picture(GameObject* parent, const std::string& name, Rect rect, const std::string& spritePath) {
    auto* img = parent->CreateChild(name, rect)->AddComponent<Image>();
    img->sprite = spritePath.empty() ? nullptr : Resources::LoadSprite(spritePath);
    // IconButton lays a picture over its own button, so the picture must not catch the click meant
    // for the button.
    img->raycastTarget = false;
    // Covers both an empty path and a load that gave nothing. A picture with a sprite keeps the
    // image's own colour.
    if (!img->sprite) img->color = palette::Neutral;
    return img;
}

namespace {
Color StyleColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return palette::Accent;
        case ButtonStyle::Secondary: return palette::Secondary;
        case ButtonStyle::Neutral: return palette::Neutral;
        case ButtonStyle::Flat: return palette::Card;
    }
    // Reached only by a value outside the four enumerators, each of which returns above.
    return palette::Accent;
}
}  // namespace

Button* MakeButton(GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   ButtonStyle style) {
    // The corner radius follows the height: a button 52 high gets 52 / 2.6 = 20.
    GameObject* o = Panel(parent, name, rect, StyleColor(style), rect.h / 2.6f);
    auto* b = o->AddComponent<Button>();
    const bool dark = style == ButtonStyle::Primary || style == ButtonStyle::Secondary;
    // From a height of 48 the label is body size, so an ordinary button of 52 gets 22 and a lower
    // one of 40 gets 17.
    Label(o, "Text", {0, 0, rect.w, rect.h}, label, rect.h >= 48 ? type::Body : type::Small,
          dark ? palette::AccentText : palette::Ink, TextAlign::Center);
    return b;
}

Button* IconButton(GameObject* parent, const std::string& name, Rect rect, const std::string& iconPath,
                   const std::string& label) {
    GameObject* o = Panel(parent, name, rect, palette::Card, Radius);
    o->GetComponent<Image>()->outlineColor = palette::PanelEdge;
    o->GetComponent<Image>()->outlineWidth = 2;
    auto* b = o->AddComponent<Button>();
    // The icon is a square that leaves 34 for the margin and label. At a height of 100 it is 66,
    // spans 4 to 70, and the label takes 70 to 96. The height must be above 34 for the icon to
    // have any size.
    const float icon = rect.h - 34;
    Picture(o, "Icon", {(rect.w - icon) / 2, 4, icon, icon}, iconPath);
    Label(o, "Text", {0, rect.h - 30, rect.w, 26}, label, type::Small, palette::Ink, TextAlign::Center);
    return b;
}

Toggle* MakeToggle(GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   ToggleGroup* group) {
    GameObject* o = Panel(parent, name, rect, palette::Card, 10);
    o->GetComponent<Image>()->outlineColor = palette::PanelEdge;
    o->GetComponent<Image>()->outlineWidth = 2;
    auto* t = o->AddComponent<Toggle>();
    t->group = group;
    // The highlight covers the whole card, so its fill is mostly transparent and the card's colour
    // still shows through.
    GameObject* check = Panel(o, "Checkmark", {0, 0, rect.w, rect.h}, palette::Accent.WithAlpha(0.22f), 10);
    check->GetComponent<Image>()->outlineColor = palette::Accent;
    check->GetComponent<Image>()->outlineWidth = 3;
    // The highlight lies over the toggle's card and would otherwise take the clicks meant for it.
    check->GetComponent<Image>()->raycastTarget = false;
    t->checkmark = check;
    t->SetIsOnWithoutNotify(false);
    Label(o, "Text", {8, 0, rect.w - 16, rect.h}, label, type::Body, palette::Ink, TextAlign::Center);
    return t;
}

Image* ProgressBar(GameObject* parent, const std::string& name, Rect rect, Color fill) {
    GameObject* track = Panel(parent, name, rect, palette::BarBack, rect.h / 2);
    track->GetComponent<Image>()->raycastTarget = false;
    auto* f = Panel(track, "Fill", {0, 0, rect.w, rect.h}, fill, rect.h / 2)->GetComponent<Image>();
    // The fill is as wide as the track and is revealed by fillAmount, not resized: 0.25 on a track
    // 200 wide shows 50. It starts empty, and FillBar can set the share later.
    f->fillMethod = FillMethod::Horizontal;
    f->fillAmount = 0;
    f->raycastTarget = false;
    return f;
}

InputField* MakeInput(GameObject* parent, const std::string& name, Rect rect, const std::string& placeholder,
                      int characterLimit) {
    GameObject* o = Panel(parent, name, rect, Colors::White, 10);
    o->GetComponent<Image>()->outlineColor = palette::PanelEdge;
    o->GetComponent<Image>()->outlineWidth = 2;
    auto* f = o->AddComponent<InputField>();
    f->placeholder = placeholder;
    f->characterLimit = characterLimit;
    f->textColor = palette::Ink;
    return f;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, Rect rect, float minValue, float maxValue,
                   bool wholeNumbers) {
    GameObject* o = parent->CreateChild(name, rect);
    auto* s = o->AddComponent<Slider>();
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->wholeNumbers = wholeNumbers;
    s->SetValueWithoutNotify(minValue);
    return s;
}

Modal MakeModal(GameObject* parent, const std::string& name, float width, float height, const std::string& title,
                bool visible) {
    GameObject* root = parent->CreateChild(name, {0, 0, 1280, 720});
    GameObject* backdrop = Panel(root, "Backdrop", {0, 0, 1280, 720}, palette::Backdrop, 0);
    // Centred in the 1280 x 720 layout: a panel of 520 x 300 starts at x 380, y 210.
    GameObject* panel = Panel(root, "Panel", {(1280 - width) / 2, (720 - height) / 2, width, height});
    panel->GetComponent<Image>()->outlineColor = palette::PanelEdge;
    panel->GetComponent<Image>()->outlineWidth = 2;
    if (!title.empty())
        Label(panel, "Title", {Pad, 14, width - 2 * Pad, 40}, title, type::Title, palette::Ink, TextAlign::Center);
    // Called for its side effect: the panel carries a Dialog even when no way out or main action
    // is ever declared.
    DialogOf(panel);
    Modal m{root, backdrop, panel};
    // Only the root is switched, so the backdrop and panel keep their own active state beneath it.
    m.Show(visible);
    return m;
}

// The root is shown and its two halves are hidden one by one. Calling Show(true) on the result
// therefore reveals nothing; the feature has to activate the backdrop and the panel themselves.
Modal MakeSplitModal(GameObject* parent, const std::string& name, float width, float height, const std::string& title) {
    Modal m = MakeModal(parent, name, width, height, title, true);
    m.backdrop->SetActive(false);
    m.panel->SetActive(false);
    return m;
}

Button* CloseButton(GameObject* panel, const std::string& name) {
    // Starting 52 from the right edge with a width of 40 leaves a margin of 12, the same as at the
    // top. The panel's width must already be set.
    auto* b = MakeButton(panel, name, {panel->rect.w - 52, 12, 40, 40}, "×", ButtonStyle::Neutral);
    // A height of 40 gave the label the small size, too little for a lone cross. The label was
    // made just above, so LabelOf finds it.
    LabelOf(b)->size = type::Title;
    SetWayOut(panel, b);
    SetTooltip(b->gameObject(), Tr("Core_CloseTip"));
    return b;
}

// Finds or adds, so SetWayOut and SetMainAction may come in either order and still fill the same
// Dialog. A later call of the same setter replaces the earlier button.
Dialog* DialogOf(GameObject* panel) {
    if (auto* d = panel->GetComponent<Dialog>()) return d;
    return panel->AddComponent<Dialog>();
}
void SetWayOut(GameObject* panel, Button* wayOut) { DialogOf(panel)->wayOut = wayOut; }
void SetMainAction(GameObject* panel, Button* mainAction) { DialogOf(panel)->mainAction = mainAction; }

ScrollArea MakeScrollArea(GameObject* parent, const std::string& name, Rect rect, const std::string& contentName,
                          bool followEnd) {
    GameObject* view = parent->CreateChild(name, rect);
    view->clipChildren = true;
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->followEnd = followEnd;
    // The 14 taken off the width is the room for the scroll bar. The content starts as high as the
    // view; ArrangeCells returns the height its cells need but does not set it here.
    scroll->content = view->CreateChild(contentName, {0, 0, rect.w - 14, rect.h});
    return {scroll, scroll->content};
}

// Lays out by position only: cell sizes and the content's own rect stay as they are. Call it again
// after cells are added, removed, shown or hidden.
float ArrangeCells(GameObject* content, float gap) {
    std::vector<GameObject*> cells;
    // Hidden cells and those already marked destroyed take no place, so a list that is cleared and
    // refilled leaves no holes where the old cells were.
    for (auto& cell : content->children())
        if (cell->activeSelf() && !cell->isDestroyed()) cells.push_back(cell.get());
    if (cells.empty()) return 0;
    // The first cell's size stands for all; a cell of another size would overlap its neighbours or
    // leave uneven gaps.
    const float w = cells.front()->rect.w, h = cells.front()->rect.h;
    // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing. With
    // width 400, cells of 100 and gap 12, 412 / 112 gives 3 columns. A cell wider than the content
    // still gets one column, which also keeps the divisions below from dividing by zero.
    const size_t columns = std::max<size_t>(1, static_cast<size_t>((content->rect.w + gap) / (w + gap)));
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns, cell 4 lands in column 1 of row 1, so at x 112 for cells of 100 and gap
        // 12.
        cells[i]->rect.x = static_cast<float>(i % columns) * (w + gap);
        cells[i]->rect.y = static_cast<float>(i / columns) * (h + gap);
    }
    // Rounds up so that a part-filled row counts: 7 cells in 3 columns give 9 / 3 = 3 rows.
    const size_t rows = (cells.size() + columns - 1) / columns;
    // No gap follows the last row: 3 rows of 50 with gap 12 take 3 * 62 - 12 = 174.
    return static_cast<float>(rows) * (h + gap) - gap;
}

void NoClicks(GameObject* object) {
    if (auto* image = object ? object->GetComponent<Image>() : nullptr) image->raycastTarget = false;
}

// Reuses the Tooltip already on the object, so repeated calls change one text instead of piling up
// components.
void SetTooltip(GameObject* object, const std::string& text) {
    auto* tip = object->GetComponent<Tooltip>();
    if (!tip) tip = object->AddComponent<Tooltip>();
    tip->text = text;
}

// Leaves `interactable` alone, so the click handler still has to refuse the action itself. The
// tooltip is overwritten both ways: one set earlier with SetTooltip is lost unless it is passed as
// `availableTooltip`.
void SetUnavailable(Button* button, bool unavailable, const std::string& reason, const std::string& availableTooltip) {
    button->looksUnavailable = unavailable;
    SetTooltip(button->gameObject(), unavailable ? reason : availableTooltip);
}
void SetUnavailable(Toggle* toggle, bool unavailable, const std::string& reason, const std::string& availableTooltip) {
    toggle->looksUnavailable = unavailable;
    SetTooltip(toggle->gameObject(), unavailable ? reason : availableTooltip);
}

void InputFeedback::Update() {
    if (!field) return;
    const size_t used = utf8::Length(field->text());
    // A field with a limit of zero or less has no total to show, so its counter is left untouched.
    if (counter && field->characterLimit > 0) {
        counter->text = std::to_string(used) + "/" + std::to_string(field->characterLimit);
        // Turns red on reaching the limit, not past it: 19/20 is soft ink, 20/20 is red.
        counter->color = used >= static_cast<size_t>(field->characterLimit) ? palette::Shortfall : palette::SoftInk;
    }
    if (notice) {
        // Unscaled time lets the notice run out even while an open page holds Time::timeScale at
        // 0. A refusal at 10.0 shows until just before 12.5.
        const bool recent = Time::unscaledTime - field->refusedAt() < kNoticeSeconds;
        const InputRefusal why = recent ? field->refusal() : InputRefusal::None;
        notice->text = why == InputRefusal::TooLong ? Tr("Core_InputTooLong", {std::to_string(field->characterLimit)})
                       : why == InputRefusal::Unsupported ? Tr("Core_InputUnsupported")
                                                          : "";
    }
    // Works one way only: the hint is hidden here but never shown again. TypedName shows it when a
    // blank name is confirmed.
    if (clearsHint && clearsHint->activeSelf() && !utf8::Trim(field->text()).empty()) clearsHint->SetActive(false);
}

// Passes each reference through the clone map, so a copied field's feedback can follow the copied
// widgets. A new pointer member needs its own line here.
void InputFeedback::RemapReferences(const CloneMap& map) {
    map.Remap(field);
    map.Remap(counter);
    map.Remap(notice);
    map.Remap(clearsHint);
}

InputFeedback* InputCounter(InputField* field, Rect counterRect, Rect noticeRect, GameObject* clearsHint) {
    GameObject* parent = field->gameObject()->parent();
    auto* feedback = field->gameObject()->AddComponent<InputFeedback>();
    feedback->field = field;
    // The field's name is the prefix, so several fields under one parent get distinct counters and
    // notices.
    feedback->counter = Label(parent, field->gameObject()->name + "Counter", counterRect, "", type::Small,
                              palette::SoftInk, TextAlign::Right);
    feedback->notice =
        Label(parent, field->gameObject()->name + "Notice", noticeRect, "", type::Small, palette::Shortfall);
    feedback->clearsHint = clearsHint;
    // Fills the counter at once, so it does not stay blank until the first frame's Update.
    feedback->Update();
    return feedback;
}

Text* IconRow(GameObject* parent, const std::string& name, Rect rect, const std::string& iconPath,
              const std::string& text, const std::string& caption) {
    // The card takes the suffix and the returned text keeps the plain name, so looking up `name`
    // leads to the text.
    GameObject* row = Panel(parent, name + "_row", rect, palette::Card, 10);
    row->GetComponent<Image>()->raycastTarget = false;
    const float icon = rect.h - 16;
    Picture(row, "Icon", {10, 8, icon, icon}, iconPath);
    if (!caption.empty())
        Label(row, "Caption", {rect.w - 200, 0, 190, rect.h}, caption, type::Small, palette::SoftInk, TextAlign::Right);
    // The text starts 12 past the icon and ends 8 short of the card's edge. In a row 60 high the
    // icon is 44 and the text starts at 66.
    return Label(row, name, {icon + 22, 0, rect.w - icon - 30, rect.h}, text, type::Body);
}

void ShowCondition(Text* text, bool met, const std::string& line) {
    if (!text) return;
    text->text = line;
    text->color = met ? palette::ConditionMet : palette::Shortfall;
}

NameDialog MakeNameDialog(GameObject* parent, const std::string& name, const std::string& title,
                          const std::string& placeholder, int characterLimit, const std::string& blankHint) {
    // Two buttons share the width left by margins of 40 and a gap of 20: (520 - 80 - 20) / 2 =
    // 210. Cancel then starts at 270 and ends at 480, 40 from the edge.
    constexpr float w = 520, h = 300, buttonW = (w - 2 * 40 - 20) / 2;
    Modal m = MakeSplitModal(parent, name, w, h, title);
    InputField* input = MakeInput(m.panel, "Input", {40, 80, w - 80, 56}, placeholder, characterLimit);
    Text* hint = Label(m.panel, "Hint", {40, 144, w - 80, 28}, blankHint, type::Small, palette::Shortfall);
    hint->gameObject()->SetActive(false);
    // The notice sits between the hint, which ends at 172, and the buttons, which start at 202, so
    // both messages can show together.
    InputCounter(input, {w - 140, 50, 100, 28}, {40, 172, w - 80, 24}, hint->gameObject());
    Button* confirm = MakeButton(m.panel, "Confirm", {40, 202, buttonW, 60}, Tr("Core_Ok"));
    Button* cancel =
        MakeButton(m.panel, "Cancel", {60 + buttonW, 202, buttonW, 60}, Tr("Core_Cancel"), ButtonStyle::Neutral);
    SetMainAction(m.panel, confirm);  // Enter after the name
    SetWayOut(m.panel, cancel);
    return {m, input, hint->gameObject(), confirm, cancel};
}

ConfirmDialog MakeConfirmDialog(GameObject* parent, const std::string& name, const std::string& title,
                                const std::string& message, const std::string& confirmLabel,
                                const std::string& cancelLabel) {
    constexpr float w = 540, h = 300, buttonW = (w - 2 * 40 - 20) / 2;
    Modal m = MakeSplitModal(parent, name, w, h, title);
    Text* text = Label(m.panel, "Message", {40, 70, w - 80, 110}, message, type::Body, palette::Ink, TextAlign::Center);
    text->wrap = true;
    Button* confirm = MakeButton(m.panel, "Confirm", {40, 202, buttonW, 60}, confirmLabel);
    Button* cancel = MakeButton(m.panel, "Cancel", {60 + buttonW, 202, buttonW, 60}, cancelLabel, ButtonStyle::Neutral);
    // Only the way out is declared. No main action is set, so the confirm button is not offered to
    // the keyboard as one.
    SetWayOut(m.panel, cancel);
    return {m, confirm, cancel};
}

// Gives null when the button has no child "Text", so renaming that child breaks the lookup.
Text* LabelOf(Button* button) {
    GameObject* t = button->gameObject()->FindChild("Text");
    return t ? t->GetComponent<Text>() : nullptr;
}
Text* LabelOf(Toggle* toggle) {
    GameObject* t = toggle->gameObject()->FindChild("Text");
    return t ? t->GetComponent<Text>() : nullptr;
}

Chart* MakeChart(GameObject* parent, const std::string& name, Rect rect, float labelSize) {
    auto* chart = parent->CreateChild(name, rect)->AddComponent<Chart>();
    chart->barColor = palette::Secondary;
    chart->highlightColor = palette::Accent;
    chart->gridColor = palette::PanelEdge;
    chart->labelColor = palette::SoftInk;
    chart->labelSize = labelSize;
    return chart;
}

}  // namespace ui
