#include "game/core/global_controller.h"
#include "game/core/controller_call.h"

#include <cmath>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/core/game_speed.h"
#include "game/core/language.h"
#include "game/core/save_controller.h"
#include "game/core/text_format.h"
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

namespace {
constexpr const char* kGenreKeys[] = {"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index",
                                      "Item_LeisureTime_Index", "Item_Speed_Index"};
}  // namespace

void GlobalController::Awake() {
    try {
        RunStartUp();
    } catch (const std::exception& e) {
        // Half a start-up must not go on to play (and save over the player's file) with a record it never loaded.
        Application::ReportFatal(std::string("The game could not start: ") + e.what() +
                                 ". The save was left as it was.");
    }
}

void GlobalController::RunStartUp() {
    Time::timeScale = 1;
    Register();
    Path = Application::persistentDataPath();
    if (!Data) Data = std::make_unique<PlayerData>("Dovatin");

    With<LanguageController>([](auto& c) { c.LoadLanguagePack(); });
    With<ItemController>([](auto& c) { c.Init(); });
    With<StudyMainTypeController>([](auto& c) { c.Init(); });
    With<SavaController>([](auto& c) { c.Init(); });
    With<SavaController>([](auto& c) { c.Load(c.VisitSlot()); });  // may replace Data
    if (Data->diyibu) With<XinShouYinDao>([](auto& c) { c.diyibu_diyibu_open(); });
    With<NengLiColor>([](auto& c) { c.PanduanYanse(); });
    With<StatisticController>([](auto& c) { c.Init(); });
    With<SecondTypeController>([](auto& c) { c.LoadAllSecondTypeButton(); });
    With<MainTypeController>([](auto& c) { c.LoadAllMainTypeButton(); });
    Debug::Log(Path);
    With<ItemController>([](auto& c) { c.RefreshUI(); });
    With<StudyMainTypeController>([](auto& c) { c.RefreshUI(); });
    With<ZiMeiTiShow>([](auto& c) { c.ZiMeiTiShoww(); });
    With<shenqingbanhao>([this](auto& c) {
        if (c.banhao_Num) c.banhao_Num->text = std::to_string(Data->banhaoNum);
    });
    if (!Data->FirstStudy) {
        for (const char* key : kGenreKeys) LevelMainTypeInformation(*Data, key, 1);
        Data->FirstStudy = true;
    }
    xiufuBug();
    With<StudyMainTypeController>([](auto& c) {
        c.ReshUi();
        c.Toggle_shuaxin();
    });
    if (Data->ShiFouZhengZaiFaShou) {
        With<UIProgressBar>([](auto& c) { c.OpenDiBuCaiDanLan(); });
        With<TuiGuang>([](auto& c) {
            c.TuiGuangShow();
            c.TuiguagnText();
            c.TuiguagnButtonClose();
        });
        With<MoneyJiSuan>([](auto& c) { c.GameStart_Updata_UI(); });
    }
    if (HasTitleUnderWay(*Data)) With<UIProgressBar>([](auto& c) { c.RestoreCurrentTitle(); });
    // A finished title that is not on sale yet goes back to its promotion or its price.
    if (AwaitsRelease(*Data)) With<TuiGuang>([](auto& c) { c.ReopenForFinishedTitle(); });
    With<ShiWuTili>([this](auto& s) {
        if (Data->bijibendiannao_YesNo) {
            SetActive(s.bijibendiannao_image, true);
            SetActive(s.xianshiqidiannao_image, false);
            SetActive(s.taishijidiannao_image, false);
        }
        if (Data->xianshiqidiannao_YesNo) {
            SetActive(s.xianshiqidiannao_image, true);
            SetActive(s.bijibendiannao_image, false);
            SetActive(s.taishijidiannao_image, false);
        }
        if (Data->dianshiji_YesNo) SetActive(s.dianshiji_image, true);
        if (Data->naozhong_YesNo) SetActive(s.naozhong_image, true);
        if (Data->penzai_YesNo) SetActive(s.penzai_image, true);
    });
    if (Data->BanHao_shenqing_yesno) {
        const int kind = Data->putongbanhaoORguagngaobanhao;
        if (kind == 1 || kind == 2) {
            With<shenqingbanhao>([&](auto& c) {
                c.UpdatabanhaoBar(static_cast<float>(Data->banhaotime_current), kind == 2 ? 15 : Data->banhaotime_max);
                c.Banhaoshenqing_JingYanTiao();
                if (c.shenqing) c.shenqing->interactable = false;
            });
        }
    }
    With<TimeSudu>([](auto& c) { c.Gamesudushuaxin(); });
    Data->GameOver = false;
}

void GlobalController::Start() {
    if (!Application::fatalError().empty()) return;  // the game ends without playing or saving
    UpdateUI();
    ShowDateTexts();  // the clock texts show the loaded date before the first tick
    ShowNightOfLoadedHour();
    ShowCountdownOfLoadedDebt();
    StartCoroutine(Timer());
    StartCoroutine(KaiFa_Timer());
    With<SavaController>([](auto& c) { c.Save(); });
}

void GlobalController::UpdateUI() {
    // The same figures, to the same precision, as every other screen shows them.
    if (MoneyText) MoneyText->text = CompactFigure(Data->Money);
    if (FansText) FansText->text = CompactFigure(static_cast<double>(Data->Fans_Num));
}

void GlobalController::xiufuBug() {
    if (Data->Gamesudu_level == 4) Data->YongJiuJieSuo_SuDu = true;
    if (Data->jiqiao_bug && Data->Dongzuo_jiqiao_fenshu == 10000) {
        Data->Dongzuo_jiqiao_fenshu = 1;
        Data->jiqiao_bug = false;
    }
}

bool GlobalController::SaveOnQuit() {
    if (!Data || Data->GameOver) return true;
    auto* save = SavaController::Instance();
    return save && save->Save();
}
