/*
 * Starts a title's development run, advances it step by step and keeps the current-title card in
 * line with the player record. YanFaButton::CloseGameStartPanel checks the name and stamina,
 * charges the start, then lets UIProgressBar score the title, set the run going and copy name,
 * genre and theme to card and record. Chuagnzuo_jindutiao then moves the bar until the title is
 * finished. What has to last is in the record, from which RestoreCurrentTitle fills the card
 * again.
 */
#include "game/development/development_run.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/event_notices.h"
#include "game/core/game_sounds.h"
#include "game/core/game_speed.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/shortfall_prompts.h"
#include "game/core/stamina_bar.h"
#include "game/core/text_format.h"
#include "game/core/tutorial.h"
#include "game/core/widget_helpers.h"
#include "game/development/development_panels.h"
#include "game/development/genres_themes.h"
#include "game/development/type_matching.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"

// Each call during a run is one step. With a MaxTime of 50, fifty calls raise CurrentTime from 0
// to 50 and the fifty-first finds the bar full and finishes the title. When no run is on, the call
// only redraws the bar.
void UIProgressBar::Chuagnzuo_jindutiao() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    if (!d.DevelopingGames) {
        UpdataBar(static_cast<float>(d.CurrentTime), d.MaxTime);
        return;
    }
    if (d.CurrentTime < d.MaxTime) {
        d.CurrentTime += 1;
        UpdataBar(static_cast<float>(d.CurrentTime), d.MaxTime);
        return;
    }
    // Clearing DevelopingGames sends the next call into the first branch, so the sound, notice and
    // promotion panel come once per title. CurrentTime stays at MaxTime, which is how
    // AwaitsRelease recognises a finished title.
    d.DevelopingGames = false;
    d.Yanfajindutiaoshifouwancheng = true;
    d.GameReDu = 3;
    Sound::PlayEffect(sounds::DevelopmentDone);
    AnnounceEvent("Icons/develop", "MSG_TitleFinished", {d.LINSHI_GameName.value_or("")});
    With<TuiGuang>([](auto& promotion) { promotion.TuiGUangPanelShow(); });
}

void UIProgressBar::UpdataBar(float curAmount, int MaxAmount) {
    FillBar(GameProductionProgressBar, curAmount, MaxAmount);
}

void UIProgressBar::go() {
    data = CurrentRecord();
    if (!data) return;
    // A level without a speed of its own leaves Kaifa_Sudu as it was.
    if (auto seconds = TimeSudu::KaifaSuduFor(data->Gamesudu_level)) data->Kaifa_Sudu = *seconds;
    data->DevelopingGames = true;
}

void UIProgressBar::gogo() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    // The title's score is the plain sum of the genre's rating and the four ability scores: 5 + 20
    // + 10 + 15 + 10 gives 60.
    d.AYouXiPingFen = d.MainTypeLevelNow + d.MeishuPingfen + d.JuqingPingfen + d.JiqiaoPingfen + d.YinyuePingfen;
    SetText(GameNameShow, TypedName(GameName, nullptr).value_or(""));
    const std::string picture = d.DangqianxuanzhongMainType_Image.value_or("");
    if (GameTupian) GameTupian->sprite = Resources::LoadSprite(picture);
    Debug::Log("图片加载了么" + picture);
    // Counts started titles, so gogo may run only once per start.
    d.zuopinNum += 1;
}

// The genre and theme the set-up page shows become the title's: the record keeps their names as a save keeps
// them, the card shows them in the current language.
void UIProgressBar::MainTypeShows() {
    data = CurrentRecord();
    auto* genres = MainTypeController::Instance();
    // The name is taken out of the controller, leaving ShownName empty just as the page's label is
    // blanked below. Click_First fills both again when the page next opens.
    const std::string saved = genres ? std::exchange(genres->ShownName, std::string()) : std::string();
    if (data) data->LINSHI_MainType = saved;
    SetText(MainTypeNameShow, TextOf(MainTypeName));
    SetText(MainTypeName, "");
}

