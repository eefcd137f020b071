// Money changes and experience of the record, as the game scene runs them (messages go to the log).
#include <gtest/gtest.h>

#include <limits>

#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/text_format.h"
#include "game/progress/player_gains.h"
#include "support/game_fixture.h"

namespace {
class PlayerOpsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    int Count(const std::string& text) const {
        const std::string log = TextOf("MsgText");
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
};

TEST_F(PlayerOpsTest, ChangeMoneyRefusesAShortfallAndAnnouncesGains) {
    const struct {
        double money;
        int amount;
        bool ok;
        double after;
        bool message;
    } cases[] = {
        {50, -100, false, 50, false},  // refused: nothing changes
        {100, -100, true, 0, false},   // exactly enough: paid, no message
        {10, 0, true, 10, true},       // zero still announces
        {10, 25, true, 35, true},
    };
    for (const auto& c : cases) {
        Data().Money = c.money;
        const std::string message =
            FormatMessage(LanguageController::GetLocalT("MSG_GetMoney"), {std::to_string(c.amount)});
        const int before = Count(message);
        EXPECT_EQ(ChangeMoney(Data(), c.amount), c.ok) << c.money << " " << c.amount;
        EXPECT_EQ(Data().Money, c.after);
        EXPECT_EQ(Count(message) - before, c.message ? 1 : 0) << c.money << " " << c.amount;
    }
    Data().Money = 155000;
    ChangeMoney(Data(), 0);
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "15.5万");  // the top bar follows
}

TEST_F(PlayerOpsTest, ExperiencePaysForSeveralLevelsAtOnce) {
    Data().Level = 1, Data().CurrentXP = 0, Data().NeedXP = 51;
    GetXP(Data(), 200);  // 51 + 58 + 77 are paid
    EXPECT_EQ(Data().Level, 4);
    EXPECT_EQ(Data().CurrentXP, 14);
    EXPECT_EQ(Data().NeedXP, 114);
    for (int level : {2, 3, 4})
        EXPECT_EQ(Count(FormatMessage(LanguageController::GetLocalT("MSG_LeveUp"), {std::to_string(level)})), 1);
}

// Hand-edited levels and experience stay within int (UBSan checks the arithmetic) and end in a few steps.
TEST_F(PlayerOpsTest, ExtremeLevelsAndExperienceNeverOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int level, current, need, amount;
        int levelAfter;  // -1: only the invariants are checked
    } cases[] = {
        {2000, 0, 51, 100, 2001},      // the next requirement is beyond int: it saturates
        {kMax, kMax, 0, 1, kMax},      // the top level stays the top level
        {1, kMax, 51, kMax, -1},       // experience saturates
        {-2000000000, 0, -5, 10, -1},  // a negative level starts from 0
        {1, 0, std::numeric_limits<int>::min(), 1, -1},
    };
    for (const auto& c : cases) {
        Data().Level = c.level, Data().CurrentXP = c.current, Data().NeedXP = c.need;
        GetXP(Data(), c.amount);
        if (c.levelAfter >= 0) {
            EXPECT_EQ(Data().Level, c.levelAfter) << c.level;
        }
        EXPECT_GE(Data().Level, 0) << c.level;
        EXPECT_TRUE(Data().CurrentXP < Data().NeedXP || Data().Level == kMax) << c.level;
    }
    EXPECT_EQ(Data().NeedXP > 0, true);
}

TEST_F(PlayerOpsTest, InventoryTestNeedsTheKey) {
    EXPECT_FALSE(Data().IsEnough("Item_Index_Coffee", 0));
    (*Data().Inventory)["Item_Index_Coffee"] = 2;
    EXPECT_TRUE(Data().IsEnough("Item_Index_Coffee", 2));
    EXPECT_FALSE(Data().IsEnough("Item_Index_Coffee", 3));
}
}  // namespace
