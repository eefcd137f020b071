/*
 * Shows the player's archive: the scrolling rows of the works panel, the summary above them and a
 * plain list of names. Each refresh fetches the current record again and keeps it in the
 * controller's own data pointer. Opening the panel asks GameSalesInformation for the row count,
 * and its LazyList then calls FillRow for the rows it needs. The summary is filled separately by
 * shuaxinxinxi, so opening the panel alone does not update it.
 */
#include "game/sales/works.h"

#include <optional>
#include <string>

#include "engine/lazy_list.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/works_charts.h"

namespace {
// The title of the player level; none at another level.
std::optional<std::string> LevelTitle(int level) {
    switch (level) {
        case 1: return Tr("Sales_LevelTitle1");
        case 2: return Tr("Sales_LevelTitle2");
        case 3: return Tr("Sales_LevelTitle3");
        case 4: return Tr("Sales_LevelTitle4");
        default: return std::nullopt;
    }
}
}  // namespace

void GameSalesInformation::XiaoShouZuoPinMianBan() {
    data = CurrentRecord();
    if (!data || !ButtonA || !ButtonN) return;
    // Only the count is passed on; the texts and pictures are set in FillRow.
    if (auto* rows = ButtonN->GetComponent<LazyList>()) rows->Show(static_cast<int>(data->mInfoList.size()));
}

void GameSalesInformation::FillRow(GameObject* row, int index) {
    // Rows are filled again during scrolling, long after the count was given, so the index is
    // checked against the list as it is now.
    if (!data || index < 0 || index >= static_cast<int>(data->mInfoList.size())) return;
    const PlayerData::Info& info = data->mInfoList[static_cast<size_t>(index)];
    // A row object may have shown another title before, so missing values are written as empty
    // text instead of being skipped.
    SetChildText(row, "WorksNameBackground/WorksName", info.GameName.value_or(""));
    SetChildText(row, "MoenyBackground/Money", CompactFigure(info.GetMoney));
    SetChildText(row, "FansBackground/Fans", CompactFigure(static_cast<double>(info.GetFans)));
    SetChildText(row, "jiangxiang", LanguageController::KnownName(info.GetJiangXiang.value_or("")));
    if (GameObject* icon = row->FindChild("icon"))
        if (auto* image = icon->GetComponent<Image>()) image->sprite = Resources::LoadSprite(info.Icon.value_or(""));
    // Gives the row its title's archive number, which a click passes to WorksCharts. The row index
    // would not do, because titles are looked up by saveNum.
    if (auto* pick = row->GetComponent<WorksRowPick>()) pick->saveNum = info.saveNum;
}

void WorksOpenClose::Awake() { LoadSettings("transitions.works"); }

void WorksOpenClose::OpenWorksPanelShow() {
    data = CurrentRecord();
    SetActive(WorksPanel, true);
    SetActive(BeiJingPanel, true);
    With<GameSalesInformation>([](auto& list) { list.XiaoShouZuoPinMianBan(); });
}

void WorksOpenClose::CloseWorksPanelShow() {
    SetActive(WorksPanel, false);
    SetActive(BeiJingPanel, false);
    // Sets normal speed whatever the time scale was before the panel closed.
    Time::timeScale = 1;
}

void WorksOpenClose::shuaxinxinxi() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    // At a level outside 1..4 the label keeps its previous text.
    if (const auto title = LevelTitle(d.Level)) SetText(dengjiName, *title);
    SetText(huojiangcishu, std::to_string(d.huojiangcishu));
    SetText(leiji_money, CompactFigure(d.Money_Num));
    // The titles the list shows: one in development or on sale is counted once it is archived.
    SetText(zuopinshuliang, std::to_string(d.mInfoList.size()));
}

void WorksInformation::abc() {
    data = CurrentRecord();
    if (!data || !Root || !WorksCell) return;
    // Copies are added under Root without removing those of earlier calls, and the cells are
    // arranged once after the loop.
    for (const PlayerData::Info& info : data->mInfoList)
        SetChildText(Instantiate(*WorksCell, Root), "WorksNameBackground/WorksName", info.GameName.value_or(""));
    ui::ArrangeCells(Root);
}
