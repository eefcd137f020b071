// Promotion of a title: four channels (advertising, streamer, a worldwide campaign backed by a rewarded video,
// self-media by fans) raise the promotion multiplier. The panel opens when development completes, and again
// from the promote button each time the promotion countdown of a title on sale has run out.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;
class GameTuiGuang;

// The promotion block of the main screen and the channel panel.
class TuiGuang : public StaticScript<TuiGuang> {
public:
    SOLODEV_CLASS_NAME(TuiGuang)

    GameObject* GameTuiGuang_a = nullptr;  // the promotion block, shown while a title sells
    GameObject* TuiGuangPanel = nullptr;
    GameObject* TuiGuangPanel_backdrop = nullptr;
    GameObject* TuiGuangPanel_close = nullptr;  // the way out, offered when a promotion is not required
    Button* GameTuiGuang_button = nullptr;      // the promote button
    Text* Tuiguagn_Text = nullptr;              // countdown
    Text* tuiguagnxuyaomoney = nullptr;         // price of the chosen channel
    Toggle* toggles_guagngao = nullptr;
    Toggle* toggles_zhubo = nullptr;
    Toggle* toggles_quanqiu = nullptr;
    Toggle* toggles_zimeiti = nullptr;
    // On each card, in the order of the channels: what it would add to the title's earnings, and the mark of
    // the channel that pays off best.
    Text* ChannelEstimate[4] = {};
    GameObject* ChannelRecommended[4] = {};

    void TuiGUangPanelShow();
    void TuiGuangPanelClose();
    // The panel's way out during a sale: nothing bought, nothing left chosen.
    void TuiGuangPanelCancel();
    void TuiGuangShow();
    void TuiGuangCLose();
    void TuiguagnButtonOpen();
    void TuiguagnButtonClose();
    void TuiguagnText();
    // Start-up with a finished title not yet on sale: its promotion panel again, or its price panel when its
    // first promotion was already bought.
    void ReopenForFinishedTitle();

private:
    // Each channel's cost against what it would add to the title in hand: its card's estimate line and mark.
    void ShowChannelEstimates(const PlayerData& d, const GameTuiGuang& charge);
};

// Channel choice and charge.
class GameTuiGuang : public StaticScript<GameTuiGuang> {
public:
    SOLODEV_CLASS_NAME(GameTuiGuang)

    Text* MoneyShow = nullptr;  // price of the channel in force, red when it cannot be paid
    Toggle* toggles_guagngao = nullptr;
    Toggle* toggles_zhubo = nullptr;
    Toggle* toggles_quanqiu = nullptr;
    Toggle* toggles_zimeiti = nullptr;
    Text* zengjiaxiaoliang = nullptr;  // effect of self-media
    Text* choiceText = nullptr;        // the channel in force and its effect, beside its price

    // Prices (settings "promotion.*").
    int Guanggao_Money;
    int Guanggao_Zhubo;
    int Guanggao_Quanqiu;
    int Guanggao_Zimeiti;

    // The latest confirmation was turned down (the worldwide channel without a video): the panel stays open.
    bool refusedLastConfirm = false;

    GameTuiGuang();

    void Guanggao_Huafei();
    void Guanggao_Zhubo_Huafei();
    void Guanggao_Quanqiu_Huafei();
    void ZiMeiTi_Huafei();
    void WanchengButton();
    // The panel opens with nothing chosen.
    void ClearChoice();

private:
    void Choose(Toggle* toggle, int channel, int price);
    // The price line and the choice line show the channel in force (the one the confirmation would buy), its
    // price and its effect; "0" while nothing has been chosen since the panel opened.
    void ShowChoice();
    bool chosen_ = false;
};

// The confirm control's second step: closes the panel and goes on to the price of a new title.
class TuiGuangWanChengButton : public Script<TuiGuangWanChengButton> {
public:
    SOLODEV_CLASS_NAME(TuiGuangWanChengButton)
    void Wancheng();
};

// The self-media card's effect for the player's fans of now: filled at start-up and each time the panel opens.
class ZiMeiTiShow : public StaticScript<ZiMeiTiShow> {
public:
    SOLODEV_CLASS_NAME(ZiMeiTiShow)
    Text* XiaoLiangSHow = nullptr;
    void ZiMeiTiShoww();
};

// Self-media: what it adds to the multiplier for the player's fans, and the same in percent as the choice says it.
struct SelfMediaEffect {
    double added;
    int percent;
};
SelfMediaEffect SelfMediaEffectFor(int64_t fans);
// The self-media card's effect line for the fans ("销量增加30%" in Chinese).
std::string SelfMediaEffectText(int64_t fans);
// A day end of a title on sale: one day less of the promotion, or, once it has run out, its effect ends and the
// promote button can be used again.
void CountDownPromotionDay(PlayerData& d);
// The name of a channel by its number 1..4 (advertising, streamer, worldwide, self-media) in the current
// language; "" for another number.
std::string ChannelName(int numnum);
// What a channel adds to the sales, as the panel says it ("销量+40%" in Chinese; self-media by the fans).
std::string ChannelEffect(int numnum, int64_t fans);
