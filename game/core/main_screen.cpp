#include "game/core/main_screen.h"

#include <algorithm>

#include "engine/chart.h"
#include "engine/resources.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/save_slots.h"
#include "game/core/stamina_bar.h"
#include "game/core/ui_kit.h"

namespace {
// Keeps the room's window showing the same season picture as the top bar.
class SeasonWindow : public Script<SeasonWindow> {
public:
    SOLODEV_CLASS_NAME(SeasonWindow)
    Image* source = nullptr;
    Image* target = nullptr;
    void Update() override {
        if (source && target && source->sprite) target->sprite = source->sprite;
    }
};

Text* TopValue(GameObject* bar, const std::string& groupName, const std::string& name, float x, float w,
               const std::string& icon, const std::string& caption) {
    GameObject* group = bar->CreateChild(groupName, {x, 8, w, 48});
    ui::Picture(group, "Icon", {0, 4, 40, 40}, icon);
    ui::Label(group, "Caption", {48, 0, w - 48, 18}, caption, ui::type::Small, ui::palette::TopBarText.WithAlpha(0.7f));
    return ui::Label(group, name, {48, 16, w - 48, 32}, "0", ui::type::Body, ui::palette::TopBarText);
}

// The date of the top bar as the pack's pattern orders it ("第{0}年{1}月{2}日{3}时": {0} the year, {1} the
// month, {2} the day, {3} the hour): each figure a text of its own, right-aligned before a word that follows it
// ("1年"), else left-aligned after the word before it ("Y1"). A word takes its width; one with Chinese in it at
// least that of a character and its margin.
void BuildDate(GameObject* date, GlobalController& g) {
    struct Field {
        const char* name;
        Text** target;
    };
    const Field fields[] = {{"DateTimeText_nian", &g.DateTimeText_nian},
                            {"DateTimeText_yue", &g.DateTimeText_yue},
                            {"DateTimeText", &g.DateTimeText},
                            {"DateTimeText_Ri", &g.DateTimeText_Ri}};
    // The pattern as words and figures: a figure is {0} to {3}, each used once.
    struct Piece {
        std::string word;
        int field = -1;
    };
    std::vector<Piece> pieces;
    const std::string pattern = Tr("Screen_DatePattern");
    bool used[4] = {};
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char digit = i + 2 < pattern.size() && pattern[i] == '{' && pattern[i + 2] == '}' ? pattern[i + 1] : 0;
        if (digit >= '0' && digit <= '3' && !used[digit - '0']) {
            used[digit - '0'] = true;
            pieces.push_back({"", digit - '0'});
            i += 2;
        } else {
            if (pieces.empty() || pieces.back().field >= 0) pieces.push_back({});
            pieces.back().word += pattern[i];
        }
    }
    for (int f = 0; f < 4; ++f)  // a pattern that leaves a figure out still shows it, at the end
        if (!used[f]) pieces.push_back({"", f});

    // A figure is right-aligned before its unit ("1年") and left-aligned after a word glued to it ("Y1"), which
    // then is right-aligned itself, so that the two touch whatever the word's real width.
    auto leftFigure = [&](size_t i) {
        const bool wordAfter = i + 1 < pieces.size() && pieces[i + 1].field < 0 && pieces[i + 1].word.front() != ' ';
        const bool wordBefore = i > 0 && pieces[i - 1].field < 0 && pieces[i - 1].word.back() != ' ';
        return wordBefore && !wordAfter;
    };
    constexpr float kFigureW = 34, kFigureGap = 2, kFirstWordW = 24, kWordW = 26, kWordGap = 4;
    float x = 48;
    std::string wordName = "Prefix";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.field < 0) {
            const bool first = i == 0, glued = i + 1 < pieces.size() && leftFigure(i + 1);
            const bool latin = std::all_of(p.word.begin(), p.word.end(), [](char c) { return c >= 0; });
            const float w = std::max(latin   ? 0
                                     : first ? kFirstWordW
                                             : kWordW,
                                     EstimateTextWidth(p.word, ui::type::Body));
            ui::Label(date, wordName, {x, 16, w, 32}, p.word, ui::type::Body,
                      first ? ui::palette::TopBarText : ui::palette::TopBarText.WithAlpha(0.8f),
                      glued ? TextAlign::Right : TextAlign::Left);
            x += w + (first || glued ? 0 : kWordGap);
            continue;
        }
        const Field& field = fields[p.field];
        *field.target = ui::Label(date, field.name, {x, 16, kFigureW, 32}, "0", ui::type::Body, ui::palette::TopBarText,
                                  leftFigure(i) ? TextAlign::Left : TextAlign::Right);
        x += kFigureW + kFigureGap;
        wordName = std::string(field.name) + "_unit";
    }
}

