/*
 * Lays cells out in a grid and activates only those of the current page. Arrange stores the parent
 * and cells, and it and both page buttons end in Show, which recomputes everything from the
 * current sizes.
 */
#include "game/progress/list_pages.h"

#include <algorithm>
#include <string>

#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

void ListPages::Arrange(GameObject* root, const std::vector<GameObject*>& cellList) {
    root_ = root;
    cells = cellList;
    Show();
}

int ListPages::Columns() const {
    if (!root_ || cells.empty()) return 1;
    const float w = cells.front()->rect.w;
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing. With a gap
    // of 10, width 430 and cells of 100 give 440 / 110 = 4.
    return std::max(1, static_cast<int>((root_->rect.w + ui::Gap) / (w + ui::Gap)));
}

int ListPages::PageCount() const {
    const int perPage = Columns() * std::max(1, rows);
    // Rounds up: 7 cells at 3 per page give (7 + 2) / 3 = 3.
    return std::max(1, (static_cast<int>(cells.size()) + perPage - 1) / perPage);
}

void ListPages::PreviousPage() {
    page -= 1;
    Show();
}

void ListPages::NextPage() {
    page += 1;
    Show();
}

void ListPages::Show() {
    const int pages = PageCount();
    // Catches steps past either end and a page left too high by a shorter list.
    page = std::clamp(page, 0, pages - 1);
    const int columns = Columns(), perPage = columns * std::max(1, rows);
    for (size_t i = 0; i < cells.size(); ++i) {
        GameObject* cell = cells[i];
        const int n = static_cast<int>(i) % perPage;
        cell->rect.x = static_cast<float>(n % columns) * (cell->rect.w + ui::Gap);
        cell->rect.y = static_cast<float>(n / columns) * (cell->rect.h + ui::Gap);
        cell->SetActive(static_cast<int>(i) / perPage == page);
    }
    SetActive(controls, pages > 1);
    SetText(pageText, std::to_string(page + 1) + " / " + std::to_string(pages));
    if (previous) previous->interactable = page > 0;
    if (next) next->interactable = page < pages - 1;
}
