#include "game/core/main_screen.h"

#include "engine/resources.h"
#include "game/core/global_controller.h"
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

void BuildTopBar(GameSceneLayers& layers, GlobalController& g) {
    GameObject* bar = layers.topBar;
    g.MoneyText = TopValue(bar, "Money", "MoneyText", 16, 190, "Icons/money", "资金");
    ui::SetTooltip(g.MoneyText->gameObject()->parent(),
                   "资金：手上的钱。每月30日要付房租6000元，还有公司管理费和女朋友的保养费；资金为负时开始破产倒计时");
    g.FansText = TopValue(bar, "Fans", "FansText", 214, 170, "Icons/fans", "粉丝");
    ui::SetTooltip(g.FansText->gameObject()->parent(), "粉丝：喜欢你的游戏的玩家。粉丝越多，新作卖得越好");

    GameObject* date = bar->CreateChild("Date", {396, 8, 330, 48});
    ui::SetTooltip(date, "日期：第几年、几月、几日、几时。一天24小时，一个月30天，一年12个月");
    ui::Picture(date, "Icon", {0, 4, 40, 40}, "Icons/calendar");
    ui::Label(date, "Caption", {48, 0, 280, 18}, "日期", ui::type::Small, ui::palette::TopBarText.WithAlpha(0.7f));
    // 第 [年] 年 [月] 月 [日] 日 [时] 时
    struct Part {
        const char* name;
        const char* unit;
        Text** target;
    };
    Part parts[] = {{"DateTimeText_nian", "年", &g.DateTimeText_nian},
                    {"DateTimeText_yue", "月", &g.DateTimeText_yue},
                    {"DateTimeText", "日", &g.DateTimeText},
                    {"DateTimeText_Ri", "时", &g.DateTimeText_Ri}};
    float x = 48;
    ui::Label(date, "Prefix", {x, 16, 24, 32}, "第", ui::type::Body, ui::palette::TopBarText);
    x += 24;
    for (auto& p : parts) {
        *p.target =
            ui::Label(date, p.name, {x, 16, 34, 32}, "0", ui::type::Body, ui::palette::TopBarText, TextAlign::Right);
        ui::Label(date, std::string(p.name) + "_unit", {x + 36, 16, 26, 32}, p.unit, ui::type::Body,
                  ui::palette::TopBarText.WithAlpha(0.8f));
        x += 66;
    }

    GameObject* season = bar->CreateChild("Season", {732, 6, 160, 52});
    ui::SetTooltip(season, "季节：每三个月换一次");
    // Before its first month a new game shows spring; the clock sets the season from month 1 on.
    g.jijie = ui::Picture(season, "jijie", {0, 0, 84, 52}, g.jijie_chun);
    g.jijie->rounding = 8;
    g.jijie->preserveAspect = false;
    g.jijietext = ui::Label(season, "jijietext", {92, 10, 68, 32}, "春天", ui::type::Body, ui::palette::TopBarText);
}

