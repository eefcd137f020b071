// The inventory: adding items (count, announcement, list), counting them, the list's order and pages, and the
// item catalogue.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/progress/inventory.h"
#include "progress_fixture.h"

namespace {
// Tests the inventory through AdditemToInventory(), then compares the three places one call must
// reach: the count in the player data, the announcement in the log and the cells of the item list.
// The cells are rebuilt after an addition, and replaced ones stay in the scene until the frame
// ends, so tests read SlotList for the current cells and run a frame before counting children. The
// remaining tests cover scrolling, keys without a definition, a record without an inventory and
// the catalogue by kind.
class InventoryTest : public ProgressTest {
protected:
    // Names in SlotList order, which is the order the list shows; each name is "ItemSlot_"
    // followed by the item's key.
    std::vector<std::string> CellNames() const {
        std::vector<std::string> names;
        for (GameObject* cell : Items().SlotList) names.push_back(cell->name);
        return names;
    }
};

TEST_F(InventoryTest, AddingANewKeyThenAHeldOneKeepsOneCellWithTheCount) {
    ASSERT_TRUE(Find("EmptyHint")->activeSelf()) << "the hint of the hidden window";
    // The first pass adds a new key and the second the same key again, so the loop value is also
    // the expected total.
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        AdditemToInventory(Data(), "Item_Index_Coffee", 1);
        EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), count);
        EXPECT_EQ(Data().Inventory->size(), 1u);
        // Each addition announces the amount added, not the new total, so the second pass finds
        // the ×1 line twice and no ×2 is expected.
        EXPECT_EQ(InLog("获得物品：咖啡 ×1。"), count);
        ASSERT_EQ(Items().SlotList.size(), 1u);
        EXPECT_EQ(TextOf("ItemSlot_Item_Index_Coffee/Name"), "咖啡");
        EXPECT_EQ(TextOf("ItemSlot_Item_Index_Coffee/Amount"), "数量 : " + std::to_string(count));
        EXPECT_EQ(TextOf("ItemSlot_Item_Index_Coffee/KindTag/Kind"), "食品");
        EXPECT_EQ(Find("ItemSlot_Item_Index_Coffee/Icon")->GetComponent<Image>()->sprite,
                  Resources::LoadSprite("ItemIcons/coffee"));
        Frames(1);  // the cells of the earlier list are gone at the frame's end
        EXPECT_EQ(Find("SlotTransform")->children().size(), 1u);
    }
    EXPECT_FALSE(Find("EmptyHint")->activeSelf());
}

TEST_F(InventoryTest, CountsAndHoldingTests) {
    // Three towels are the whole stock, so the cases test the exact amount (3), one more (4) and,
    // below, either side of it (2 and 5).
    AdditemToInventory(Data(), "Item_Index_Towel", 3);
    const Item& towel = *Items().GetItemFromIndex("Item_Index_Towel");
    const struct {
        const char* key;
        int amount;
        int held;
        bool enough;
    } cases[] = {
        {"Item_Index_Towel", 3, 3, true},
        {"Item_Index_Towel", 4, 3, false},
        {"Item_Index_Coffee", 0, 0, false},  // never added: not enough, even for none
        {"Nonexistent_Key", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.amount));
        EXPECT_EQ(Data().GetItemAmount(c.key), c.held);
        EXPECT_EQ(Data().IsEnough(c.key, c.amount), c.enough);
    }
    EXPECT_TRUE(Data().IsEnough(towel.Index, 2));
    EXPECT_FALSE(Data().IsEnough(towel.Index, 5));
}

TEST_F(InventoryTest, TheListKeepsTheOrderItemsWereFirstAdded) {
    AdditemToInventory(Data(), "Item_Index_Fan", 1);
    AdditemToInventory(Data(), "Item_Index_Coffee", 2);
    // The repeated fan raises the count of its cell to 1 + 1 = 2 and does not move it to the end.
    // The expected order also differs from sorting by key, which would put Coffee and ColdMedicine
    // before Fan.
    AdditemToInventory(Data(), "Item_Index_Fan", 1);
    AdditemToInventory(Data(), "Item_Index_ColdMedicine", 5);
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"ItemSlot_Item_Index_Fan", "ItemSlot_Item_Index_Coffee",
                                                     "ItemSlot_Item_Index_ColdMedicine"}));
    EXPECT_EQ(TextOf("ItemSlot_Item_Index_Fan/Amount"), "数量 : 2");
    EXPECT_EQ(InLog("获得物品：感冒药 ×5。"), 1);
    // Left to right, then the next row.
    EXPECT_LT(Find("ItemSlot_Item_Index_Fan")->rect.x, Find("ItemSlot_Item_Index_Coffee")->rect.x);
    // With two columns, the third item is the first of the second row.
    EXPECT_GT(Find("ItemSlot_Item_Index_ColdMedicine")->rect.y, Find("ItemSlot_Item_Index_Fan")->rect.y);
}

