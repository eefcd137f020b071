// What the sales charts show: the days of one title's sale from its history, and the revenue of every archived
// title from the works archive.
#pragma once

#include "engine/chart.h"
#include "engine/object.h"
#include "game/sales/sales_history.h"

struct PlayerData;

enum class DailyMeasure { Copies, Revenue };

// One bar per day of the sale (copies sold or yuan paid that day), numbered from the launch day; the latest
// day picked out. Empty without a history, with a note saying why.
void ShowDailySales(Chart& chart, const TitleSales* sales, DailyMeasure measure);
// One value per archived title, oldest first, labelled with its archive number; the title `selected` (an
// archive number) picked out, or the latest when there is none.
void ShowRevenueByTitle(Chart& chart, const PlayerData& d, int selected);

// Keeps a chart on the daily sales of the title on sale, redrawn when its history grows.
class OnSaleChart : public Script<OnSaleChart> {
public:
    SOLODEV_CLASS_NAME(OnSaleChart)
    Chart* chart = nullptr;
    DailyMeasure measure = DailyMeasure::Copies;
    void Update() override;

private:
    int shown_ = -1;  // the history's revision on the chart
};