void UIProgressBar::SecondTypeShows() {
    data = CurrentRecord();
    // The theme is copied, not taken: its name and label stay on the page and serve the next title
    // unless another theme is clicked.
    const auto* themes = SecondTypeController::Instance();
    if (data) data->LINSHI_SecondType = themes ? themes->ShownName : std::string();
    SetText(SecondTypeNameShow, TextOf(SecondTypeName));
}

void UIProgressBar::RecordCurrentTitle() {
    data = CurrentRecord();
    // Reads the card's label, so gogo must have put the name there first.
    if (data) data->LINSHI_GameName = TextOf(GameNameShow);
}

void UIProgressBar::RestoreCurrentTitle() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    SetText(GameNameShow, d.LINSHI_GameName.value_or(""));
    // Genre and theme are stored under their Chinese names and need KnownName to appear in the
    // current language; the title's own name is shown as typed.
    SetText(MainTypeNameShow, LanguageController::KnownName(d.LINSHI_MainType.value_or("")));
    SetText(SecondTypeNameShow, LanguageController::KnownName(d.LINSHI_SecondType.value_or("")));
    if (GameTupian) GameTupian->sprite = Resources::LoadSprite(d.DangqianxuanzhongMainType_Image.value_or(""));
    UpdataBar(static_cast<float>(d.CurrentTime), d.MaxTime);
    With<MoneyJiSuan>([&d](auto& c) {
        c.UpdataBar_shoumai(static_cast<float>(d.GameShouMaiChiXuTianShu), d.Gameshouwmaichuxutianshu_Max);
    });
}

bool AwaitsRelease(const PlayerData& d) {
    // Worked out from the run's state, with no flag of its own. A record without a title must
    // therefore keep CurrentTime below MaxTime, or it would count as awaiting release.
    return !d.DevelopingGames && !d.ShiFouZhengZaiFaShou && d.CurrentTime >= d.MaxTime;
}

bool HasTitleUnderWay(const PlayerData& d) { return d.DevelopingGames || d.ShiFouZhengZaiFaShou || AwaitsRelease(d); }

void YanFaButton::CloseGameStartPanel() {
    data = CurrentRecord();
    auto* bar = UIProgressBar::Instance();
    if (!data || !bar) return;
    PlayerData& d = *data;
    if (!TypedName(bar->GameName, bar->TishiGameName)) return;  // a name of spaces is no name
    With<XinShouYinDao>([](auto& tutorial) { tutorial.disanbu_yanfa_close(); });
    // Comes before the charge and before go sets DevelopingGames, so the record passed here still
    // shows the state before the start.
    SaveUnlessDeveloping(d);
    // Exactly 30 is enough; at 29 the prompt appears, nothing is charged and the page stays open
    // with its name.
    if (d.PlayerTiLi_Current < kStaminaCost) {
        With<MoneyIsNot>([](auto& prompt) { prompt.TiliYesNo(); });
        return;
    }
    d.PlayerTiLi_Current -= kStaminaCost;
    SetActive(bar->TishiGameName, false);
    With<ButtonOpenClose>([](auto& pages) { pages.CloseGameStartPanelShow(); });
    // The order matters: gogo puts the typed name on the card, where RecordCurrentTitle reads it.
    bar->gogo();
    bar->go();
    bar->MainTypeShows();
    bar->SecondTypeShows();
    bar->RecordCurrentTitle();
    With<PanelOpenClose>([](auto& pages) { pages.yanfazhongText(); });
    With<NengLiColor>([](auto& colour) {
        colour.PanduanYanse();
        colour.Dapeifenshu();
    });
    // Reset only after the NengLiColor calls, which still run with the values as the page left
    // them.
    d.Meishu_dapei = d.Juqing_dapei = d.Jiqiao_dapei = d.Yinyue_dapei = 1;
    With<TiLiTiao>([&](auto& stamina) {
        stamina.UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
        stamina.Tili();
    });
    if (Gamename) Gamename->SetText("");  // blank for the next title
    // The tutorial's pause is set after the pages have closed, so that closing them cannot lift
    // it.
    if (d.disibu) {
        With<XinShouYinDao>([](auto& tutorial) { tutorial.disibu_xuexi_open(); });
        Time::timeScale = 0;
    }
    SetActive(pingtai, false);
}
