// Pages of a list view: the cells of a list are placed in rows that fill the list's parent object, and when they
// need more rows than fit, one page of them is shown at a time with previous/next controls.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

class ListPages : public Script<ListPages> {
public:
    SOLODEV_CLASS_NAME(ListPages)

    int rows = 1;                    // rows of cells on one page
    int page = 0;                    // page shown, from 0
    GameObject* controls = nullptr;  // holder of the page controls, shown only when there is more than one page
    Button* previous = nullptr;
    Button* next = nullptr;
    Text* pageText = nullptr;  // "1 / 3"

    // Places the cells (all of one size) under `root` and shows the current page.
    void Arrange(GameObject* root, const std::vector<GameObject*>& cellList);
    int PageCount() const;
    void PreviousPage();
    void NextPage();

private:
    GameObject* root_ = nullptr;
    std::vector<GameObject*> cells;
    int Columns() const;
    void Show();
};
