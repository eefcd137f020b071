// The in-game calendar: the clock's two routines, the date of each hour, the monthly charge, night and day, the
// bankruptcy countdown and its rescue by a video or the give-up.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/saturating.h"
#include "engine/scene.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/event_notices.h"
#include "game/core/finances.h"
#include "game/core/game_sounds.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/menu.h"
#include "game/core/message_log.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"

namespace {
constexpr int kMonthlyRent = 6000;
constexpr int kBankruptcyDays = 60;
constexpr int kBankruptcyWarnings[] = {30, 10, 5, 1};  // days left that a notice tells
constexpr double kRescueMoney = 100000;
constexpr float kNightAlpha = 0.45f;  // where the evening fade comes to rest
}  // namespace

Routine GlobalController::Timer() {
    while (true) {
        co_await WaitForSeconds{Data->GameSudu};  // read afresh: a speed change applies from the next hour
        if (flow.hour) flow.hour(*this);
    }
}

Routine GlobalController::KaiFa_Timer() {
    while (true) {
        co_await WaitForSeconds{Data->Kaifa_Sudu};
        if (flow.developmentStep) flow.developmentStep(*this);
    }
}

void GlobalController::AdvanceHour() {
    PlayerData& d = *Data;
    ++tickCount;
    d.ShowDateTime(1);
    if (d.Money > 0) {
        SetActive(pochanjiemian, false);
        d.pochanshengyutianshu = kBankruptcyDays;
    }
    if (d.DateTime_Ri > 24) {
        // An edited save's date may stand at the end of an int: it stays there rather than wrapping.
        d.DateTime = SaturatingAdd(d.DateTime, 1);
        d.DateTime_Ri = 1;
        if (d.DateTime > 30) {
            d.DateTime_yue = SaturatingAdd(d.DateTime_yue, 1);
            d.DateTime = 1;
            if (d.DateTime_yue > 12) {
                d.DateTime_Nian = SaturatingAdd(d.DateTime_Nian, 1);
                d.DateTime_yue = 1;
            }
        }
    }
    ShowSeason();
    if (d.DateTime == 30 && d.DateTime_Ri == 1) ChargeMonth();
    if (d.DateTime != 30) SetActive(meiyuefeiyong, false);
    if (d.DateTime_Ri == 17) StartCoroutine(BeDark());
    if (d.DateTime_Ri == 5) StartCoroutine(BeBright());
}

void GlobalController::ShowSeason() {
    const int month = Data->DateTime_yue;
    const std::string* path = nullptr;
    std::string name;
    if (month >= 1 && month <= 3)
        path = &jijie_chun, name = Tr("Core_Spring");
    else if (month >= 4 && month <= 6)
        path = &jijie_xia, name = Tr("Core_Summer");
    else if (month >= 7 && month <= 9)
        path = &jijie_qiu, name = Tr("Core_Autumn");
    else if (month >= 10 && month <= 12)
        path = &jijie_dong, name = Tr("Core_Winter");
    if (!path) return;  // month 0: a new record before its first month ends
    if (jijie) jijie->sprite = Resources::LoadSprite(*path);
    SetText(jijietext, name);
}

void GlobalController::ChargeMonth() {
    PlayerData& d = *Data;
    SetActive(meiyuefeiyong, true);
    Sound::PlayEffect(sounds::MonthlyCharge);
    const double before = d.Money;
    std::string charged = CategoryName(MoneyCategory::Rent);
    if (d.Qinglv) {
        d.Money = d.Money - d.GongSi_Guanlifei - kMonthlyRent - d.Meiyuebaoyangfei;
        SetText(gongsimeiyuefeiyong, Tr("Screen_CompanyCost", {PlainFigure(d.GongSi_Guanlifei)}));
        SetText(Nvpengyoubaoyangfei,
                Tr("Core_ChargePartner", {PartnerKindName(d.QingLvNum), PlainFigure(d.Meiyuebaoyangfei)}));
    } else {
        d.Money = d.Money - d.GongSi_Guanlifei - kMonthlyRent;
        SetText(gongsimeiyuefeiyong, Tr("Screen_CompanyCost", {PlainFigure(d.GongSi_Guanlifei)}));
        SetText(Nvpengyoubaoyangfei, "");  // no upkeep line left over from a partner of an earlier month
    }
    // One entry per item charged; the cash after each is what is left once the month is paid.
    RecordMoney(d, MoneyCategory::Rent, -kMonthlyRent);
    if (d.GongSi_Guanlifei != 0) {
        RecordMoney(d, MoneyCategory::CompanyFee, -d.GongSi_Guanlifei);
        charged = Tr("Core_ListAnd", {charged, CategoryName(MoneyCategory::CompanyFee)});
    }
    if (d.Qinglv) {
        RecordMoney(d, MoneyCategory::Partner, -d.Meiyuebaoyangfei);
        charged = Tr("Core_ListAnd", {charged, PartnerKindName(d.QingLvNum)});
    }
    SetText(Money, PlainFigure(d.Money));
    UpdateUI();  // the top bar shows what is left after the charge
    AnnounceEvent("Icons/calendar", "MSG_MonthlyCharge", {PlainFigure(before - d.Money), charged}, OpenFinances());
}