TEST_F(InventoryTest, MoreItemsThanTheWindowHoldsScroll) {
    // These keys have no definition, so the test does not depend on how many items are shipped.
    for (int i = 0; i < 7; ++i) AdditemToInventory(Data(), "Foreign_" + std::to_string(i), 1);
    Click("InventoryButton");
    // The open inventory stops game time; closing it at the end of the test must set the scale
    // back to 1.
    EXPECT_EQ(Time::timeScale, 0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(IsActive("ItemSlot_Foreign_" + std::to_string(i))) << i;
    // Two columns: the seventh item starts the fourth row, below what the window shows at first.
    const Rect seventh = Find("ItemSlot_Foreign_6")->rect;
    // Index 6 in two columns gives row 6 / 2 = 3, counted from 0, and column 6 % 2 = 0, hence x =
    // 0.
    EXPECT_EQ(seventh.x, 0);
    // The cell's bottom edge, y + h, lies below the height of the list, so it cannot be seen in
    // full without scrolling.
    EXPECT_GT(seventh.y, Find("ItemList")->rect.h - seventh.h);
    auto* scroll = Find("ItemList")->GetComponent<ScrollView>();
    Frames(1);
    // Without this the scroll check could pass on a list that has nothing to scroll.
    ASSERT_GT(scroll->MaxScroll(), 0);
    scroll->ScrollTo(scroll->MaxScroll());
    // Positions in rect are relative to the parent, so both edges are compared in world
    // coordinates, where the scrolling shows.
    EXPECT_EQ(WorldRect(Find("ItemSlot_Foreign_6")).y + seventh.h,
              WorldRect(Find("ItemList")).y + Find("ItemList")->rect.h);  // the last row at the bottom edge
    Press("InventoryOpenClose.CloseInventoryPanel");
    EXPECT_FALSE(IsActive("InventoryPanel"));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(InventoryTest, AKeyWithoutADefinitionShowsByItsKey) {
    AdditemToInventory(Data(), "Item_From_Another_Game", 2);
    EXPECT_EQ(TextOf("ItemSlot_Item_From_Another_Game/Name"), "Item_From_Another_Game");
    EXPECT_EQ(TextOf("ItemSlot_Item_From_Another_Game/Amount"), "数量 : 2");
    EXPECT_EQ(Find("ItemSlot_Item_From_Another_Game/Icon")->GetComponent<Image>()->sprite, nullptr);
    // The kind comes from the definition, so without one the tag is hidden rather than shown
    // empty.
    EXPECT_FALSE(Find("ItemSlot_Item_From_Another_Game/KindTag")->activeSelf());
}

TEST_F(InventoryTest, ASaveWithoutAnInventoryStillTakesItems) {
    // The whole inventory is taken away, not just emptied: reading must give 0, and the first
    // addition must create it again.
    Data().Inventory.reset();
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), 0);
    AdditemToInventory(Data(), "Item_Index_Coffee", 1);
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), 1);
}

TEST_F(InventoryTest, TheCatalogueGroupsTheItemsByKind) {
    EXPECT_EQ(Items().GetItemFromIndex("Nonexistent_Key"), nullptr);
    const Item* coffee = Items().GetItemFromIndex("Item_Index_Coffee");
    ASSERT_NE(coffee, nullptr);
    EXPECT_EQ(coffee->Type, ItemType::食品);
    EXPECT_NE(coffee->Icon, nullptr);
    for (ItemType type : {ItemType::食品, ItemType::日用, ItemType::家电, ItemType::医药}) {
        SCOPED_TRACE(NameOf(type));
        // An empty group would let the loop below pass without checking anything.
        ASSERT_FALSE(Items().ItemTypeLib[type].empty());
        for (const Item* item : Items().ItemTypeLib[type]) {
            EXPECT_EQ(item->Type, type);
            // Compares pointers: the group and the lookup by key must lead to the same Item
            // object, not to equal copies.
            EXPECT_EQ(Items().GetItemFromIndex(item->Index), item);
            EXPECT_NE(item->Icon, nullptr) << item->Index;
        }
    }
}
}  // namespace
