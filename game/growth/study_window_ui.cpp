/*
 * Builds the study window as a tree of panels, buttons and toggles and attaches its controllers.
 * BuildStudyWindowUi makes the frame and the shared controllers, has the two tabs built, fills the
 * controllers' pointers with the objects so made, and then adds the notice line, the help card and
 * the opening button. Both tabs take their rows from StudyRow and their right-hand card from
 * TabDetail, and both hand their experience bar to the same JingYanTiao. The order counts: the
 * buttons are looked up by name, so the tabs must have created them first.
 */
#include "game/growth/study_window_ui.h"

#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/growth/ability_study.h"
#include "game/growth/experience_bars.h"
#include "game/growth/genre_study.h"
#include "game/growth/growth_rules.h"
#include "game/growth/study_detail.h"
#include "game/growth/study_level.h"
#include "game/growth/study_window.h"

namespace {
using namespace ui;

// The window (centred below the top bar, which stays in view with the money and the stamina) and its parts.
constexpr float kWindowW = 1040, kWindowH = 580;
// The body starts below the tab toggles, which end at 64 + 48 = 112, and ends at 124 + 436 = 560,
// leaving 20 of the window's 580.
constexpr float kBodyY = 124, kBodyH = 436;
constexpr float kListX = 20, kRowW = 600, kRowH = 80, kRowGap = 8;
// Relative to a tab, not to the window's top: the list ends at 20 + 600 = 620, the card begins 16
// further on and ends at 1020.
constexpr Rect kDetail{636, 0, 384, kBodyH};
// Relative to the window, because the buttons are children of the panel: 124 + 364 = 488, so they
// end at 544, 16 above the foot of the body.
constexpr float kButtonY = kBodyY + 364, kButtonH = 56;

// A small rounded tag with a word on it.
GameObject* Tag(GameObject* parent, const std::string& name, Rect rect, const std::string& text, Color back) {
    // Half the height as corner radius gives round ends; a tag 24 high gets 12.
    GameObject* tag = Panel(parent, name, rect, back, rect.h / 2);
    // In a list row the tag lies over the toggle and must not take the click meant for it.
    NoClicks(tag);
    Label(tag, "Text", {0, 0, rect.w, rect.h}, text, type::Small, palette::AccentText, TextAlign::Center);
    return tag;
}

// The texts of a row that change during play. The ability tab stores them in NengLiShengJi; the
// genre tab drops them, as its row is a template.
struct RowTexts {
    Text* level;
    Text* price;
};

// One row of a study list, a genre cell or an ability: picture, name, level (with its max-level tag), study price
// and stamina cost, highlighted while its toggle is on.
RowTexts StudyRow(GameObject* row, ToggleGroup* group, const std::string& name, const std::string& picture) {
    // The caller creates the row and sets its rect, so the same code fills a template and a row
    // already in place. The parts are laid out for a height of kRowH; the checkmark follows the
    // row's own rect.
    auto* back = row->AddComponent<Image>();
    back->color = palette::Card;
    back->rounding = 12;
    back->outlineColor = palette::PanelEdge;
    back->outlineWidth = 2;
    auto* toggle = row->AddComponent<Toggle>();
    toggle->group = group;

    Picture(row, "StudyImage", {12, 8, 64, 64}, picture)->rounding = 10;
    GameObject* info = row->CreateChild("Image", {92, 0, 240, kRowH});
    Label(info, "StudyName", {0, 8, 240, 34}, name, type::Body, palette::Ink);
    Label(info, "LevelCaption", {0, 44, 44, 28}, Tr("Study_LevelCaption"), type::Small, palette::SoftInk);
    Text* level = Label(info, "Level", {44, 40, 44, 32}, "1", type::Body, palette::Accent);
    Tag(info, "MaxTag", {90, 46, 52, 24}, Tr("Study_MaxTag"), palette::Secondary)->SetActive(false);

    GameObject* cost = row->CreateChild("TiLiImage", {340, 0, 250, kRowH});
    Picture(cost, "MoneyIcon", {0, 24, 32, 32}, "Icons/money");
    Text* price = Label(cost, "Meishu_Money_Xiaohao", {38, 20, 112, 40}, "", type::Body, palette::Ink);
    Picture(cost, "StaminaIcon", {156, 24, 32, 32}, "Icons/stamina");
    Label(cost, "StaminaCost", {194, 20, 50, 40}, std::to_string(kStudyStamina), type::Body, palette::Ink);

    // A faint tint, so the row stays readable beneath it. It covers the whole row and is made
    // last, which is why it has to let clicks through to the toggle.
    GameObject* check = Panel(row, "Checkmark", {0, 0, row->rect.w, row->rect.h}, palette::Accent.WithAlpha(0.16f), 12);
    check->GetComponent<Image>()->outlineColor = palette::Accent;
    check->GetComponent<Image>()->outlineWidth = 3;
    NoClicks(check);
    toggle->checkmark = check;
    // Starts off without notifying, so building a row does not count as choosing it.
    toggle->SetIsOnWithoutNotify(false);
    return {level, price};
}

// What a finished card hands back: the selection goes to the tab's controller, the bar and the
// number to JingYanTiao.
struct DetailParts {
    StudySelection* selection;
    Image* bar;
    Text* number;
};

// The card beside a list: the selected row, its experience bar with the number out of 100, and the rules.
DetailParts DetailCard(GameObject* tab, const std::string& rules) {
    GameObject* card = Panel(tab, "Detail", kDetail, palette::Card);
    NoClicks(card);
    auto* selection = card->AddComponent<StudySelection>();
    NoClicks(Panel(card, "PictureBack", {20, 20, 96, 96}, palette::Panel, 14));
    selection->picture = Picture(card, "Picture", {24, 24, 88, 88}, "");
    selection->picture->rounding = 12;
    selection->name = Label(card, "Name", {132, 22, 232, 40}, "", type::Title, palette::Ink);
    selection->level = Label(card, "LevelText", {132, 68, 130, 32}, "", type::Body, palette::Accent);
    selection->maxBadge = Tag(card, "MaxBadge", {266, 70, 98, 28}, Tr("Study_Maxed"), palette::Secondary);
    selection->maxBadge->SetActive(false);

    Label(card, "ExperienceCaption", {20, 134, 160, 28}, Tr("Study_ExperienceCaption"), type::Small, palette::SoftInk);
    Image* bar = ProgressBar(card, "ExperienceBar", {20, 166, 344, 24});
    // Right-aligned to end at 190 + 110 = 300, 8 before the fixed maximum at 308, so the gap stays
    // the same for one digit or two.
    Text* number =
        Label(card, "ExperienceNumber", {190, 196, 110, 30}, "0", type::Body, palette::Ink, TextAlign::Right);
    Label(card, "ExperienceMax", {308, 196, 56, 30}, "/ 100", type::Body, palette::SoftInk);
    // Ends at 236 + 76 = 312 in the card. The notice line starts at 318 of the same body, so a
    // taller rules text would run into it.
    Label(card, "Rules", {20, 236, 344, 76}, rules, type::Small, palette::SoftInk)->wrap = true;
    return {selection, bar, number};
}

// The study and video buttons of a tab and their handlers.
struct TabButtons {
    // The object names also serve as keys: BuildStudyWindowUi finds the finished buttons by them.
    const char* studyObject;
    // A pointer to member lets TabDetail bind different methods of the same StudyLevel object for
    // each tab.
    void (StudyLevel::*study)();
    const char* studyHandler;  // its name as the tree shows it
    const char* videoObject;
    void (StudyLevel::*video)();
    const char* videoHandler;
};
constexpr TabButtons kGenreButtons{
    "LingGan_ShengjiAnniu",          &StudyLevel::LevelButton,          "StudyLevel.LevelButton",
    "LingGan_shengjianniu_guanggao", &StudyLevel::Guanggao_LevelButton, "StudyLevel.Guanggao_LevelButton"};
constexpr TabButtons kAbilityButtons{"Study_shengjianniu",      &StudyLevel::NengLiLevel,
                                     "StudyLevel.NengLiLevel",  "Study_shengjianniu_guanggao",
                                     &StudyLevel::Nengli_click, "StudyLevel.Nengli_click"};

// The detail card of a tab with the tab's rules, and the tab's buttons at the foot of the card (the buttons of
// both tabs share the place; the tab switch shows one pair).
DetailParts TabDetail(GameObject* tab, GameObject* panel, const std::string& rules, StudyLevel* handlers,
                      const TabButtons& b) {
    DetailParts detail = DetailCard(tab, rules);
    StudySelection* selection = detail.selection;
    selection->studyLabel = Tr("Study_StudyButton");
    selection->videoLabel = Tr("Study_VideoButton");
    // The buttons hang on the panel and not on the tab, so hiding a tab leaves its buttons on
    // view; QieHuanJiaoBen has to switch them along with it.
    selection->study = MakeButton(panel, b.studyObject, {656, kButtonY, 160, kButtonH}, selection->studyLabel);
    selection->study->onClick.Add(handlers, b.studyHandler, b.study);
    selection->video =
        MakeButton(panel, b.videoObject, {828, kButtonY, 192, kButtonH}, selection->videoLabel, ButtonStyle::Secondary);
    selection->video->onClick.Add(handlers, b.videoHandler, b.video);
    // The label is narrowed and pushed right to make room for the video mark at the button's left
    // end.
    LabelOf(selection->video)->gameObject()->rect = {44, 0, 144, kButtonH};
    Picture(selection->video->gameObject(), "VideoMark", {14, 12, 32, 32}, "Icons/video");
    return detail;
}

// Builds the genre tab, but none of its cells: StudyMainTypeController receives a template cell
// and the transform that holds the list. The tab is left active because the window starts on it.
GameObject* BuildGenreTab(Scene& scene, GameObject* panel, StudyLevel* handlers, JingYanTiao* bars) {
    GameObject* tab = panel->CreateChild("MainTypeMianBan", {0, kBodyY, kWindowW, kBodyH});
    auto* list = tab->AddComponent<StudyMainTypeController>();
    list->SlotTransform = tab->CreateChild("StudySlotTransform", {kListX, 0, kRowW, kBodyH});
    // Each tab has a toggle group of its own, so a choice in one list does not clear the choice in
    // the other.
    auto* group = list->SlotTransform->AddComponent<ToggleGroup>();
    GameObject* cell = scene.CreateTemplate("MainTypeSlot", {0, 0, kRowW, kRowH});
    StudyRow(cell, group, "", "");
    auto* button = cell->AddComponent<StudyInformationButton>();
    // Listener and target sit on the same cell, so the template carries its own handling.
    cell->GetComponent<Toggle>()->onValueChanged.Add(button, "StudyInformationButton.OnToggle",
                                                     &StudyInformationButton::OnToggle);
    list->MainTypeSlot = cell;

    const DetailParts detail = TabDetail(tab, panel, Tr("Study_GenreRules"), handlers, kGenreButtons);
    list->selection = detail.selection;
    bars->LingGanJingYanTiao = detail.bar;
    bars->LingGanText = detail.number;
    return tab;
}

// Builds the ability tab with one fixed row for each entry of AbilityAt and stores the rows' texts
// in NengLiShengJi. The tab ends up hidden, the counterpart of the genre tab.
GameObject* BuildAbilityTab(GameObject* panel, StudyLevel* handlers, JingYanTiao* bars) {
    GameObject* tab = panel->CreateChild("NengLiMianBan", {0, kBodyY, kWindowW, kBodyH});
    auto* abilities = tab->AddComponent<NengLiShengJi>();
    auto* group = tab->AddComponent<ToggleGroup>();
    // Both tables hold the addresses of fields that the loop below fills. They are indexed with
    // the same i as AbilityAt, so their order must match the ability rows, and with four entries
    // each they must grow together with that list.
    Text** const levels[] = {&abilities->MeiShuLevel, &abilities->JuQingLevel, &abilities->JiQiaoLevel,
                             &abilities->YinYueLevel};
    Text** const prices[] = {&abilities->MeiShu_money, &abilities->JuQing_money, &abilities->JiQiao_money,
                             &abilities->YinYue_money};
    // A null from AbilityAt ends the loop. Row i starts at i * 88, so row 3 starts at 264 and ends
    // at 344.
    for (int i = 0; const AbilityRow* a = AbilityAt(i); ++i) {
        GameObject* row =
            tab->CreateChild(a->toggleName, {kListX, static_cast<float>(i) * (kRowH + kRowGap), kRowW, kRowH});
        const RowTexts texts = StudyRow(row, group, "", a->picture);  // the tab writes the names
        *levels[i] = texts.level;
        *prices[i] = texts.price;
        // Shows the controller's initial selection in the list without reporting it as a change.
        if (i == abilities->DangqianxuanzhongNum) row->GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
    }
    // Sits below the fourth row at 4 * 88 + 8 = 360 and ends at 420 of the body's 436. The 4
    // stands for the number of ability rows and has to change with it.
    Label(tab, "Effect", {kListX, 4 * (kRowH + kRowGap) + 8, kRowW, 60}, Tr("Study_AbilityEffect"), type::Small,
          palette::SoftInk)
        ->wrap = true;

    const DetailParts detail = TabDetail(tab, panel, Tr("Study_AbilityRules"), handlers, kAbilityButtons);
    abilities->selection = detail.selection;
    bars->StudyJingyantiao = detail.bar;
    bars->StudyText = detail.number;
    // Hides the tab's own children only; its two buttons belong to the panel and are hidden in
    // BuildStudyWindowUi.
    tab->SetActive(false);
    return tab;
}

// The "?" card: the rules in full and the genres that can be mastered, listed by StudyInformation.
void BuildHelpCard(Scene& scene, GameObject* panel) {
    // The component sits on the panel and not on the card, since the card is inactive while the
    // help is closed.
    auto* help = panel->AddComponent<StudyHelp>();
    Button* open = MakeButton(panel, "HelpButton", {kWindowW - 104, 12, 40, 40}, "?", ButtonStyle::Neutral);
    LabelOf(open)->size = type::Title;
    open->onClick.Add(help, "StudyHelp.Open", &StudyHelp::Open);

    // A shade over the whole window (it takes the clicks) with the card on it.
    GameObject* shade = Panel(panel, "StudyHelp", {0, 0, kWindowW, kWindowH}, palette::Backdrop, Radius);
    // Open and Close switch the shade, and the card goes with it as its child.
    help->card = shade;
    GameObject* card = Panel(shade, "Card", {90, 100, 860, 390}, palette::Panel, Radius);
    card->GetComponent<Image>()->outlineColor = palette::Accent;
    card->GetComponent<Image>()->outlineWidth = 3;
    Label(card, "Title", {0, 18, 860, 40}, Tr("Study_HelpTitle"), type::Title, palette::Ink, TextAlign::Center);
    Label(card, "Rules", {40, 70, 780, 124}, Tr("Study_HelpRules"), type::Body, palette::Ink)->wrap = true;
    Label(card, "GenresCaption", {40, 206, 780, 30}, Tr("Study_HelpGenres"), type::Body, palette::SoftInk);

    auto* genres = card->AddComponent<StudyInformation>();
    // The strip is 780 wide, so at most five chips of 148 (740 together) fit side by side.
    genres->Root = card->CreateChild("Root", {40, 244, 780, 44});
    GameObject* chip = scene.CreateTemplate("StudyCell", {0, 0, 148, 44});
    GameObject* face = Panel(chip, "Image", {0, 0, 148, 44}, palette::Secondary, 22);
    NoClicks(face);
    Label(face, "StudyName", {0, 0, 148, 44}, "", type::Body, palette::AccentText, TextAlign::Center);
    // The list writes the genre's name into both texts; the chip shows it once.
    Label(face, "Level", {0, 0, 148, 44}, "", type::Body, palette::AccentText, TextAlign::Center)
        ->gameObject()
        ->SetActive(false);
    genres->StudyCell = chip;
    // StudyHelp calls LoadAllStudyButton through this pointer on opening, so no chips are made
    // here.
    help->genres = genres;

    MakeButton(card, "HelpClose", {330, 314, 200, ButtonH}, Tr("Study_HelpClose"))
        ->onClick.Add(help, "StudyHelp.Close", &StudyHelp::Close);
    shade->SetActive(false);
}
}  // namespace

