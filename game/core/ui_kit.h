// The look of the game in one place: palette, type scale, spacing, and small builders for the widgets every
// panel uses. Scene-building code of every subsystem makes its panels with these, so all panels look alike.
//
// What a panel declares so that it plays like the others:
// - Its way out. A dialog made by MakeModal / MakeSplitModal is known to the keyboard; its CloseButton is its
//   way out (Esc presses it). A dialog whose way out is another button (Cancel) says so with SetWayOut; one
//   where the player must decide declares none. A dialog with a text field names its main action with
//   SetMainAction (Enter presses it).
// - Its lists. A list that can grow past its area goes into MakeScrollArea: cells are made under `content` and
//   placed by ArrangeCells; the wheel and the scroll bar move them.
// - Its explanations. SetTooltip on a control says what it is; a control that cannot be used now says why:
//   SetTooltip on its lock cover, or SetUnavailable on a button that still takes the click to refuse it.
// - Its text fields. InputCounter shows the characters used of the limit, says when typing was refused and
//   takes the panel's "please enter ..." hint away once the field holds more than spaces.
#pragma once

#include <string>

#include "engine/chart.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "game/core/keyboard.h"

namespace ui {

namespace palette {
inline constexpr Color TopBar = Color::Hex(0x2F3B52);
inline constexpr Color TopBarText = Color::Hex(0xF6EBD9);
inline constexpr Color Room = Color::Hex(0xE9D8BE);
inline constexpr Color Panel = Color::Hex(0xFBF6EE);
inline constexpr Color PanelEdge = Color::Hex(0xD9C7AE);
inline constexpr Color Card = Color::Hex(0xF1E6D6);
inline constexpr Color Ink = Color::Hex(0x3A2E25);
inline constexpr Color SoftInk = Color::Hex(0x7A6A5C);
inline constexpr Color Accent = Color::Hex(0xE8735A);  // the main action of a panel
inline constexpr Color AccentText = Color::Hex(0xFFFFFF);
inline constexpr Color Secondary = Color::Hex(0x3E8E86);
inline constexpr Color Neutral = Color::Hex(0xCDBBA3);
inline constexpr Color Shortfall = Color::RGBA8(209, 31, 32);  // red of shortfalls
inline constexpr Color Match = Color{0, 1, 0, 1};              // green of matches
inline constexpr Color MatchSoft = Color::Hex(0x5FAE5B);
inline constexpr Color Backdrop = Color{0.08f, 0.06f, 0.05f, 0.55f};
inline constexpr Color BarBack = Color::Hex(0xD9C7AE);
inline constexpr Color BarFill = Color::Hex(0x5FAE5B);
inline constexpr Color Disabled = Color::Hex(0xB8AC9C);
inline constexpr Color ConditionMet = Color::RGBA8(106, 79, 59, 255);  // brown of a condition that holds
}  // namespace palette

namespace type {
inline constexpr float Title = 30;
inline constexpr float Body = 22;
inline constexpr float Small = 17;
}  // namespace type

inline constexpr float Gap = 12;      // spacing between widgets
inline constexpr float Pad = 20;      // inner margin of panels
inline constexpr float Radius = 14;   // corner radius of panels
inline constexpr float ButtonH = 52;  // height of ordinary buttons

enum class ButtonStyle { Primary, Secondary, Neutral, Flat };

// A rounded coloured rectangle.
GameObject* Panel(GameObject* parent, const std::string& name, Rect rect, Color color = palette::Panel,
                  float rounding = Radius);
// A text label filling `rect`.
Text* Label(GameObject* parent, const std::string& name, Rect rect, const std::string& text, float size = type::Body,
            Color color = palette::Ink, TextAlign align = TextAlign::Left);
// A picture loaded from a resource path (no sprite: a plain tinted shape is drawn).
Image* Picture(GameObject* parent, const std::string& name, Rect rect, const std::string& spritePath);
// A button with a rounded background and a centred label in its child "Text".
Button* MakeButton(GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   ButtonStyle style = ButtonStyle::Primary);
// A large square button with an icon above its label (the bottom bar and tool buttons).
Button* IconButton(GameObject* parent, const std::string& name, Rect rect, const std::string& iconPath,
                   const std::string& label);
// A toggle drawn as a card with a label; the card is highlighted while on (child "Checkmark").
Toggle* MakeToggle(GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   ToggleGroup* group = nullptr);
// A progress bar: a rounded track with a horizontal fill image (returned) named `name`/"Fill".
Image* ProgressBar(GameObject* parent, const std::string& name, Rect rect, Color fill = palette::BarFill);
// A text entry box.
InputField* MakeInput(GameObject* parent, const std::string& name, Rect rect, const std::string& placeholder,
                      int characterLimit);
Slider* MakeSlider(GameObject* parent, const std::string& name, Rect rect, float minValue, float maxValue,
                   bool wholeNumbers);
// A modal dialog: a full-screen object `name` holding a dimmed "Backdrop" that blocks clicks and the centred
// "Panel" of the given size (with a title when one is given), which carries the dialog's Dialog. Show/hide the
// whole dialog with `root`.
struct Modal {
    GameObject* root;
    GameObject* backdrop;
    GameObject* panel;
    void Show(bool on) const { root->SetActive(on); }
    // A split dialog's two halves named as the feature calls them and kept in its fields.
    void Keep(const std::string& panelName, GameObject*& panelField, const std::string& backdropName,
              GameObject*& backdropField) const {
        panel->name = panelName;
        backdrop->name = backdropName;
        panelField = panel;
        backdropField = backdrop;
    }
};
Modal MakeModal(GameObject* parent, const std::string& name, float width, float height, const std::string& title,
                bool visible = false);
// The same dialog for features that show and hide the backdrop and the panel as two objects: `root` stays
// active, and the backdrop and the panel start hidden.
Modal MakeSplitModal(GameObject* parent, const std::string& name, float width, float height, const std::string& title);
// A small round close control in the panel's top-right corner; it is the panel's way out.
Button* CloseButton(GameObject* panel, const std::string& name = "Close");
// The dialog of a panel (added when the panel has none yet).
Dialog* DialogOf(GameObject* panel);
void SetWayOut(GameObject* panel, Button* wayOut);
void SetMainAction(GameObject* panel, Button* mainAction);

// A scrolling area: `view` clips, `content` (named `contentName`, as wide as the area less its scroll bar) holds
// what scrolls. A following area keeps its end in view as the content grows (a log).
struct ScrollArea {
    ScrollView* view;
    GameObject* content;
};
ScrollArea MakeScrollArea(GameObject* parent, const std::string& name, Rect rect,
                          const std::string& contentName = "Content", bool followEnd = false);
// Places the content's active cells (all of one size) left to right in rows that fill its width, `gap` apart,
// and returns the height they take (a list in a scroll area calls it after making its cells).
float ArrangeCells(GameObject* content, float gap = Gap);

// The object's image lets clicks through to what lies under it (a decoration over a control).
void NoClicks(GameObject* object);

// What a control is, or why it cannot be used now; empty removes the tooltip.
void SetTooltip(GameObject* object, const std::string& text);
// A button that still takes clicks but looks unavailable, with the reason as its tooltip (or available again,
// with `availableTooltip`).
void SetUnavailable(Button* button, bool unavailable, const std::string& reason,
                    const std::string& availableTooltip = "");
void SetUnavailable(Toggle* toggle, bool unavailable, const std::string& reason,
                    const std::string& availableTooltip = "");

// Feedback of a text field: the characters used of its limit, a short notice when typing was refused, and a
// hint of the panel that goes away once the field holds more than spaces.
class InputFeedback : public Script<InputFeedback> {
public:
    SOLODEV_CLASS_NAME(InputFeedback)
    static constexpr double kNoticeSeconds = 2.5;
    InputField* field = nullptr;
    Text* counter = nullptr;
    Text* notice = nullptr;
    GameObject* clearsHint = nullptr;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;
};
// Adds the counter at `counterRect` and the notice at `noticeRect` (both in the field's parent).
InputFeedback* InputCounter(InputField* field, Rect counterRect, Rect noticeRect, GameObject* clearsHint = nullptr);

// A card row with an icon on its left and a text filling the rest (returned): a condition, or a figure with
// its caption at the right.
Text* IconRow(GameObject* parent, const std::string& name, Rect rect, const std::string& iconPath,
              const std::string& text, const std::string& caption = "");

// A condition to meet: its text in brown while it holds, in red while it does not.
void ShowCondition(Text* text, bool met, const std::string& line);

// A split modal that asks for a name: the entry ("Input"), a red hint for a blank entry ("Hint", hidden) and
// a confirm and a cancel button.
struct NameDialog {
    Modal modal;
    InputField* input;
    GameObject* hint;
    Button* confirm;
    Button* cancel;
};
NameDialog MakeNameDialog(GameObject* parent, const std::string& name, const std::string& title,
                          const std::string& placeholder, int characterLimit, const std::string& blankHint);

// A split modal that asks to confirm a step that cannot be undone: a message and two buttons.
struct ConfirmDialog {
    Modal modal;
    Button* confirm;
    Button* cancel;
};
ConfirmDialog MakeConfirmDialog(GameObject* parent, const std::string& name, const std::string& title,
                                const std::string& message, const std::string& confirmLabel,
                                const std::string& cancelLabel);

// A chart in the game's look: bars in the secondary colour, the picked-out value in the accent colour, labels
// in soft ink. The caller gives it its values, labels and number format.
Chart* MakeChart(GameObject* parent, const std::string& name, Rect rect, float labelSize = 14);

// The label text widget of a button made by MakeButton / IconButton / MakeToggle.
Text* LabelOf(Button* button);
Text* LabelOf(Toggle* toggle);

}  // namespace ui
