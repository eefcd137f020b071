// The promotion panel: four channel cards (one group; a card can be switched off again), the price of the
// chosen channel, and the confirm button.
#include <string>

#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_ui_parts.h"

namespace {
constexpr float kW = 920, kH = 536;
constexpr float kCardW = 202, kCardH = 336, kCardY = 92, kCardGap = 14;

// While the cash cannot pay a card, its price turns red and the card looks unavailable and says why
// (self-media can always be bought).
class PriceTag : public Script<PriceTag> {
public:
    SOLODEV_CLASS_NAME(PriceTag)
    Text* text = nullptr;
    Toggle* card = nullptr;
    std::string note;  // the card's tooltip while it can be paid
    int price = 0;
    bool cashChecked = true;
    void Update() override {
        const PlayerData* d = CurrentRecord();
        if (!text || !d) return;
        const bool cannotPay = cashChecked && d->Money < price;
        text->color = cannotPay ? ui::palette::Shortfall : ui::palette::Ink;
        if (card && card->looksUnavailable != cannotPay)
            ui::SetUnavailable(card, cannotPay, Tr("Sales_CannotAfford"), note);
    }
};

struct Channel {
    int number;
    const char* icon;
    std::string note;
    int price;
    bool cashChecked;
    bool video;
};

Toggle* ChannelCard(GameObject* page, const std::string& objectName, int i, const Channel& ch, ToggleGroup* group,
                    Text** effectOut, TuiGuang& promotion) {
    const Rect rect{24 + i * (kCardW + kCardGap), kCardY, kCardW, kCardH};
    // Self-media's effect line is filled for the fans of the moment.
    Toggle* t = ui::MakeToggle(page, objectName, rect, ChannelName(ch.number), group);
    GameObject* card = t->gameObject();
    Text* name = ui::LabelOf(t);
    name->gameObject()->rect = {0, 112, kCardW, 36};
    name->size = ui::type::Title;
    ui::Picture(card, "Icon", {(kCardW - 96) / 2, 14, 96, 96}, ch.icon);
    Text* effect = ui::Label(card, "Effect", {0, 152, kCardW, 30}, ChannelEffect(ch.number, 0), ui::type::Body,
                             ui::palette::Secondary, TextAlign::Center);
    if (effectOut) *effectOut = effect;
    ui::Label(card, "Note", {10, 184, kCardW - 20, 50}, ch.note, ui::type::Small, ui::palette::SoftInk,
              TextAlign::Center)
        ->wrap = true;
    // What the channel would add to the title in hand, against its price (filled as the panel opens).
    promotion.ChannelEstimate[i] = ui::Label(card, "Estimate", {6, 238, kCardW - 12, 28}, "", ui::type::Small,
                                             ui::palette::Secondary, TextAlign::Center);
    GameObject* recommended = ui::Panel(card, "Recommended", {8, 8, 58, 28}, ui::palette::MatchSoft, 14);
    recommended->GetComponent<Image>()->raycastTarget = false;
    ui::Label(recommended, "Text", {0, 0, 58, 28}, Tr("Sales_Recommended"), ui::type::Small, Colors::White,
              TextAlign::Center);
    recommended->SetActive(false);
    promotion.ChannelRecommended[i] = recommended;
    GameObject* chip = ui::Panel(card, "PriceChip", {24, 276, kCardW - 48, 44}, ui::palette::Panel, 22);
    chip->GetComponent<Image>()->raycastTarget = false;
    Text* price = ui::Label(chip, "Price", {0, 0, kCardW - 48, 44}, Tr("Sales_CardPrice", {PlainFigure(ch.price)}),
                            ui::type::Body, ui::palette::Ink, TextAlign::Center);
    auto* tag = card->AddComponent<PriceTag>();
    tag->text = price;
    tag->card = t;
    tag->note = ch.note;
    ui::SetTooltip(card, ch.note);
    tag->price = ch.price;
    tag->cashChecked = ch.cashChecked;
    if (ch.video) {
        // The video mark: this channel's boost needs a rewarded video watched to the end.
        GameObject* mark = ui::Panel(card, "VideoMark", {kCardW - 62, 8, 54, 54}, ui::palette::Panel, 27);
        mark->GetComponent<Image>()->raycastTarget = false;
        ui::Picture(mark, "Icon", {5, 5, 44, 44}, "Icons/video");
    }
    return t;
}
}  // namespace