void BuildStudyWindowUi(GameSceneLayers& layers) {
    Modal m = MakeModal(layers.panels, "StudyPanel", kWindowW, kWindowH, Tr("Study_WindowTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    GameObject* panel = m.panel;
    // These four components come before the widgets because the code below needs them: the first
    // three as targets of the handlers, JingYanTiao to receive the experience bars.
    auto* opener = panel->AddComponent<StudyOpenButton>();
    auto* tabs = panel->AddComponent<QieHuanJiaoBen>();
    auto* handlers = panel->AddComponent<StudyLevel>();
    auto* bars = panel->AddComponent<JingYanTiao>();
    // CloseStudyPanelShow hides this one object, so it has to be the root of the modal and not
    // just the inner panel.
    opener->StudyPanel = m.root;
    opener->BeiJingPanel = m.backdrop;

    // The backdrop keeps the top bar bright (and out of reach); a click on the dimmed part closes the window.
    m.backdrop->GetComponent<Image>()->color = Colors::Clear;
    // Leaves the top 64 free and reaches down to 64 + 656 = 720.
    GameObject* dim = Panel(m.backdrop, "Dim", {0, 64, 1280, 656}, palette::Backdrop, 0);
    opener->StudyBackgroundClose = dim->AddComponent<Button>();
    opener->StudyBackgroundClose->onClick.Add(opener, "StudyOpenButton.CloseStudyPanelShow",
                                              &StudyOpenButton::CloseStudyPanelShow);
    CloseButton(panel)->onClick.Add(opener, "StudyOpenButton.CloseStudyPanelShow",
                                    &StudyOpenButton::CloseStudyPanelShow);

    auto* tabGroup = panel->AddComponent<ToggleGroup>();
    Toggle* genreTab = MakeToggle(panel, "MainTypeTab", {20, 64, 180, 48}, Tr("Study_GenreTab"), tabGroup);
    Toggle* abilityTab = MakeToggle(panel, "NengLiTab", {212, 64, 180, 48}, Tr("Study_AbilityTab"), tabGroup);
    genreTab->onValueChanged.Add(tabs, "QieHuanJiaoBen.MainTypeTab", &QieHuanJiaoBen::MainTypeTab);
    abilityTab->onValueChanged.Add(tabs, "QieHuanJiaoBen.NengLiTab", &QieHuanJiaoBen::NengLiTab);
    // Set silently because the handler is already bound: MainTypeTab would otherwise run before
    // the panels and buttons it switches have been assigned.
    genreTab->SetIsOnWithoutNotify(true);
    // One toggle for two users: the opener turns it on to start with the genres, the tab switch to
    // keep it in step with the panel.
    tabs->Moren = opener->Moren = genreTab;

    // The cash in hand, written by both tabs.
    GameObject* purse = Panel(panel, "Purse", {700, 64, 320, 48}, palette::Ink, 12);
    NoClicks(purse);
    Label(purse, "Caption", {16, 0, 90, 48}, Tr("Study_Purse"), type::Small, palette::TopBarText.WithAlpha(0.75f));
    Picture(purse, "MoneyIcon", {104, 8, 32, 32}, "Icons/money");
    Text* money = Label(purse, "PlayerMoney", {144, 0, 166, 48}, "", type::Title, Colors::White);

    GameObject* genre = BuildGenreTab(layers.scene, panel, handlers, bars);
    GameObject* ability = BuildAbilityTab(panel, handlers, bars);
    auto* list = genre->GetComponent<StudyMainTypeController>();
    auto* abilities = ability->GetComponent<NengLiShengJi>();
    list->PlayerMoney = abilities->PlayerMoney = money;
    tabs->MainTypeMianBan = opener->MaintyPanle = genre;
    tabs->NengLiMianBan = opener->studyPnale = ability;

    // The names must match those in kGenreButtons and kAbilityButtons; a button renamed there has
    // to be renamed here too.
    auto object = [&](const char* name) { return panel->FindChild(name); };
    tabs->MainTypeButton = opener->LingGan_ShengjiAnniu = object("LingGan_ShengjiAnniu");
    tabs->NengLiButton = opener->Study_shengjianniu = object("Study_shengjianniu");
    tabs->LingGan_shengjianniu_guanggao = opener->LingGan_shengjianniu_guanggao =
        object("LingGan_shengjianniu_guanggao");
    tabs->Study_shengjianniu_guanggao = opener->Study_shengjianniu_guanggao = object("Study_shengjianniu_guanggao");
    // The silent toggle above ran no tab handler, so the ability pair has to be hidden by hand to
    // match the genre tab. Otherwise both pairs would lie on the same spot.
    tabs->NengLiButton->SetActive(false);
    tabs->Study_shengjianniu_guanggao->SetActive(false);

    // The line reporting the last study step, above the buttons.
    GameObject* line = Panel(panel, "XuexiPanle", {656, kBodyY + 318, 364, 38}, palette::MatchSoft.WithAlpha(0.2f), 10);
    NoClicks(line);
    auto* notice = line->AddComponent<StudyNotice>();
    notice->line = Label(line, "Text", {10, 0, 344, 38}, "", type::Small, palette::Ink, TextAlign::Center);
    line->SetActive(false);
    opener->XuexiPanle = line;

    BuildHelpCard(layers.scene, panel);

    // This button lies in the bottom bar, outside the window, but its handler belongs to the
    // opener on the window's panel.
    opener->StudyButton =
        layers.AddBottomButton("StudyButton", "Icons/study", Tr("Study_Button"), Tr("Study_ButtonTip"));
    opener->StudyButton->onClick.Add(opener, "StudyOpenButton.OpenStudyPanelShow",
                                     &StudyOpenButton::OpenStudyPanelShow);
    // Assigned apart from the notice's other field because the button exists only from here on.
    notice->openButton = opener->StudyButton;
}
