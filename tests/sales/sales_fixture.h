// The game scene with a finished title at hand: its facts set in the record as development leaves them, the
// promotion panel open, and helpers for the player's steps and the clock.
#pragma once

#include <string>

#include "development/development_fixture.h"
#include "engine/widgets.h"
#include "game/core/global_controller.h"
#include "game/core/save_format.h"
#include "game/development/development_run.h"
#include "game/hour.h"
#include "game/sales/promotion.h"

class SalesTest : public DevelopmentTest {
protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        NewGame();
    }

    // The title of the worked example: mastery contribution 1.5 and scores 1, 1, 1, 0.5 (rating 2.5), provisional
    // rating 5 (12 sales days), technique, art and story level 1, platform A; no company, no furniture, no fans.
    void FinishTitle(const std::string& name = "剑之旅") {
        PlayerData& d = Data();
        d.LINSHI_GameName = name;
        d.LINSHI_MainType = "角色扮演";
        d.LINSHI_SecondType = "剑仙传奇";
        d.LINSHI_PingTai = "小企鹅";
        d.DangqianxuanzhongMainType_Image = "SuCai3/角色扮演";
        d.LINSHI_icon = "SuCai3/角色扮演";
        d.Dapei_Text = "差强人意";
        d.MainTypeLevelNow = 1.5;
        d.MeishuPingfen = d.JuqingPingfen = d.JiqiaoPingfen = 1;
        d.YinyuePingfen = 0.5;
        d.AYouXiPingFen = 5;
        d.APlayerNum = 50000;
        d.PingTaiFeiYong = 0.15;
        d.CurrentTime = d.MaxTime;
        d.Yanfajindutiaoshifouwancheng = true;
        d.GameReDu = 3;
        UIProgressBar::Instance()->RestoreCurrentTitle();
        TuiGuang::Instance()->TuiGUangPanelShow();
    }
    // Chooses a channel card and confirms, as the player does.
    void Promote(const std::string& card) {
        Click(card);
        Press("GameTuiGuang.WanchengButton");
    }
    void Release(float price) {
        Find("TuoDongTiao")->GetComponent<Slider>()->SetValue(price);
        Press("JinDuTiaoPanel.jiageshezhiWancheng");
    }
    // One tick of the in-game clock, as the clock routine runs it.
    void Hour() { PlayHour(Global()); }
    // Ticks until the next day end has run; the number of ticks.
    int ToDayEnd() {
        int n = 0;
        do {
            Hour();
            ++n;
        } while (Data().DateTime_Ri != 24);
        return n;
    }
};
