// The game in English, panel by panel as a player opens them, in the real scenes: no active text, tooltip or
// input field shows a Chinese character, except the names of the languages in the pickers and the player's own
// words (this game types English ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/utf8.h"
#include "engine/widgets.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "support/in_english.h"

namespace {
class EnglishSweepTest : public InEnglish {
protected:
    // Every shown text of the scene with Chinese in it, once per object and text, after `where`.
    void Sweep(const std::string& where) {
        ASSERT_EQ(LanguageController::CurrentCode(), "en") << where;
        std::set<std::string> allowed;
        for (const LanguageChoice& language : LanguageController::Languages()) allowed.insert(language.name);
        Visit(SceneManager::Active()->root(), where, allowed);
    }
    void Visit(GameObject* o, const std::string& where, const std::set<std::string>& allowed) {
        if (!o->activeSelf() || o->isDestroyed()) return;
        auto note = [&](const char* kind, const std::string& text) {
            if (!HasChinese(text) || allowed.count(text)) return;
            // A text of many lines (the message log) by its first line with Chinese in it.
            std::string line;
            for (size_t at = 0; at <= text.size() && !HasChinese(line);) {
                const size_t end = std::min(text.find('\n', at), text.size());
                line = text.substr(at, end - at);
                at = end + 1;
            }
            const std::string entry = o->Path() + " (" + kind + "): " + utf8::Shorten(line, 60);
            if (seen_.insert(entry).second) found_ += "\n  " + where + ": " + entry;
        };
        for (auto& c : o->components()) {
            if (auto* t = As<Text>(c.get())) note("text", t->text);
            if (auto* tip = As<Tooltip>(c.get())) note("tooltip", tip->text);
            if (auto* f = As<InputField>(c.get())) {
                note("placeholder", f->placeholder);
                note("input", f->text());
            }
        }
        for (auto& child : o->children()) Visit(child.get(), where, allowed);
    }
    void SetToggle(const std::string& path) { Find(path)->GetComponent<Toggle>()->SetIsOn(true); }
    void Type(const std::string& path, const std::string& text) {
        Find(path)->GetComponent<InputField>()->SetText(text);
    }

    std::set<std::string> seen_;
    std::string found_;
};

TEST_F(EnglishSweepTest, EveryPanelOfBothScenesShowsEnglishOnly) {
    LoadScene("CaiDan");
    Sweep("sign-in screen");
    Press("ZhanghaoDenglu.denlgu");
    Frames(2);
    Sweep("sign-in dialog");
    Type("AccountName", "Ada");
    Click("SignInConfirm");
    Frames(30);
    ASSERT_FALSE(IsActive("SignInDialog"));
    Sweep("title menu");
    Click("EnterGame");
    Frames(30);
    Sweep("slot chooser");
    Key(KeyCode::Escape);
    Press("SoundPanel.Open");
    Frames(30);
    Sweep("sound panel (title menu)");
    Key(KeyCode::Escape);
    Press("HallOfFameList.Open");
    Frames(30);
    Sweep("hall of fame");

    LoadScene();
    Frames(60);
    Sweep("main screen");
    for (const char* handler :
         {"GameStartOpenCloseButton.OpenGameStartPanelShow", "WorksOpenClose.OpenWorksPanelShow", "TiliButton.OpenShop",
          "StudyOpenButton.OpenStudyPanelShow", "FinancesPanel.Open", "ButtonOpenClose.OpenAchievementPanelShow",
          "GongSiOpenClose.OpenGongsiPanel", "QingLvOpenClose.openQinglvpanel", "GameMenu.Open",
          "InventoryOpenClose.OpenInventoryPanel", "shenqingbanhao.openShenqingbanhaoPanel"}) {
        LoadScene();
        Press(handler);
        Frames(60);
        Sweep(handler);
    }
    LoadScene();
    Press("GameMenu.Open");
    Press("GameMenu.OpenSound");
    Frames(30);
    Sweep("sound panel (game menu)");

    // Money below zero to the end of the countdown: the bankruptcy prompt, and the question before giving up.
    LoadScene();
    Data().Money = -100;
    Data().pochanshengyutianshu = 1;
    Seconds(60);
    Sweep("bankruptcy");
    Press("GlobalController.AskGiveUp");
    Frames(30);
    Sweep("give up");

    // A title the whole road: platform, set-up, development, promotion, price, sale, end of sales, works.
    LoadScene();
    Click("GameStartButton");
    Frames(30);
    Sweep("platform page");
    SetToggle("Pingtai_A");
    Click("Xiayibu");
    Frames(30);
    Sweep("set-up page");
    Type("GameName", "Sword Quest");
    Press("YanFaButton.CloseGameStartPanel");
    Frames(60);
    Sweep("development");
    Seconds(40);
    Sweep("promotion");
    SetToggle("toggles_zhubo");
    Press("GameTuiGuang.WanchengButton");
    Frames(30);
    Sweep("price");
    Find("TuoDongTiao")->GetComponent<Slider>()->SetValue(30);
    Press("JinDuTiaoPanel.jiageshezhiWancheng");
    Frames(30);
    Sweep("on sale");
    Ticks(180);
    Frames(60);
    Sweep("end of sales");
    Click("ReportTab");
    Frames(30);
    Sweep("end-of-sales report");
    Press("ZuoPinShow.QuerenGuanbi");
    Click("WorksButton");
    Frames(30);
    Sweep("works with a title");

    EXPECT_TRUE(found_.empty()) << "Chinese in the English game:" << found_;
}
}  // namespace
