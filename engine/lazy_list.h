// A long list that makes only the cells in view. It sits on the content of a ScrollView: for a count of entries it
// makes the cells of those in view (and of a row above and below) from a template, fills each by its entry's index,
// and as the list scrolls it fills the cells that leave the view again for the entries that come into it. The
// content is as tall as the whole list, so the wheel and the scroll bar reach its last entry. Cells are all of the
// template's size, in rows of as many as fit the content's width, `gap` apart, as ui::ArrangeCells places them.
// Opening a list of ten thousand entries costs what opening one of ten does.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

class LazyList final : public Script<LazyList> {
public:
    SOLODEV_CLASS_NAME(LazyList)

    ScrollView* view = nullptr;          // whose content this component sits on
    GameObject* cellTemplate = nullptr;  // copied for each cell
    float gap = 12;                      // between cells, across and down
    int extraRows = 1;                   // made beyond the view above and below, so a step of the wheel finds them
    std::function<void(GameObject* cell, int index)> fill;  // shows entry `index` in `cell`
    std::vector<GameObject*>* cellList = nullptr;           // kept as the cells made, in entry order, when set

    // A list of `count` entries: the cells made before go, and those in view are made at once.
    void Show(int count);
    int count() const { return count_; }
    // The entry shown in the first cell made; the cells made follow it in order.
    int firstShown() const { return first_; }
    const std::vector<GameObject*>& cells() const { return cells_; }
    // Follows the scroll: fills the cells again for the entries now in view.
    void Update() override;

private:
    void Arrange(bool anew);

    int count_ = 0;
    int first_ = 0;
    std::vector<GameObject*> cells_;
};
