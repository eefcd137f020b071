// The core's panels in English, in the real scenes: the save slots with a game, a save read from its backup and a
// damaged one, the reset and delete confirmations, the notices, prompts and hints of the game screen, the month's
// costs, the season and the log, close controls included. No Chinese and no key in place of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/player_data.h"
#include "game/core/save_format.h"
#include "support/files.h"
#include "support/in_english.h"

namespace {
class CoreInEnglishTest : public InEnglish {
protected:
    static std::string Game(const std::string& name) {
        PlayerData d(name);
        d.DateTime_Nian = 3;
        d.DateTime_yue = 5;
        d.DateTime = 12;
        d.DateTime_Ri = 9;
        return WriteSaveText(d);
    }
};

TEST_F(CoreInEnglishTest, TheSaveSlotsAndTheirConfirmationsReadEnglish) {
    WriteSave(Game("Ada"), 0);
    WriteSave("damaged", 1);
    WriteFile(SavePath(1).string() + ".bak", Game("Bo"));
    WriteSave("{\"Name\": \"Cy", 2);
    LoadScene("CaiDan");
    Click("EnterGame");
    ExpectEnglish("SlotChooserWindow");
    EXPECT_EQ(TextOf("SlotCard0/Figures/Date_row/Date"), "Year 3, Month 5, Day 12, 9h");
    EXPECT_EQ(TextOf("SlotCard1/Warning").rfind("The save file is damaged: the game goes on from its last backup.", 0),
              0u);
    EXPECT_EQ(TextOf("SlotCard2/Title"), "Save Damaged");

    Click("SlotCard0/NewGame");
    ExpectEnglish("cundang");
    EXPECT_EQ(TextOf("cundang/Panel/Warning").rfind("Ada's game in save slot 1 will be replaced", 0), 0u);
    Click("cundang/Panel/Cancel");
    Click("SlotCard2/Delete");
    ExpectEnglish("DeleteSlot");
    EXPECT_EQ(TextOf("DeleteSlot/Panel/Message").rfind("Delete save slot 3? The damaged save files", 0), 0u);
}

TEST_F(CoreInEnglishTest, TheNoticesPromptsAndHintsOfTheGameScreenReadEnglish) {
    LoadScene();
    for (const char* panel :
         {"MoneyIsNot_tishikuang", "TiliPanel", "SaveNoticePanel", "Panels/querenjiemian", "SpeedButton",
          "NightOverlay/Yanfa", "NightOverlay/xuexi", "Notices/pigntai", "Notices/yanfa", "EventNotices"})
        ExpectEnglish(panel);
}

// The month is charged at the first hour of its 30th day: rent, the company's fee and the partner's upkeep, each
// on its line and in the log, and a run of one message shows its count apart from the message's own figures.
TEST_F(CoreInEnglishTest, TheMonthsCostsTheSeasonAndTheLogReadEnglish) {
    LoadScene();
    Data().Qinglv = true;
    Data().QingLvNum = 1;
    Data().Meiyuebaoyangfei = 500;
    Data().GongSi_Guanlifei = 1000;
    Data().DateTime_yue = 4;
    Data().DateTime = 29;
    Data().DateTime_Ri = 24;
    Ticks(2);
    EXPECT_EQ(TextOf("meiyuefeiyong/gongsimeiyuefeiyong"), "Company -1000");
    EXPECT_EQ(TextOf("meiyuefeiyong/Nvpengyoubaoyangfei"), "Boyfriend -500");
    EXPECT_EQ(TextOf("jijietext"), "Summer");
    const std::string log = TextOf("MsgText");
    EXPECT_NE(log.find("Monthly costs: 7500 yuan (Rent, Company Fee, Boyfriend)"), std::string::npos) << log;
    EXPECT_NE(log.find("]Today is day 30"), std::string::npos) << log;
    EXPECT_NE(log.find("]Game saved. ×"), std::string::npos) << log;
    ExpectEnglish("MessageLog");
}
}  // namespace
