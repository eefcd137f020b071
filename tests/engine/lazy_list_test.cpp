// A list of ten thousand entries makes only the cells in view and fills them again as it scrolls.
#include "engine/lazy_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/time.h"
#include "engine/widgets.h"

namespace {
constexpr float kCellW = 100, kCellH = 40, kGap = 10;  // a row every 50 pixels

class LazyListTest : public ::testing::Test {
protected:
    // A view 200 pixels high (four rows) over content `contentW` wide.
    void Build(float contentW) {
        SceneManager::Register("LazyListTest", [this, contentW](Scene& scene) {
            GameObject* viewObject = scene.root()->CreateChild("View", {0, 0, contentW, 200});
            view = viewObject->AddComponent<ScrollView>();
            GameObject* content = viewObject->CreateChild("Content", {0, 0, contentW, 200});
            view->content = content;
            GameObject* cell = scene.CreateTemplate("Cell", {0, 0, kCellW, kCellH});
            cell->CreateChild("Label")->AddComponent<Text>();
            list = content->AddComponent<LazyList>();
            list->view = view;
            list->cellTemplate = cell;
            list->gap = kGap;
            list->cellList = &made;
            list->fill = [this](GameObject* c, int index) {
                c->FindChild("Label")->GetComponent<Text>()->text = "entry " + std::to_string(index);
                ++fills;
            };
        });
        SceneManager::Unload();
        SceneManager::LoadScene("LazyListTest");
        SceneManager::ApplyPendingLoad();
    }
    void TearDown() override { SceneManager::Unload(); }
    static void Frame() { SceneManager::Frame(1.0f / 60); }
    // The entries the cells made show, in order, and the cells standing where their entries belong.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < list->cells().size(); ++i) {
            GameObject* c = list->cells()[i];
            const int index = list->firstShown() + static_cast<int>(i);
            EXPECT_EQ(c->FindChild("Label")->GetComponent<Text>()->text, "entry " + std::to_string(index));
            const int columns = static_cast<int>((view->content->rect.w + kGap) / (kCellW + kGap));
            EXPECT_EQ(c->rect.x, static_cast<float>(index % columns) * (kCellW + kGap));
            EXPECT_EQ(c->rect.y, static_cast<float>(index / columns) * (kCellH + kGap));
            shown.push_back(index);
        }
        return shown;
    }
    int Alive() const {
        int n = 0;
        for (const auto& child : view->content->children()) n += child->isDestroyed() ? 0 : 1;
        return n;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }

    ScrollView* view = nullptr;
    LazyList* list = nullptr;
    std::vector<GameObject*> made;
    int fills = 0;
};

TEST_F(LazyListTest, OnlyTheRowsInViewAndOneBeyondAreMade) {
    Build(kCellW);
    list->Show(10000);
    EXPECT_EQ(Shown(), Range(0, 6));  // four rows in view, one below (none above the first)
    EXPECT_EQ(Alive(), 6);
    EXPECT_EQ(made, list->cells());
    EXPECT_EQ(view->ContentHeight(), 10000 * 50 - kGap);

    // A step of the wheel: the row that leaves is filled again for the row that comes; nothing else is made.
    fills = 0;
    view->ScrollBy(50);
    Frame();
    EXPECT_EQ(Shown(), Range(0, 7));
    view->ScrollBy(50);
    Frame();
    EXPECT_EQ(Shown(), Range(1, 8));
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(Alive(), 7);

    // To the end, where the last entry is in view.
    view->ScrollTo(view->MaxScroll());
    Frame();
    EXPECT_EQ(Shown(), Range(9994, 10000));
    EXPECT_EQ(Alive(), 6);

    // A shorter list in its place, the view kept within it.
    list->Show(3);
    Frame();
    Frame();
    EXPECT_EQ(view->scrollY(), 0);
    EXPECT_EQ(Shown(), Range(0, 3));
    EXPECT_EQ(Alive(), 3);
    list->Show(0);
    Frame();
    EXPECT_TRUE(list->cells().empty());
    EXPECT_EQ(Alive(), 0);
}

TEST_F(LazyListTest, CellsFillRowsAcrossAsArrangeCellsPlacesThem) {
    Build(3 * kCellW + 2 * kGap);  // three cells a row
    list->Show(100);
    EXPECT_EQ(Shown(), Range(0, 18));  // six rows of three
    view->ScrollBy(120);
    Frame();
    EXPECT_EQ(Shown(), Range(3, 24));
    EXPECT_EQ(view->ContentHeight(), 34 * 50 - kGap);  // 34 rows, the last holding one cell
}
}  // namespace
