// The game scene with the steps of a new title at hand: open the pages, choose, allocate, start.
#pragma once

#include <string>

#include "engine/query.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "support/game_fixture.h"

class DevelopmentTest : public GameFixture {
protected:
    // A new game (no save in the data folder) whose tutorial no longer pauses the game after a start.
    void NewGame() {
        std::filesystem::remove_all(dataDir / "Saves");  // the save and its backup
        LoadScene();
        Data().disibu = false;
    }
    void OpenPlatformPage() { Click("GameStartButton"); }
    // Platform page, then the set-up page through the platform (letter A..D).
    void OpenSetupPage(char platform = 'A') {
        OpenPlatformPage();
        Click(std::string("Pingtai_") + platform);
        Press("PingTai.Xiayibu");
    }
    // Clicks the genre button at `position` (the first is on already; another is clicked first then).
    void ChooseGenre(int position) {
        GameObject* root = Find("MainTypeButtonRoot");
        ASSERT_NE(root, nullptr);
        auto* toggle = root->children().at(position)->GetComponent<Toggle>();
        if (toggle->isOn()) {
            root->children().at(position == 0 ? 1 : 0)->GetComponent<Toggle>()->Click();
        }
        toggle->Click();
    }
    void ChooseTheme(int position) {
        GameObject* root = Find("SecondTypeButtonRoot");
        ASSERT_NE(root, nullptr);
        root->children().at(position)->GetComponent<Toggle>()->Click();
    }
    // Sets the four values with the plus and minus buttons, as a player would.
    void Allocate(int meishu, int juqing, int jiqiao, int yinyue) {
        Step("meishuPlus", "meishuMinues", &PlayerData::Meishu_dapei, meishu);
        Step("juqingPlus", "juqingMinus", &PlayerData::Juqing_dapei, juqing);
        Step("JiQiaoPlus", "JiQiaoMinues", &PlayerData::Jiqiao_dapei, jiqiao);
        Step("yinyuePlus", "yinyueMinues", &PlayerData::Yinyue_dapei, yinyue);
    }
    void Name(const std::string& name) { Find("GameName")->GetComponent<InputField>()->SetText(name); }
    void Develop() { Press("YanFaButton.CloseGameStartPanel"); }
    // The whole road of one title: platform A, name, genre, allocation, develop.
    void StartTitle(const std::string& name, int genre, int meishu, int juqing, int jiqiao, int yinyue) {
        OpenSetupPage();
        Name(name);
        ChooseGenre(genre);
        Allocate(meishu, juqing, jiqiao, yinyue);
        Develop();
    }

private:
    void Step(const char* plus, const char* minus, int PlayerData::*field, int target) {
        for (int guard = 0; Data().*field != target && guard < 6; ++guard)
            Press(std::string("JiNengFenPei.") + (Data().*field < target ? plus : minus));
        ASSERT_EQ(Data().*field, target);
    }
};