void GlobalController::ShowDateTexts() {
    const PlayerData& d = *Data;
    SetText(DateTimeText, std::to_string(d.DateTime));
    SetText(DateTimeText_Ri, std::to_string(d.DateTime_Ri));
    SetText(DateTimeText_yue, std::to_string(d.DateTime_yue));
    SetText(DateTimeText_nian, std::to_string(d.DateTime_Nian));
}

void GlobalController::ShowDate() {
    const PlayerData& d = *Data;
    ShowDateTexts();
    With<MSGcontroller>(
        [&d](auto& c) { c.AddMsg(Tr("Core_TodayIsDay", {std::to_string(d.DateTime)}), LogKind::Routine); });
}

// A game started in the evening or at night shows the room as the fades of the clock would have left it. A new
// record has not lived through an evening yet: its first hours are bright.
void GlobalController::ShowNightOfLoadedHour() {
    if (!background_jianbian) return;
    const PlayerData& d = *Data;
    const bool calendarStarted = d.DateTime != 0 || d.DateTime_yue != 0 || d.DateTime_Nian != 0;
    const bool night = d.DateTime_Ri >= 17 || (d.DateTime_Ri < 5 && calendarStarted);
    background_jianbian->color = Color{0, 0, 0, night ? kNightAlpha : 0.0f};
}

// A game saved during the bankruptcy countdown shows its banner at once, as the last day end left it (the day end
// shows the days left, then counts one down), not only from the next day end on.
void GlobalController::ShowCountdownOfLoadedDebt() {
    const PlayerData& d = *Data;
    if (d.Money >= 0 || d.pochanshengyutianshu >= kBankruptcyDays || d.pochanshengyutianshu <= 0) return;
    SetActive(pochanjiemian, true);
    SetText(pochanshengyutianshu, std::to_string(d.pochanshengyutianshu + 1));
}

Routine GlobalController::Fade(float targetAlpha, bool darken) {
    // The rate is chosen when the fade begins.
    const float k = Data->Gamesudu_level_Show == 4 ? speed1 : speed;
    const Color target{0, 0, 0, targetAlpha};
    while (background_jianbian) {
        const float alpha = background_jianbian->color.a;
        const bool running = darken ? (0.5f - alpha > 0.05f) : (alpha > 0.05f);
        if (!running) break;
        background_jianbian->color = Color::Lerp(background_jianbian->color, target, k * Time::deltaTime);
        co_await NextFrame{};
    }
}

Routine GlobalController::BeDark() { return Fade(1, true); }
Routine GlobalController::BeBright() { return Fade(0, false); }

void GlobalController::pochanchuli() {
    PlayerData& d = *Data;
    SetActive(pochanjiemian, true);
    Sound::PlayEffect(sounds::BankruptcyWarning);
    SetText(pochanshengyutianshu, std::to_string(d.pochanshengyutianshu));
    // The start of the countdown and the days it passes on the way are announced; the banner shows each day.
    const int left = d.pochanshengyutianshu;
    if (left == kBankruptcyDays)
        AnnounceEvent("Icons/warning", "MSG_BankruptcyStarted", {std::to_string(left)}, OpenFinances());
    else if (std::find(std::begin(kBankruptcyWarnings), std::end(kBankruptcyWarnings), left) !=
             std::end(kBankruptcyWarnings))
        AnnounceEvent("Icons/warning", "MSG_BankruptcyWarning", {std::to_string(left)}, OpenFinances());
    d.pochanshengyutianshu = SaturatingSub(d.pochanshengyutianshu, 1);
    if (d.pochanshengyutianshu <= 0) {
        SetActive(pochanquerenjiemian, true);
        Time::timeScale = 0;
        d.GameOver = true;
    }
}

void GlobalController::pochanqueren() {
    PlayerData& d = *Data;
    PlayRewardedVideo(
        [] {
            With<GlobalController>([](auto& g) {
                const double before = g.Data->Money;
                g.Data->Money = kRescueMoney;
                RecordMoney(*g.Data, MoneyCategory::Rescue, kRescueMoney - before);
                Time::timeScale = 1;
                g.Data->GameOver = false;
                g.UpdateUI();
            });
        },
        // No video, or closed before its reward: the end prompt comes back so the player can retry or give up.
        [] {
            With<GlobalController>([](auto& g) {
                if (g.Data->GameOver) SetActive(g.pochanquerenjiemian, true);
            });
        });
    SetActive(pochanquerenjiemian, false);
    SetActive(pochanjiemian, false);
    d.pochanshengyutianshu = kBankruptcyDays;
    SetText(pochanshengyutianshu, std::to_string(d.pochanshengyutianshu));
    SetText(Money, PlainFigure(d.Money));
    SaveUnlessDeveloping(d);
}

void GlobalController::AskGiveUp() {
    SetActive(giveUpConfirmBackdrop, true);
    SetActive(giveUpConfirm, true);
}

void GlobalController::CancelGiveUp() {
    SetActive(giveUpConfirm, false);
    SetActive(giveUpConfirmBackdrop, false);
}

void GlobalController::quxiao() {
    CancelGiveUp();
    SetActive(pochanquerenjiemian, false);
    Fangchenmi::ReturnFromGame();
    SceneManager::LoadScene("CaiDan");
    // Only the slot that was played: the other games stay.
    With<SavaController>([](auto& c) {
        c.DeleteSlot(c.VisitSlot());
        Debug::Log("删除存档路径" + SaveSlots::File(c.VisitSlot()).string());
    });
}
