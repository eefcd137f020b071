/*
 * Takes the freshly created game scene to a playable state in one pass, by calling the subsystems
 * one after another. Item, study and save controllers are set up first, then the slot's save is
 * loaded into the record behind g.Data, and the steps after that work from this record. The panels
 * come first, then the title in hand, and last the room, the permit and the clock. The calls share
 * state through the record and the controllers, so their order is part of the behaviour.
 */
#include "game/start_up.h"

#include "engine/log.h"
#include "game/core/controller_call.h"
#include "game/core/game_speed.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/save_controller.h"
#include "game/core/tutorial.h"
#include "game/core/widget_helpers.h"
#include "game/development/development_run.h"
#include "game/development/genres_themes.h"
#include "game/development/permit.h"
#include "game/development/type_matching.h"
#include "game/growth/genre_mastery.h"
#include "game/growth/genre_study.h"
#include "game/household/shop.h"
#include "game/progress/items.h"
#include "game/progress/statistics.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"

void RunStartUp(GlobalController& g) {
    // The definitions and the record.
    With<ItemController>([](auto& c) { c.Init(); });
    With<StudyMainTypeController>([](auto& c) { c.Init(); });
    With<SavaController>([](auto& c) { c.Init(); });
    With<SavaController>([](auto& c) { c.Load(c.VisitSlot()); });  // may replace the record
    // Bound only after Load, because a load can put another record behind g.Data and an earlier
    // reference would still name the old one.
    PlayerData& d = *g.Data;

    // Every panel shows the record.
    if (d.diyibu) With<XinShouYinDao>([](auto& c) { c.diyibu_diyibu_open(); });
    With<NengLiColor>([](auto& c) { c.PanduanYanse(); });
    With<StatisticController>([](auto& c) { c.Init(); });
    With<SecondTypeController>([](auto& c) { c.LoadAllSecondTypeButton(); });
    With<MainTypeController>([](auto& c) { c.LoadAllMainTypeButton(); });
    Debug::Log(g.Path);
    With<ItemController>([](auto& c) { c.RefreshUI(); });
    With<StudyMainTypeController>([](auto& c) { c.RefreshUI(); });
    With<ZiMeiTiShow>([](auto& c) { c.ZiMeiTiShoww(); });
    With<shenqingbanhao>([&d](auto& c) { SetText(c.banhao_Num, std::to_string(d.banhaoNum)); });
    EnterFirstGenres(d);
    g.xiufuBug();
    // Placed after EnterFirstGenres and xiufuBug, so the study panel is drawn once more with
    // whatever those two leave behind.
    With<StudyMainTypeController>([](auto& c) {
        c.ReshUi();
        c.Toggle_shuaxin();
    });

    // The title in hand: on sale, under way, or finished and waiting for its promotion or its price.
    if (d.ShiFouZhengZaiFaShou) {
        With<MoneyJiSuan>([](auto& c) { c.OpenDiBuCaiDanLan(); });
        With<TuiGuang>([](auto& c) {
            c.TuiGuangShow();
            c.TuiguagnText();
            c.TuiguagnButtonClose();
        });
        With<MoneyJiSuan>([](auto& c) { c.GameStart_Updata_UI(); });
    }
    // This check and the next are independent of the sale above: each asks the record its own
    // question, and none is an else branch.
    if (HasTitleUnderWay(d)) With<UIProgressBar>([](auto& c) { c.RestoreCurrentTitle(); });
    if (AwaitsRelease(d)) With<TuiGuang>([](auto& c) { c.ReopenForFinishedTitle(); });

    // The room, the permit and the clock's speed.
    With<ShiWuTili>([&d](auto& c) { c.ShowOwnedFurniture(d); });
    ShowPendingPermit(d);
    With<TimeSudu>([](auto& c) { c.Gamesudushuaxin(); });
    // Cleared last, so a record loaded with GameOver set still shows that value to the steps
    // above, and play then begins with it false.
    d.GameOver = false;
}
