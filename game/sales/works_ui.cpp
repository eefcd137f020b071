// The works panel: the player summary at the top, one row per archived title (picture, name, revenue, fans,
// award) in a list that scrolls on the left, and on the right the revenue of every title side by side over the
// days of the title picked in the list; the works button of the bottom bar opens it. With the debug tools the panel
// also offers the plain name list.
#include <string>

#include "engine/lazy_list.h"
#include "game/core/game_options.h"
#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/sales/sales_ui_parts.h"
#include "game/sales/works.h"
#include "game/sales/works_charts.h"

namespace {
constexpr float kW = 1220, kH = 660;
constexpr float kListX = 24, kListY = 200, kRowW = 736, kRowH = 60;
constexpr float kListH = kH - kListY - 84;  // room below for the debug tools' button
constexpr float kSideX = kListX + kRowW + 30, kSideW = kW - 24 - kSideX;

class EmptyListHint : public Script<EmptyListHint> {
public:
    SOLODEV_CLASS_NAME(EmptyListHint)
    GameSalesInformation* list = nullptr;
    GameObject* hint = nullptr;
    void Update() override { hint->SetActive(list->SlotList.empty()); }
};

// A column of a row: a background band with the value in its named child.
void Column(GameObject* row, const char* band, const char* value, Rect rect, const std::string& caption, Color color) {
    GameObject* b = ui::Panel(row, band, rect, ui::palette::Panel, 10);
    b->GetComponent<Image>()->raycastTarget = false;
    ui::Label(b, "Caption", {12, 0, 44, rect.h}, caption, ui::type::Small, ui::palette::SoftInk);
    ui::Label(b, value, {52, 0, rect.w - 64, rect.h}, "", ui::type::Body, color, TextAlign::Right);
}

// A row; a click on it picks its title for the charts.
GameObject* RowTemplate(Scene& scene) {
    GameObject* row = scene.CreateTemplate("ButtonA", {0, 0, kRowW, kRowH});
    ui::Panel(row, "Background", {0, 0, kRowW, kRowH}, ui::palette::Card, 12)->GetComponent<Image>()->raycastTarget =
        false;
    auto* icon = ui::Picture(row, "icon", {8, 6, 48, 48}, "");
    icon->rounding = 8;
    GameObject* name = row->CreateChild("WorksNameBackground", {68, 6, 232, 48});
    ui::Label(name, "WorksName", {0, 0, 232, 48}, "", ui::type::Body, ui::palette::Ink);
    Column(row, "MoenyBackground", "Money", {308, 8, 180, 44}, Tr("Sales_WorksRevenue"), ui::palette::Ink);
    Column(row, "FansBackground", "Fans", {496, 8, 144, 44}, Tr("Sales_WorksFans"), ui::palette::Ink);
    ui::Picture(row, "Medal", {648, 12, 36, 36}, "Icons/medal");
    ui::Label(row, "jiangxiang", {688, 6, 46, 48}, "", ui::type::Small, ui::palette::SoftInk);
    auto* pick = row->AddComponent<WorksRowPick>();
    row->AddComponent<Button>()->onClick.Add(pick, "WorksRowPick.Pick", &WorksRowPick::Pick);
    ui::SetTooltip(row, Tr("Sales_WorksRowTip"));
    return row;
}

// The right side: the revenue of every title, and the days of the picked one with its copies / yuan tabs.
void BuildCharts(GameObject* panel, WorksCharts& charts) {
    GameObject* all = ui::Panel(panel, "RevenueByTitle", {kSideX, 164, kSideW, 220}, ui::palette::Card, 12);
    ui::Label(all, "Caption", {14, 8, kSideW - 28, 24}, Tr("Sales_WorksRevenueByTitle"), ui::type::Small,
              ui::palette::SoftInk);
    charts.comparison = ui::MakeChart(all, "RevenueChart", {10, 36, kSideW - 20, 174});

    GameObject* one = ui::Panel(panel, "TitleSales", {kSideX, 396, kSideW, 240}, ui::palette::Card, 12);
    charts.titleName = ui::Label(one, "TitleName", {14, 6, kSideW - 190, 36}, "", ui::type::Body, ui::palette::Ink);
    auto* group = one->AddComponent<ToggleGroup>();
    Toggle* copies = ui::MakeToggle(one, "CopiesTab", {kSideW - 168, 6, 74, 34}, Tr("Sales_Copies"), group);
    charts.revenueTab = ui::MakeToggle(one, "RevenueTab", {kSideW - 88, 6, 74, 34}, Tr("Sales_WorksRevenue"), group);
    for (Toggle* tab : {copies, charts.revenueTab}) {
        ui::LabelOf(tab)->size = ui::type::Small;
        tab->onValueChanged.Add(&charts, "WorksCharts.ShowMeasure", &WorksCharts::ShowMeasure);
    }
    copies->SetIsOnWithoutNotify(true);
    charts.titleChart = ui::MakeChart(one, "TitleChart", {10, 48, kSideW - 20, 182});
}

Text* Summary(GameObject* panel, const std::string& name, int slot, const std::string& caption,
              const std::string& icon) {
    const float w = (kW - 48 - 3 * ui::Gap) / 4;
    GameObject* box =
        ui::Panel(panel, "Summary_" + name, {24 + slot * (w + ui::Gap), 66, w, 84}, ui::palette::Card, 12);
    ui::Picture(box, "Icon", {12, 18, 48, 48}, icon);
    ui::Label(box, "Caption", {70, 10, w - 80, 24}, caption, ui::type::Small, ui::palette::SoftInk);
    return ui::Label(box, name, {70, 34, w - 80, 40}, "", ui::type::Title, ui::palette::Ink);
}

// The plain name list of the debug tools, over the picked title's chart: every press of its button adds a full
// set of names.
void BuildNameList(GameObject* panel, WorksInformation& names, Scene& scene) {
    constexpr int kNames = 5;
    GameObject* cell = scene.CreateTemplate("WorksCell", {0, 0, 220, 30});
    GameObject* band = ui::Panel(cell, "WorksNameBackground", {0, 0, 220, 30}, ui::palette::Card, 8);
    ui::Label(band, "WorksName", {10, 0, 200, 30}, "", ui::type::Small, ui::palette::Ink);
    GameObject* box =
        ui::Panel(panel, "WorksNames", {kSideX + kSideW - 250, 408, 240, kNames * 42 + 8}, ui::palette::Panel, 10);
    box->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    box->GetComponent<Image>()->outlineWidth = 2;
    names.Root = ui::MakeScrollArea(box, "NameList", {6, 4, 234, kNames * 42}, "Root").content;
    names.WorksCell = cell;
    ui::MakeButton(panel, "abc", {24, kH - 76, 180, 52}, Tr("Sales_WorksNameList"), ui::ButtonStyle::Neutral)
        ->onClick.Add(&names, "WorksInformation.abc", &WorksInformation::abc);
}
}  // namespace