// The stamina every study, run and meal changes, in its slot of the top bar.
void BuildStaminaBar(GameSceneLayers& layers) {
    GameObject* slot = layers.TopBarSlot("stamina");
    auto* bar = slot->AddComponent<TiLiTiao>();
    ui::Picture(slot, "Icon", {0, 6, 40, 40}, "Icons/stamina");
    ui::Label(slot, "Caption", {48, 0, 100, 18}, "体力", ui::type::Small, ui::palette::TopBarText.WithAlpha(0.7f));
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
    ui::Label(notice, "Title", {16, 8, 220, 30}, "本月支出", ui::type::Body, ui::palette::Shortfall);
    ui::Label(notice, "Rent", {16, 38, 220, 24}, "房租-6000", ui::type::Small);
    g.gongsimeiyuefeiyong = ui::Label(notice, "gongsimeiyuefeiyong", {16, 62, 220, 24}, "公司-0", ui::type::Small);
    g.Nvpengyoubaoyangfei = ui::Label(notice, "Nvpengyoubaoyangfei", {16, 86, 220, 24}, "", ui::type::Small);
    ui::Label(notice, "MoneyCaption", {16, 114, 60, 26}, "余额", ui::type::Small, ui::palette::SoftInk);
    g.Money = ui::Label(notice, "Money", {70, 112, 170, 28}, "", ui::type::Body);
    notice->SetActive(false);
    g.meiyuefeiyong = notice;

    // Bankruptcy countdown banner.
    GameObject* banner = ui::Panel(room, "pochanjiemian", {290, 20, 300, 64}, ui::palette::Shortfall);
    ui::Label(banner, "Caption", {16, 0, 170, 64}, "破产倒计时", ui::type::Body, Colors::White);
    g.pochanshengyutianshu = ui::Label(banner, "pochanshengyutianshu", {176, 0, 60, 64}, "60", ui::type::Title,
                                       Colors::White, TextAlign::Right);
    ui::Label(banner, "Unit", {240, 0, 50, 64}, "天", ui::type::Body, Colors::White);
    banner->SetActive(false);
    g.pochanjiemian = banner;
}

void BuildBankruptcyPrompt(GameSceneLayers& layers, GlobalController& g) {
    ui::Modal prompt = ui::MakeModal(layers.panels, "pochanquerenjiemian", 560, 300, "公司破产了");
    ui::Label(
        prompt.panel, "Body", {ui::Pad, 70, 520, 100},
        "资金连续60天为负，工作室撑不下去了。\n看一段视频可以获得10万元资金继续经营，\n或者放弃这个存档，从头开始。",
        ui::type::Body, ui::palette::Ink, TextAlign::Center)
        ->wrap = true;
    auto* rescue = ui::MakeButton(prompt.panel, "Rescue", {40, 200, 230, 60}, "看视频复活");
    rescue->onClick.Add(&g, "GlobalController.pochanqueren", &GlobalController::pochanqueren);
    auto* giveUp = ui::MakeButton(prompt.panel, "GiveUp", {290, 200, 230, 60}, "放弃存档", ui::ButtonStyle::Neutral);
    giveUp->onClick.Add(&g, "GlobalController.AskGiveUp", &GlobalController::AskGiveUp);
    g.pochanquerenjiemian = prompt.root;

    // Giving up deletes the game of this slot for good: the player is asked once more.
    ui::ConfirmDialog ask = ui::MakeConfirmDialog(
        layers.panels, "GiveUpConfirm", "放弃这个存档？",
        "存档 " + std::to_string(SaveSlots::Current() + 1) + " 会被删除，无法恢复。\n回到标题菜单后可以开始新游戏。",
        "确定放弃", "再想想");
    ask.confirm->onClick.Add(&g, "GlobalController.quxiao", &GlobalController::quxiao);
    ask.cancel->onClick.Add(&g, "GlobalController.CancelGiveUp", &GlobalController::CancelGiveUp);
    g.giveUpConfirm = ask.modal.panel;
    g.giveUpConfirmBackdrop = ask.modal.backdrop;
}

// The log scrolls: newest at the bottom, followed as lines arrive unless the player has scrolled up to read. A
// toggle in its header hides the routine lines (the hours and the saves).
void BuildMessageLog(GameSceneLayers& layers) {
    GameObject* log = layers.messageLog;
    ui::Label(log, "Title", {16, 8, 150, 30}, "消息", ui::type::Body, ui::palette::SoftInk);
    Toggle* hide = ui::MakeToggle(log, "HideRoutine", {196, 8, 156, 30}, "只看事件");
    ui::LabelOf(hide)->size = ui::type::Small;
    ui::SetTooltip(hide->gameObject(), "只看事件：隐藏每小时的「今天是第…天」和「存档完成」，★ 标出重要的事件");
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
