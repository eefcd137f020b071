/*
 * Update works the layout out afresh from the live rows each time, so the buttons only change
 * page_ and the rows follow at the next Update.
 */
#include "game/sales/list_pager.h"

#include <algorithm>
#include <string>

#include "game/core/widget_helpers.h"

void ListPager::Update() {
    if (!rows) return;
    std::vector<GameObject*> live;
    for (const auto& child : rows->children())
        if (!child->isDestroyed()) live.push_back(child.get());
    const int count = static_cast<int>(live.size());
    // Rounded up, and 1 for an empty list: 11 rows at 5 a page make 3 pages, and row 7 lands on
    // page_ 1 at 2 * rowStep.
    pages_ = std::max(1, (count + perPage - 1) / perPage);
    page_ = std::clamp(page_, 0, pages_ - 1);
    for (int i = 0; i < count; ++i) {
        const bool shown = i / perPage == page_;
        live[i]->SetActive(shown);
        if (shown) live[i]->rect.y = static_cast<float>(i % perPage) * rowStep;
    }
    SetText(pageText, std::to_string(page_ + 1) + " / " + std::to_string(pages_));
    if (previous) previous->interactable = page_ > 0;
    if (next) next->interactable = page_ + 1 < pages_;
    SetActive(controls, pages_ > 1);
    SetActive(emptyHint, count == 0);
}

void ListPager::Previous() { page_ = std::max(0, page_ - 1); }
void ListPager::Next() { page_ = std::min(pages_ - 1, page_ + 1); }
