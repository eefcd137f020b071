/*
 * Loads charts with sales figures. Both fill functions empty the chart first, so a repeated call
 * replaces its bars instead of adding to them. The component's Update calls the daily one when the
 * history's revision differs from the one last drawn.
 */
#include "game/sales/sales_charts.h"
#include "game/core/controller_call.h"

#include <string>

#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/sales/history_files.h"
#include "game/sales/sales_history.h"
#include "game/sales/sales_numbers.h"

void ShowDailySales(Chart& chart, const TitleSales* sales, DailyMeasure measure) {
    chart.values.clear();
    chart.labels.clear();
    chart.format = CompactFigure;
    chart.highlight = Chart::kLatest;
    // A history without steps is one whose file was lost during the sale: it fills again from the next step.
    chart.emptyText = sales ? Tr("Sales_ChartWaiting") : Tr("Sales_ChartNoHistory");
    if (!sales) return;
    for (const SalesDay& day : DailyTotals(*sales)) {
        chart.values.push_back(measure == DailyMeasure::Copies ? day.copies : day.paid);
        chart.labels.push_back(std::to_string(day.day));
    }
}

void ShowRevenueByTitle(Chart& chart, const PlayerData& d, int selected) {
    chart.values.clear();
    chart.labels.clear();
    chart.format = CompactFigure;
    chart.emptyText = Tr("Sales_ChartNoTitles");
    chart.highlight = Chart::kLatest;
    for (const PlayerData::Info& info : d.mInfoList) {
        // The size before the push is the index this title is about to take: a match on the third
        // title gives 2. Without a match kLatest stays.
        if (info.saveNum == selected) chart.highlight = static_cast<int>(chart.values.size());
        chart.values.push_back(info.GetMoney);
        chart.labels.push_back(std::to_string(info.saveNum));
    }
}

void OnSaleChart::Update() {
    const PlayerData* d = CurrentRecord();
    if (!chart || !d) return;
    With<SalesHistory>([&](auto& history) {
        // An unchanged revision ends the update here, so the days are not totalled again each
        // time.
        if (history.revision() == shown_) return;
        shown_ = history.revision();
        ShowDailySales(*chart, history.Of(OnSaleNumber(*d)), measure);
    });
}
