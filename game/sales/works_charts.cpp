/*
 * Keeps the picked title of the works panel and redraws what depends on it. Refresh settles which
 * title is picked and hands over to Select, as does a click on a row; Select updates the
 * comparison chart, the name and the row outlines, then calls ShowMeasure for the daily chart. The
 * copies and yuan tabs call ShowMeasure alone, since they leave the pick unchanged.
 */
#include "game/sales/works_charts.h"

#include <algorithm>

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/sales/history_files.h"
#include "game/sales/sales_charts.h"
#include "game/sales/works.h"

namespace {
// The pointer leads into mInfoList, so it must not be kept across a change to that list.
const PlayerData::Info* Archived(const PlayerData& d, int saveNum) {
    const auto it = std::find_if(d.mInfoList.begin(), d.mInfoList.end(),
                                 [saveNum](const PlayerData::Info& info) { return info.saveNum == saveNum; });
    return it == d.mInfoList.end() ? nullptr : &*it;
}
}  // namespace

void WorksCharts::Refresh() {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    // A pick missing from the archive falls back to the last entry, or to 0 when the archive is
    // empty.
    if (!Archived(*d, selected)) selected = d->mInfoList.empty() ? 0 : d->mInfoList.back().saveNum;
    Select(selected);
}

void WorksCharts::Select(int saveNum) {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    selected = saveNum;
    if (comparison) ShowRevenueByTitle(*comparison, *d, selected);
    const PlayerData::Info* info = Archived(*d, selected);
    SetText(titleName, info ? info->GameName.value_or("") : Tr("Sales_WorksPickTitle"));
    // The picked row stands out in the list.
    With<GameSalesInformation>([this](auto& list) {
        for (GameObject* row : list.SlotList) {
            auto* pick = row->GetComponent<WorksRowPick>();
            GameObject* back = row->FindChild("Background");
            if (!pick || !back) continue;
            const bool picked = pick->saveNum == selected;
            // Rows that are not picked are cleared too, which removes the outline of the previous
            // pick.
            back->GetComponent<Image>()->outlineColor = picked ? ui::palette::Accent : Colors::Clear;
            back->GetComponent<Image>()->outlineWidth = picked ? 3 : 0;
        }
    });
    ShowMeasure();
}

void WorksCharts::ShowMeasure() {
    if (!titleChart) return;
    // Archive numbers above 0 are looked up; otherwise, or without a SalesHistory, the chart gets
    // null.
    const TitleSales* sales =
        selected > 0 ? With<SalesHistory>([this](auto& history) { return history.Of(selected); }, nullptr) : nullptr;
    const bool revenue = revenueTab && revenueTab->isOn();
    ShowDailySales(*titleChart, sales, revenue ? DailyMeasure::Revenue : DailyMeasure::Copies);
    if (selected == 0) titleChart->emptyText = "";
}

void WorksRowPick::Pick() {
    With<WorksCharts>([&](auto& charts) { charts.Select(saveNum); });
}