void BuildTopBar(GameSceneLayers& layers, GlobalController& g) {
    GameObject* bar = layers.topBar;
    g.MoneyText = TopValue(bar, "Money", "MoneyText", 16, 190, "Icons/money", Tr("Screen_MoneyCaption"));
    ui::SetTooltip(g.MoneyText->gameObject()->parent(), Tr("Screen_MoneyTooltip"));
    g.FansText = TopValue(bar, "Fans", "FansText", 214, 170, "Icons/fans", Tr("Screen_FansCaption"));
    ui::SetTooltip(g.FansText->gameObject()->parent(), Tr("Screen_FansTooltip"));

    GameObject* date = bar->CreateChild("Date", {396, 8, 330, 48});
    ui::SetTooltip(date, Tr("Screen_DateTooltip"));
    ui::Picture(date, "Icon", {0, 4, 40, 40}, "Icons/calendar");
    ui::Label(date, "Caption", {48, 0, 280, 18}, Tr("Screen_DateCaption"), ui::type::Small,
              ui::palette::TopBarText.WithAlpha(0.7f));
    BuildDate(date, g);

    GameObject* season = bar->CreateChild("Season", {732, 6, 160, 52});
    ui::SetTooltip(season, Tr("Screen_SeasonTooltip"));
    // Before its first month a new game shows spring; the clock sets the season from month 1 on.
    g.jijie = ui::Picture(season, "jijie", {0, 0, 84, 52}, g.jijie_chun);
    g.jijie->rounding = 8;
    g.jijie->preserveAspect = false;
    g.jijietext =
        ui::Label(season, "jijietext", {92, 10, 68, 32}, Tr("Screen_Spring"), ui::type::Body, ui::palette::TopBarText);
}

// The stamina every study, run and meal changes, in its slot of the top bar.
void BuildStaminaBar(GameSceneLayers& layers) {
    GameObject* slot = layers.TopBarSlot("stamina");
    auto* bar = slot->AddComponent<TiLiTiao>();
    ui::Picture(slot, "Icon", {0, 6, 40, 40}, "Icons/stamina");
    ui::Label(slot, "Caption", {48, 0, 100, 18}, Tr("Screen_StaminaCaption"), ui::type::Small,
              ui::palette::TopBarText.WithAlpha(0.7f));
    // Named apart from the development bar, which is also a GameProductionProgressBar.
    bar->GameProductionProgressBar = ui::ProgressBar(slot, "StaminaBar", {48, 26, 100, 16});
    bar->TiliNum = ui::Label(slot, "TiliNum", {152, 14, 58, 32}, "100%", ui::type::Body, ui::palette::TopBarText,
                             TextAlign::Right);
}

void BuildRoom(GameSceneLayers& layers, GlobalController& g) {
    GameObject* room = layers.room;
    auto* back = ui::Picture(room, "Background", {0, 0, 880, 520}, "Room/background");
    back->preserveAspect = false;
    back->rounding = ui::Radius;
    GameObject* window = room->CreateChild("Window", {470, 36, 340, 240});
    auto* view = ui::Picture(window, "SeasonView", {30, 28, 280, 175}, "");
    view->color = Colors::White;
    view->preserveAspect = false;
    ui::Picture(window, "Frame", {0, 0, 340, 240}, "Room/window");
    auto* mirror = window->AddComponent<SeasonWindow>();
    mirror->source = g.jijie;
    mirror->target = view;
    view->sprite = g.jijie->sprite;

    ui::Picture(room, "Bed", {24, 336, 300, 160}, "Room/bed");
    ui::Picture(room, "Desk", {330, 300, 420, 200}, "Room/desk");
    ui::Picture(room, "Chair", {500, 330, 140, 180}, "Room/chair");
    ui::Picture(room, "Developer", {490, 236, 160, 220}, "Room/developer");

    // Monthly-cost notice, shown on day 30.
    GameObject* notice = ui::Panel(room, "meiyuefeiyong", {20, 20, 250, 150}, ui::palette::Panel);
    notice->GetComponent<Image>()->outlineColor = ui::palette::Shortfall;
    notice->GetComponent<Image>()->outlineWidth = 2;
    ui::Label(notice, "Title", {16, 8, 220, 30}, Tr("Screen_MonthCostTitle"), ui::type::Body, ui::palette::Shortfall);
    ui::Label(notice, "Rent", {16, 38, 220, 24}, Tr("Screen_RentCost", {"6000"}), ui::type::Small);
    g.gongsimeiyuefeiyong =
        ui::Label(notice, "gongsimeiyuefeiyong", {16, 62, 220, 24}, Tr("Screen_CompanyCost", {"0"}), ui::type::Small);
    g.Nvpengyoubaoyangfei = ui::Label(notice, "Nvpengyoubaoyangfei", {16, 86, 220, 24}, "", ui::type::Small);
    ui::Label(notice, "MoneyCaption", {16, 114, 60, 26}, Tr("Screen_BalanceCaption"), ui::type::Small,
              ui::palette::SoftInk);
    g.Money = ui::Label(notice, "Money", {70, 112, 170, 28}, "", ui::type::Body);
    notice->SetActive(false);
    g.meiyuefeiyong = notice;

    // Bankruptcy countdown banner.
    GameObject* banner = ui::Panel(room, "pochanjiemian", {290, 20, 300, 64}, ui::palette::Shortfall);
    ui::Label(banner, "Caption", {16, 0, 170, 64}, Tr("Screen_BankruptcyCountdown"), ui::type::Body, Colors::White);
    g.pochanshengyutianshu = ui::Label(banner, "pochanshengyutianshu", {176, 0, 60, 64}, "60", ui::type::Title,
                                       Colors::White, TextAlign::Right);
    ui::Label(banner, "Unit", {240, 0, 50, 64}, Tr("Screen_DaysUnit"), ui::type::Body, Colors::White);
    banner->SetActive(false);
    g.pochanjiemian = banner;
}

