/*
 * Shows the goals of StatisticController's AchievementDictionary, one cell for each. onEnable lets
 * the controller update its figures before Refresh reads the goals, while RefreshIfShown skips the
 * work for a hidden list. Refresh reuses the cells in InstanceList by position, so a cell belongs
 * to no fixed goal and whatever it displays has to be written again on each pass.
 */
#include "game/progress/achievement_list.h"
#include "game/core/controller_call.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/progress/statistics.h"

namespace {
template <class W>
W* ChildWidget(GameObject* cell, const char* path) {
    // A missing child gives null, which is why Refresh tests the icon and the bar before using
    // them.
    GameObject* o = cell->Find(path);
    return o ? o->GetComponent<W>() : nullptr;
}
}  // namespace

void AchievementSync::onEnable() {
    With<StatisticController>([this](auto& stats) {
        stats.UpdateItem();
        stats.UpdateLevel();
        stats.UpdateMoney();
        stats.TestTime();
        Refresh();
    });
}

void AchievementSync::RefreshIfShown() {
    if (gameObject() && gameObject()->activeInHierarchy()) Refresh();
}

void AchievementSync::Refresh() {
    auto* stats = StatisticController::Instance();
    const bool listed = stats && Root && AchievementCell;
    // The cells are made once and filled afresh on every refresh (the clock refreshes the list every hour).
    const std::size_t goals = listed ? stats->AchievementDictionary.size() : 0;
    // Without a controller, root or template the target is 0 and all cells go before the early
    // return. Otherwise just the surplus goes: 15 cells for 12 goals lose the last three.
    while (InstanceList.size() > goals) {
        Destroy(InstanceList.back());
        InstanceList.pop_back();
    }
    if (!listed) return;
    const Image* templateIcon = ChildWidget<Image>(AchievementCell, "IconBG");
    int finished = 0;
    std::size_t index = 0;
    for (const auto& [key, goal] : stats->AchievementDictionary) {
        // A new cell is cloned only once the existing ones are used up.
        if (index == InstanceList.size()) InstanceList.push_back(Instantiate(*AchievementCell, Root));
        GameObject* cell = InstanceList[index++];
        cell->name = "Achievement_" + key;
        if (auto* icon = ChildWidget<Image>(cell, "IconBG"); icon && goal->Icon) {
            icon->sprite = goal->Icon;
            icon->color = Colors::White;
        } else if (icon && templateIcon) {  // as a new cell shows it
            // A reused cell may still carry another goal's picture, so a goal without an icon
            // takes the template's look back.
            icon->sprite = templateIcon->sprite;
            icon->color = templateIcon->color;
        }
        SetActive(cell->FindChild("IconBGD"), !goal->Finish);
        SetActive(cell->FindChild("FinishMark"), goal->Finish);
        SetText(ChildWidget<Text>(cell, "Name"), LanguageController::GetLocalT(goal->index));
        SetText(ChildWidget<Text>(cell, "Require"), LanguageController::GetLocalT(goal->DescribeIndex));
        std::string items;
        for (const ItemRequire& item : goal->Reward)
            items += (items.empty() ? "" : Tr("Progress_RewardSeparator")) +
                     Tr("Progress_RewardItem",
                        {LanguageController::GetLocalT(item.Item.Index), std::to_string(item.Amount)});
        SetText(ChildWidget<Text>(cell, "Reward"), items.empty() ? "" : Tr("Progress_Reward", {items}));
        // A finished goal shows a full bar even when its quantity has fallen since (money spent).
        const float progress = goal->Finish ? 1.0f : std::clamp(stats->CheckProgress(*goal), 0.0f, 1.0f);
        if (auto* bar = ChildWidget<Image>(cell, "ProgressBG/ProgressBar")) bar->fillAmount = progress;
        // Floor, so an unfinished goal never reads 100%.
        SetText(ChildWidget<Text>(cell, "Percent"), std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
        if (goal->Finish) ++finished;
    }
    // After the loop there is exactly one cell per goal, so the size of the list is the total.
    SetText(Summary, Tr("Progress_Summary", {std::to_string(finished), std::to_string(InstanceList.size())}));
    ui::ArrangeCells(Root);
}
