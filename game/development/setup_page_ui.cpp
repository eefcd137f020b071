// The set-up page: name, genre and theme buttons, the four allocation values, the develop button.
#include <string>

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/development/development_panels.h"
#include "game/development/development_run.h"
#include "game/development/development_ui_parts.h"
#include "game/development/genres_themes.h"
#include "game/development/skill_allocation.h"
#include "game/development/type_matching.h"

namespace {
// The page is laid out by hand in these units: a left column from 24 to 684 and, after a gap of
// 24, a narrower one for the choice and the develop button. A change here moves both columns, but
// the fixed offsets used below do not follow by themselves.
constexpr float kPageW = 1000, kPageH = 600;
constexpr float kLeft = 24, kColumnW = 660;
constexpr int kNameLimit = 16;

// A selectable card made from a template: background, toggle, a highlight drawn over the content while on.
Toggle* ChoiceCard(GameObject* card, ToggleGroup* group) {
    auto* back = card->AddComponent<Image>();
    back->color = ui::palette::Card;
    back->rounding = 10;
    back->outlineColor = ui::palette::PanelEdge;
    back->outlineWidth = 2;
    auto* toggle = card->AddComponent<Toggle>();
    toggle->group = group;
    return toggle;
}
// Call this once the card's other children exist: the panel is added as the last child and covers
// the whole card, so it lies over the picture and name, and its low alpha lets them show through.
void Highlight(Toggle* toggle) {
    GameObject* card = toggle->gameObject();
    GameObject* check =
        ui::Panel(card, "Checkmark", {0, 0, card->rect.w, card->rect.h}, ui::palette::Accent.WithAlpha(0.18f), 10);
    check->GetComponent<Image>()->outlineColor = ui::palette::Accent;
    check->GetComponent<Image>()->outlineWidth = 3;
    // The overlay is as large as the card, so it is kept out of pointer hits and does not come
    // between the pointer and the toggle.
    check->GetComponent<Image>()->raycastTarget = false;
    toggle->checkmark = check;
    // The card starts unselected, and setting this quietly means no choice is reported while the
    // page is still being built.
    toggle->SetIsOnWithoutNotify(false);
}

// The four pointers are copied into the button, so the caller's array may go away but the texts
// must stay. They are the page's only value texts: each genre card writes to the same four, in the
// order art, story, technique, music.
GameObject* GenreTemplate(Scene& scene, ToggleGroup* group, Text* const values[4]) {
    GameObject* card = scene.CreateTemplate("MainTypeButton", {0, 0, 122, 150});
    Toggle* toggle = ChoiceCard(card, group);
    auto* button = card->AddComponent<MainTypeButton>();
    button->meishu_Text_num = values[0];
    button->juqing_Text_num = values[1];
    button->jiqiao_Text_num = values[2];
    button->yinyue_Text_num = values[3];
    ui::Picture(card, "Picture", {11, 10, 100, 96}, "")->rounding = 8;
    GameObject* band = card->CreateChild("CosPlayB", {0, 110, 122, 36});
    ui::Label(band, "NameText", {0, 0, 122, 36}, "", ui::type::Body, ui::palette::Ink, TextAlign::Center);
    Highlight(toggle);
    toggle->onValueChanged.Add(button, "MainTypeButton.Click", &MainTypeButton::Click);
    // dapeifen puts the genre's remembered allocation into both the record and the shared texts,
    // replacing what plus and minus had set. With 2, 3, 1, 2 remembered, those four figures become
    // the current allocation.
    toggle->onValueChanged.Add(button, "MainTypeButton.dapeifen", &MainTypeButton::dapeifen);
    return card;
}

GameObject* ThemeTemplate(Scene& scene, ToggleGroup* group) {
    GameObject* card = scene.CreateTemplate("SecondTypeButton", {0, 0, 100, 42});
    Toggle* toggle = ChoiceCard(card, group);
    auto* button = card->AddComponent<SecondTypeButton>();
    GameObject* band = card->CreateChild("SecondB", {0, 0, 100, 42});
    ui::Label(band, "NameText", {0, 0, 100, 42}, "", ui::type::Small, ui::palette::Ink, TextAlign::Center);
    Highlight(toggle);
    toggle->onValueChanged.Add(button, "SecondTypeButton.ClickB", &SecondTypeButton::ClickB);
    return card;
}

Text* Caption(GameObject* parent, const std::string& name, Rect rect, const std::string& text) {
    return ui::Label(parent, name, rect, text, ui::type::Small, ui::palette::SoftInk);
}

// Describes one row as data, so a single loop can build all four. The member pointers say which
// handler a button calls, and the plus and minus strings serve both as the button's object name
// and as the end of its listener name.
struct AllocationRow {
    const char* label;  // text key of the ability's name
    const char* text;   // name of the value text
    const char* plus;
    void (JiNengFenPei::*onPlus)();
    const char* minus;
    void (JiNengFenPei::*onMinus)();
};
// The order is a contract: row i fills values[i], and the callers hand those texts out by
// position. If the first two rows were swapped, the art figure would appear beside the story
// label.
constexpr AllocationRow kRows[] = {
    {"Ability_MeiShu", "MeiShuText", "meishuPlus", &JiNengFenPei::meishuPlus, "meishuMinues",
     &JiNengFenPei::meishuMinues},
    {"Ability_JuQing", "JuQingText", "juqingPlus", &JiNengFenPei::juqingPlus, "juqingMinus",
     &JiNengFenPei::juqingMinus},
    {"Ability_JiQiao", "JiQiaoText", "JiQiaoPlus", &JiNengFenPei::JiQiaoPlus, "JiQiaoMinues",
     &JiNengFenPei::JiQiaoMinues},
    {"Ability_YinYue", "YinYueText", "yinyuePlus", &JiNengFenPei::yinyuePlus, "yinyueMinues",
     &JiNengFenPei::yinyueMinues},
};

// The four rows: label, minus, value, plus. Returns the value texts in the order art, story, technique, music.
void BuildAllocation(GameObject* page, JiNengFenPei& allocation, Text* values[4]) {
    const float y = 474;
    Caption(page, "AllocationCaption", {kLeft, y - 30, 300, 26}, Tr("Dev_AllocationCaption"));
    for (int i = 0; i < 4; ++i) {
        const AllocationRow& row = kRows[i];
        // The step of 166 leaves 10 between panels 156 wide. The last one starts at 24 + 498 = 522
        // and ends at 678, just inside the column's edge at 684.
        GameObject* group =
            ui::Panel(page, std::string(row.text) + "Row", {kLeft + i * 166.0f, y, 156, 56}, ui::palette::Card, 10);
        ui::Label(group, "Label", {10, 0, 48, 56}, LanguageController::GetLocalT(row.label), ui::type::Body);
        Button* minus = ui::MakeButton(group, row.minus, {58, 10, 36, 36}, "−", ui::ButtonStyle::Neutral);
        ui::LabelOf(minus)->size = ui::type::Title;
        // The listener keeps the address of the allocation controller, which therefore has to live
        // as long as the buttons.
        minus->onClick.Add(&allocation, std::string("JiNengFenPei.") + row.minus, row.onMinus);
        // PanduanYanse leaves the texts alone while PingTaiNum is outside 1..4, so this starting 1
        // stays on the page until that changes or a genre card writes its own figures.
        values[i] = ui::Label(group, row.text, {94, 0, 24, 56}, "1", ui::type::Title, Colors::Black, TextAlign::Center);
        Button* plus = ui::MakeButton(group, row.plus, {118, 10, 36, 36}, "+", ui::ButtonStyle::Neutral);
        ui::LabelOf(plus)->size = ui::type::Title;
        plus->onClick.Add(&allocation, std::string("JiNengFenPei.") + row.plus, row.onPlus);
    }
    ui::Label(page, "MatchNote", {kLeft, y + 62, kColumnW, 24}, Tr("Dev_MatchNote"), ui::type::Small,
              ui::palette::MatchSoft);
}
}  // namespace