void BuildBankruptcyPrompt(GameSceneLayers& layers, GlobalController& g) {
    ui::Modal prompt = ui::MakeModal(layers.panels, "pochanquerenjiemian", 560, 300, Tr("Screen_BankruptTitle"));
    ui::Label(prompt.panel, "Body", {ui::Pad, 70, 520, 100}, Tr("Screen_BankruptBody"), ui::type::Body,
              ui::palette::Ink, TextAlign::Center)
        ->wrap = true;
    auto* rescue = ui::MakeButton(prompt.panel, "Rescue", {40, 200, 230, 60}, Tr("Screen_BankruptRescue"));
    rescue->onClick.Add(&g, "GlobalController.pochanqueren", &GlobalController::pochanqueren);
    auto* giveUp = ui::MakeButton(prompt.panel, "GiveUp", {290, 200, 230, 60}, Tr("Screen_BankruptGiveUp"),
                                  ui::ButtonStyle::Neutral);
    giveUp->onClick.Add(&g, "GlobalController.AskGiveUp", &GlobalController::AskGiveUp);
    g.pochanquerenjiemian = prompt.root;

    // Giving up deletes the game of this slot for good: the player is asked once more.
    ui::ConfirmDialog ask = ui::MakeConfirmDialog(layers.panels, "GiveUpConfirm", Tr("Screen_GiveUpTitle"),
                                                  Tr("Screen_GiveUpBody", {std::to_string(SaveSlots::Current() + 1)}),
                                                  Tr("Screen_GiveUpConfirm"), Tr("Screen_GiveUpCancel"));
    ask.confirm->onClick.Add(&g, "GlobalController.quxiao", &GlobalController::quxiao);
    ask.cancel->onClick.Add(&g, "GlobalController.CancelGiveUp", &GlobalController::CancelGiveUp);
    g.giveUpConfirm = ask.modal.panel;
    g.giveUpConfirmBackdrop = ask.modal.backdrop;
}

// The log scrolls: newest at the bottom, followed as lines arrive unless the player has scrolled up to read. A
// toggle in its header hides the routine lines (the hours and the saves).
void BuildMessageLog(GameSceneLayers& layers) {
    GameObject* log = layers.messageLog;
    ui::Label(log, "Title", {16, 8, 150, 30}, Tr("Screen_LogTitle"), ui::type::Body, ui::palette::SoftInk);
    Toggle* hide = ui::MakeToggle(log, "HideRoutine", {196, 8, 156, 30}, Tr("Screen_LogEventsOnly"));
    ui::LabelOf(hide)->size = ui::type::Small;
    ui::SetTooltip(hide->gameObject(), Tr("Screen_LogEventsOnlyTooltip"));
    ui::ScrollArea area = ui::MakeScrollArea(log, "MsgScroll", {16, 42, 336, 466}, "MsgText", true);
    auto* text = area.content->AddComponent<Text>();
    text->size = ui::type::Small;
    text->color = ui::palette::Ink;
    text->wrap = true;
    text->fitHeight = true;
    auto* msg = log->AddComponent<MSGcontroller>();
    msg->MsgText = text;
    msg->hideRoutine = hide;
    hide->onValueChanged.Add(msg, "MSGcontroller.HideRoutineLines", &MSGcontroller::HideRoutineLines);
}
}  // namespace

void BuildMainScreen(GameSceneLayers& layers, GlobalController& global) {
    BuildTopBar(layers, global);
    BuildStaminaBar(layers);
    BuildRoom(layers, global);
    BuildMessageLog(layers);
    BuildBankruptcyPrompt(layers, global);
}
