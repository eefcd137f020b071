// The game scene with the company's screens at hand: open them, found a company, close it.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "support/game_fixture.h"

class CompanyTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }

    void OpenScreen() { Press("GongSiOpenClose.OpenGongsiPanel"); }
    void CloseScreen() { Press("GongSiOpenClose.CloseGongsiPanel"); }
    void MeetFoundingConditions() {
        Data().zuopinNum = 3;
        Data().Fans_Num = 3000;
        Data().Money = 200000;
    }
    // Opens the founding screen, the naming dialog, types the name and confirms it.
    void Found(const std::string& name) {
        OpenScreen();
        Press("GongSiOpenClose.gongsiname_jiemian");
        Find("GongSiName")->GetComponent<InputField>()->SetText(name);
        Press("GongsiJiaoben.Gongsiname");
    }
    void CloseCompany() {
        Press("Daobi.dakaiquerenjiemian");
        Press("Daobi.queren");
    }

    bool Interactable(const std::string& path) const { return Find(path)->GetComponent<Button>()->interactable; }
    bool IsRed(const std::string& path) const {
        return Find(path)->GetComponent<Text>()->color == ui::palette::Shortfall;
    }
    bool IsBrown(const std::string& path) const {
        return Find(path)->GetComponent<Text>()->color == ui::palette::ConditionMet;
    }
};
