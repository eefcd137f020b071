// The achievements and the inventory in English: every goal's card, its reward line, the count of goals
// reached, the items' cards and the hint of an empty inventory show no Chinese and no key in place of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/inventory.h"
#include "progress_fixture.h"
#include "support/in_english.h"

namespace {
class ProgressInEnglishTest : public InEnglishOf<ProgressTest> {};

TEST_F(ProgressInEnglishTest, TheListsReadEnglish) {
    Press("InventoryOpenClose.OpenInventoryPanel");
    EXPECT_TRUE(IsActive("EmptyHint"));
    ExpectEnglish("Panels/InventoryPanel");
    Press("InventoryOpenClose.CloseInventoryPanel");

    // Goals with rewards finish, and every kind of item comes in.
    Data().GongSi = true;
    Data().Money = 2000000;
    Press("ButtonOpenClose.OpenAchievementPanelShow");
    ExpectEnglish("Panels/AchievementPanel");
    EXPECT_EQ(TextOf("Achievement_Achieve_Company_1/Reward"), "Reward: Electric Fan ×1");
    Press("ButtonOpenClose.CloseAchievementPanelShow");

    for (const char* item :
         {"Item_Index_Coffee", "Item_Index_Noodles", "Item_Index_Towel", "Item_Index_Fan", "Item_Index_ColdMedicine"})
        AdditemToInventory(Data(), item, 1);
    Press("InventoryOpenClose.OpenInventoryPanel");
    EXPECT_FALSE(IsActive("EmptyHint"));
    ExpectEnglish("Panels/InventoryPanel");
    EXPECT_EQ(TextOf("ItemSlot_Item_Index_Fan/KindTag/Kind"), "Device");
}
}  // namespace