void BuildPromotionPanel(GameSceneLayers& layers, const SalesControllers& c) {
    TuiGuang& promotion = *c.promotion;
    GameTuiGuang& charge = *c.charge;
    ui::Modal modal = ui::MakeSplitModal(layers.panels, "TuiGuang", kW, kH, Tr("Sales_PromotionTitle"));
    modal.Keep("TuiGuangPanel", promotion.TuiGuangPanel, "TuiGuangPanel_backdrop", promotion.TuiGuangPanel_backdrop);
    GameObject* page = modal.panel;
    Button* close = ui::CloseButton(page);
    close->onClick.Add(&promotion, "TuiGuang.TuiGuangPanelCancel", &TuiGuang::TuiGuangPanelCancel);
    promotion.TuiGuangPanel_close = close->gameObject();
    ui::Label(page, "Subtitle", {ui::Pad, 54, kW - 2 * ui::Pad, 28}, Tr("Sales_PromotionSubtitle"), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);

    // One card is chosen at a time and a click on it keeps it chosen: the price line shows the card that is on.
    auto* group = page->AddComponent<ToggleGroup>();
    const Channel channels[] = {
        {1, "Icons/advertising", Tr("Sales_ChannelAdsNote"), charge.Guanggao_Money, true, false},
        {2, "Icons/streamer", Tr("Sales_ChannelStreamerNote"), charge.Guanggao_Zhubo, true, false},
        {3, "Icons/worldwide", Tr("Sales_ChannelWorldwideNote"), charge.Guanggao_Quanqiu, true, true},
        {4, "Icons/selfmedia", Tr("Sales_ChannelSelfMediaNote"), charge.Guanggao_Zimeiti, false, false},
    };
    const char* names[] = {"toggles_guagngao", "toggles_zhubo", "toggles_quanqiu", "toggles_zimeiti"};
    void (GameTuiGuang::*handlers[])() = {&GameTuiGuang::Guanggao_Huafei, &GameTuiGuang::Guanggao_Zhubo_Huafei,
                                          &GameTuiGuang::Guanggao_Quanqiu_Huafei, &GameTuiGuang::ZiMeiTi_Huafei};
    const char* handlerNames[] = {"GameTuiGuang.Guanggao_Huafei", "GameTuiGuang.Guanggao_Zhubo_Huafei",
                                  "GameTuiGuang.Guanggao_Quanqiu_Huafei", "GameTuiGuang.ZiMeiTi_Huafei"};
    Toggle* cards[4];
    Text* selfMediaEffect = nullptr;
    for (int i = 0; i < 4; ++i) {
        cards[i] = ChannelCard(page, names[i], i, channels[i], group, i == 3 ? &selfMediaEffect : nullptr, promotion);
        cards[i]->onValueChanged.Add(&charge, handlerNames[i], handlers[i]);
    }
    promotion.toggles_guagngao = charge.toggles_guagngao = cards[0];
    promotion.toggles_zhubo = charge.toggles_zhubo = cards[1];
    promotion.toggles_quanqiu = charge.toggles_quanqiu = cards[2];
    promotion.toggles_zimeiti = charge.toggles_zimeiti = cards[3];
    // The self-media card's effect: the start-up label, then the effect of the choice for the current fans.
    c.selfMedia->XiaoLiangSHow = selfMediaEffect;
    charge.zengjiaxiaoliang = selfMediaEffect;

    // The price of the chosen channel; red when the cash cannot pay it.
    const float rowY = kCardY + kCardH + 24;
    ui::Label(page, "CostCaption", {24, rowY, 120, 60}, Tr("Sales_CostCaption"), ui::type::Body, ui::palette::SoftInk);
    Text* cost =
        ui::Label(page, "tuiguagnxuyaomoney", {120, rowY, 190, 60}, "0", 40, ui::palette::Ink, TextAlign::Right);
    ui::Label(page, "CostUnit", {316, rowY + 10, 40, 44}, Tr("Sales_YuanUnit"), ui::type::Body, ui::palette::SoftInk);
    charge.choiceText = ui::Label(page, "ChoiceText", {360, rowY, kW - 24 - 240 - 12 - 360, 60}, "", ui::type::Small,
                                  ui::palette::SoftInk);
    charge.choiceText->wrap = true;
    charge.MoneyShow = cost;
    promotion.tuiguagnxuyaomoney = cost;

    Button* confirm = ui::MakeButton(page, "Queren", {kW - 24 - 240, rowY, 240, 60}, Tr("Sales_ConfirmPromotion"));
    auto* goOn = confirm->gameObject()->AddComponent<TuiGuangWanChengButton>();
    // The charge runs before the close: the close clears the flag the charge reads.
    confirm->onClick.Add(&charge, "GameTuiGuang.WanchengButton", &GameTuiGuang::WanchengButton);
    confirm->onClick.Add(goOn, "TuiGuangWanChengButton.Wancheng", &TuiGuangWanChengButton::Wancheng);
}
