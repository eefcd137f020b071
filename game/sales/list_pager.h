// Lays the rows under a list parent out one under another, a page at a time, with previous/next buttons and a
// page text. Rows are whatever the list's rebuild created; destroyed rows drop out.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

class ListPager : public Script<ListPager> {
public:
    SOLODEV_CLASS_NAME(ListPager)

    GameObject* rows = nullptr;  // the list parent
    int perPage = 5;
    float rowStep = 68;        // row height plus the gap
    Text* pageText = nullptr;  // "2 / 3"
    Button* previous = nullptr;
    Button* next = nullptr;
    GameObject* controls = nullptr;   // hidden while everything fits one page
    GameObject* emptyHint = nullptr;  // shown while the list is empty

    void Update() override;
    void Previous();
    void Next();

private:
    int page_ = 0;
    int pages_ = 1;
};
