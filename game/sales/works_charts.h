// The charts of the works panel: the revenue of every archived title side by side, and the days of the sale of
// the title picked in the list (its copies or its yuan).
#pragma once

#include "engine/chart.h"
#include "engine/registry.h"
#include "engine/widgets.h"

class WorksCharts : public StaticScript<WorksCharts> {
public:
    SOLODEV_CLASS_NAME(WorksCharts)

    Chart* comparison = nullptr;   // revenue by title
    Chart* titleChart = nullptr;   // the picked title's days
    Text* titleName = nullptr;     // the picked title, over its chart
    Toggle* revenueTab = nullptr;  // on: the title chart shows yuan, off: copies

    int selected = 0;  // archive number of the picked title, 0 before any

    // With the panel's opening: the latest title is picked unless one still in the archive was.
    void Refresh();
    void Select(int saveNum);
    void ShowMeasure();  // the copies / yuan tabs
};

// On each row of the works list: a click picks its title.
class WorksRowPick : public Script<WorksRowPick> {
public:
    SOLODEV_CLASS_NAME(WorksRowPick)
    int saveNum = 0;
    void Pick();
};