void BuildWorksPanel(GameSceneLayers& layers, const SalesControllers& c) {
    WorksOpenClose& works = *c.works;
    GameSalesInformation& list = *c.list;
    ui::Modal modal = ui::MakeSplitModal(layers.panels, "Works", kW, kH, Tr("Sales_WorksTitle"));
    modal.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    modal.Keep("WorksPanel", works.WorksPanel, "BeiJingPanel", works.BeiJingPanel);
    GameObject* panel = modal.panel;
    ui::CloseButton(panel)->onClick.Add(&works, "WorksOpenClose.CloseWorksPanelShow",
                                        &WorksOpenClose::CloseWorksPanelShow);

    works.dengjiName = Summary(panel, "dengjiName", 0, Tr("Sales_WorksLevelTitle"), "Icons/study");
    works.huojiangcishu = Summary(panel, "huojiangcishu", 1, Tr("Sales_WorksAwards"), "Icons/medal");
    works.leiji_money = Summary(panel, "leiji_money", 2, Tr("Sales_WorksMoney"), "Icons/money");
    works.zuopinshuliang = Summary(panel, "zuopinshuliang", 3, Tr("Sales_WorksCount"), "Icons/works");

    ui::Label(panel, "ListCaption", {kListX, 164, 400, 30}, Tr("Sales_WorksListCaption"), ui::type::Body,
              ui::palette::SoftInk);
    // The rows fill the content; the scroll bar lies beside them. Only the rows in view are made.
    const ui::ScrollArea area = ui::MakeScrollArea(panel, "WorksList", {kListX, kListY, kRowW + 14, kListH}, "ButtonN");
    list.ButtonN = area.content;
    list.ButtonA = RowTemplate(layers.scene);
    auto* rows = list.ButtonN->AddComponent<LazyList>();
    rows->view = area.view;
    rows->cellTemplate = list.ButtonA;
    rows->gap = ui::Gap;
    rows->cellList = &list.SlotList;
    rows->fill = [&list](GameObject* row, int index) { list.FillRow(row, index); };
    BuildCharts(panel, *c.worksCharts);
    // Until the first title is archived the list says how it fills.
    auto* hint = panel->AddComponent<EmptyListHint>();
    hint->list = &list;
    hint->hint = ui::Label(panel, "NoWorks", {kListX, kListY + 100, kRowW, 40}, Tr("Sales_WorksEmpty"), ui::type::Body,
                           ui::palette::SoftInk, TextAlign::Center)
                     ->gameObject();

    if (GameOptions::Current().debugTools) BuildNameList(panel, *c.names, layers.scene);

    // The works button: the panel opens with its summary filled in.
    Button* open =
        layers.AddBottomButton("WorksButton", "Icons/works", Tr("Sales_WorksButton"), Tr("Sales_WorksButtonTip"));
    open->onClick.Add(&works, "WorksOpenClose.OpenWorksPanelShow", &WorksOpenClose::OpenWorksPanelShow);
    open->onClick.Add(&works, "WorksOpenClose.shuaxinxinxi", &WorksOpenClose::shuaxinxinxi);
    open->onClick.Add(c.worksCharts, "WorksCharts.Refresh", &WorksCharts::Refresh);
}
