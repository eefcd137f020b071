/*
 * Shows a long list through a small window of cells. Show drops the old cells and sets the count,
 * Update follows the scroll, and both hand over to Arrange. Arrange turns the scroll position into
 * a range of entry indexes, keeps the cells still inside it and refills or creates the others.
 * Between calls cells_[i] shows entry first_ + i.
 */
#include "engine/lazy_list.h"

#include <algorithm>
#include <cmath>

void LazyList::Show(int count) {
    for (GameObject* cell : cells_) Destroy(cell);
    cells_.clear();
    first_ = 0;
    count_ = std::max(0, count);
    Arrange(true);
}

void LazyList::Update() { Arrange(false); }

void LazyList::Arrange(bool anew) {
    GameObject* content = gameObject();
    if (!content || !view || !cellTemplate || !view->gameObject()) return;
    const float w = cellTemplate->rect.w, h = cellTemplate->rect.h;
    if (w <= 0 || h <= 0) return;
    // The last column has no gap after it, hence the added gap: with cells 100 wide and a gap of
    // 12, a width of 324 gives 336 / 112 = 3 columns.
    const int columns = std::max(1, static_cast<int>((content->rect.w + gap) / (w + gap)));
    const int rows = (count_ + columns - 1) / columns;
    content->rect.h = rows > 0 ? static_cast<float>(rows) * (h + gap) - gap : 0;
    view->Apply();  // within the list's new height

    // The rows in view, and a few beyond.
    const float pitch = h + gap, top = view->scrollY(), bottom = top + view->gameObject()->rect.h;
    const int firstRow = std::max(0, static_cast<int>(std::floor(top / pitch)) - extraRows);
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor(bottom / pitch)) + extraRows);
    const int first = std::min(count_, firstRow * columns);
    const int end = std::min(count_, (lastRow + 1) * columns);
    // A scroll within the same rows ends here, without calling fill.
    if (!anew && first == first_ && end - first == static_cast<int>(cells_.size())) return;

    // A cell whose entry stays in view keeps it; the others show the entries that came into view.
    std::vector<GameObject*> next(static_cast<size_t>(std::max(0, end - first)), nullptr), spare;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int index = first_ + static_cast<int>(i);
        if (!anew && index >= first && index < end)
            next[static_cast<size_t>(index - first)] = cells_[i];
        else
            spare.push_back(cells_[i]);
    }
    for (size_t i = 0; i < next.size(); ++i) {
        if (next[i]) continue;
        if (!spare.empty()) {
            next[i] = spare.back();
            spare.pop_back();
        } else {
            next[i] = Instantiate(*cellTemplate, content);
        }
        const int index = first + static_cast<int>(i);
        next[i]->rect.x = static_cast<float>(index % columns) * (w + gap);
        next[i]->rect.y = static_cast<float>(index / columns) * pitch;
        // fill runs before cells_ and first_ are replaced, so a callback reading them sees the
        // previous range.
        if (fill) fill(next[i], index);
    }
    for (GameObject* cell : spare) Destroy(cell);
    cells_ = std::move(next);
    first_ = first;
    if (cellList) *cellList = cells_;
}