// Builds the widgets and hands them to the controllers that later read or change them. The pages,
// bar, allocation, colour, genres and themes pointers in c are used without a check, so they must
// be set before the call.
void BuildSetupPage(GameSceneLayers& layers, GameObject* parent, const DevelopmentControllers& c) {
    PanelOpenClose& pages = *c.pages;
    UIProgressBar& bar = *c.bar;
    ui::Modal modal = ui::MakeModal(parent, "KaiFaXuanZe", kPageW, kPageH, Tr("Dev_SetupTitle"));
    GameObject* page = modal.panel;
    pages.KaiFaXuanZe = modal.root;
    ui::CloseButton(page)->onClick.Add(c.starter, "GameStartOpenCloseButton.CloseGameStartPanelShow",
                                       &GameStartOpenCloseButton::CloseGameStartPanelShow);

    // Name: as wide as sixteen characters, its counter beside it and the hint after that.
    ui::Label(page, "NameCaption", {kLeft, 66, 100, 44}, Tr("Dev_NameCaption"), ui::type::Body);
    InputField* name =
        ui::MakeInput(page, "GameName", {kLeft + 100, 62, 400, 48}, Tr("Dev_NamePlaceholder"), kNameLimit);
    GameObject* nameHint = ui::Label(page, "TishiGameName", {kLeft + 570, 66, 210, 44}, Tr("Dev_NameMissing"),
                                     ui::type::Body, ui::palette::Shortfall)
                               ->gameObject();
    nameHint->SetActive(false);
    // The counter spans 532 to 588, between the field's end at 524 and the hint's start at 594.
    // The second rectangle begins at 111, one unit below the field's bottom edge. The hint is
    // shared with the progress bar controller, so both refer to one object.
    ui::InputCounter(name, {kLeft + 508, 66, 56, 44}, {kLeft + 104, 111, 400, 20}, nameHint);
    bar.GameName = name;
    bar.TishiGameName = nameHint;

    // Allocation first: the genre buttons refer to its value texts.
    JiNengFenPei* fenpei = c.allocation;
    NengLiColor* nengli = c.colour;
    Text* values[4];
    BuildAllocation(page, *fenpei, values);
    // Both controllers point at the same four texts. A click on plus or minus goes through
    // JiNengFenPei into the record, and the new figure comes back to the page through NengLiColor,
    // so each text has to be the same ability in both.
    fenpei->MeiShuText = nengli->MeishuText = values[0];
    fenpei->JuQingText = nengli->JuqingText = values[1];
    fenpei->JiQiaoText = nengli->JiqiaoText = values[2];
    fenpei->YinYueText = nengli->YinyueText = values[3];
    // A value of 0 is a value never set: it matches no genre's best.
    nengli->AllocationHint = ui::Label(page, "AllocationHint", {kLeft + 230, 444, kColumnW - 230, 26},
                                       Tr("Dev_ZeroHint"), ui::type::Small, ui::palette::Shortfall, TextAlign::Right)
                                 ->gameObject();
    // Hidden agrees with the texts, which all start at 1; ShowAllocationHint decides from then on.
    nengli->AllocationHint->SetActive(false);

    // Genres and themes, generated from the catalogues at start-up.
    Caption(page, "GenreCaption", {kLeft, 122, 300, 26}, Tr("Dev_GenreCaption"));
    // The five genre cards, each 122 wide, take 610 of the 660 available here.
    GameObject* genreRoot = page->CreateChild("MainTypeButtonRoot", {kLeft, 150, kColumnW, 150});
    auto* genreGroup = genreRoot->AddComponent<ToggleGroup>();
    MainTypeController* genres = c.genres;
    genres->MainTypeButtonTemplate = GenreTemplate(layers.scene, genreGroup, values);
    genres->ButtonRoot = genreRoot;

    Caption(page, "ThemeCaption", {kLeft, 312, 300, 26}, Tr("Dev_ThemeCaption"));
    // The height of 96 has room for two rows of theme cards at 42 each, with 12 to spare.
    GameObject* themeRoot = page->CreateChild("SecondTypeButtonRoot", {kLeft, 340, kColumnW, 96});
    auto* themeGroup = themeRoot->AddComponent<ToggleGroup>();
    SecondTypeController* themes = c.themes;
    themes->SecondTypeButtonTemplate = ThemeTemplate(layers.scene, themeGroup);
    themes->ButtonRoot = themeRoot;

    // What is chosen.
    const float rx = kLeft + kColumnW + 24, rw = kPageW - rx - kLeft;
    // Here rx is 24 + 660 + 24 = 708 and rw is 1000 - 708 - 24 = 268, so the right column keeps
    // the same margin of 24 at the page's edge.
    GameObject* chosen = ui::Panel(page, "Chosen", {rx, 122, rw, 230}, ui::palette::Card);
    Caption(chosen, "MainTypeCaption", {16, 12, rw - 32, 24}, Tr("Dev_GenreCaption"));
    genres->MainTypeName = ui::Label(chosen, "MainTypeName", {16, 36, rw - 32, 34}, "", ui::type::Title);
    Caption(chosen, "MainTypeLevelCaption", {16, 82, rw - 32, 24}, Tr("Dev_MasteryBonus"));
    genres->MainTypeLevel =
        ui::Label(chosen, "MainTypeLevel", {16, 106, rw - 32, 34}, "0", ui::type::Title, ui::palette::Secondary);
    Caption(chosen, "SecondTypeCaption", {16, 152, rw - 32, 24}, Tr("Dev_ThemeCaption"));
    themes->SecondTypeName = ui::Label(chosen, "SecondTypeName", {16, 176, rw - 32, 34}, "", ui::type::Title);
    Text* remembered =
        ui::Label(page, "RememberedAllocation", {rx, 362, rw, 80}, "", ui::type::Small, ui::palette::SoftInk);
    // The remembered allocation is a whole sentence with four values and a match count, so it
    // needs several lines in a column 268 wide.
    remembered->wrap = true;
    genres->RememberedAllocation = remembered;
    // The bar gets the very labels the two controllers write to, so it sees the current choice
    // without a copy. Both labels must have been created above before they are passed on.
    bar.MainTypeName = genres->MainTypeName;
    bar.SecondTypeName = themes->SecondTypeName;

    // Develop.
    ui::Picture(page, "StaminaIcon", {rx, 452, 32, 32}, "Icons/stamina");
    ui::Label(page, "StaminaCost", {rx + 40, 452, rw - 40, 32}, Tr("Dev_StaminaCost"), ui::type::Small,
              ui::palette::SoftInk);
    Button* develop = ui::MakeButton(page, "Yanfazhong", {rx, 500, rw, 64}, Tr("Dev_Develop"));
    ui::LabelOf(develop)->size = ui::type::Title;
    auto* yanfa = develop->gameObject()->AddComponent<YanFaButton>();
    yanfa->Gamename = name;
    // The value is taken at this moment, so pages.PingTaiXuanZe has to be set before this function
    // runs.
    yanfa->pingtai = pages.PingTaiXuanZe;
    develop->onClick.Add(yanfa, "YanFaButton.CloseGameStartPanel", &YanFaButton::CloseGameStartPanel);
    ui::SetMainAction(page, develop);  // Enter in the name field starts the development
    ui::SetTooltip(develop->gameObject(), Tr("Dev_DevelopTip"));
    // This is the button's label, not the button itself, so the pages controller holds the caption
    // text.
    pages.Yanfazhong = ui::LabelOf(develop);
}
