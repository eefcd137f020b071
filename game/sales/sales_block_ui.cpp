// The sales block: the lower part of the current-title card while the title sells. Under the sales-days bar a
// chart of the copies sold each day, three figures (rating, copies sold, fans won), and the promotion countdown
// with the promote button. The card grows upwards over the wall to make room while the block shows.
#include <string>

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_charts.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_ui_parts.h"

namespace {
constexpr float kChartY = 42, kChartH = 86;
constexpr float kGrowth = kChartH + 4;  // how much taller the card is while the title sells
constexpr float kFiguresY = kChartY + kGrowth;

Text* Figure(GameObject* block, const std::string& name, float x, float w, const std::string& caption) {
    ui::Label(block, name + "Caption", {x, kFiguresY, w, 20}, caption, ui::type::Small, ui::palette::SoftInk);
    return ui::Label(block, name, {x, kFiguresY + 18, w, 30}, "0", ui::type::Body, ui::palette::Ink);
}

// Makes the card taller, upwards, while the sales block shows, and gives it back its height afterwards. The
// block itself is built for the taller card.
class SalesCardHeight : public Script<SalesCardHeight> {
public:
    SOLODEV_CLASS_NAME(SalesCardHeight)
    GameObject* block = nullptr;
    void Start() override { normal_ = gameObject()->rect; }
    void Update() override {
        const bool selling = block->activeSelf();
        if (selling == grown_) return;
        grown_ = selling;
        const float extra = selling ? kGrowth : 0;
        gameObject()->rect = {normal_.x, normal_.y - extra, normal_.w, normal_.h + extra};
    }
    void RemapReferences(const CloneMap& map) override { map.Remap(block); }

private:
    Rect normal_;
    bool grown_ = false;
};
}  // namespace

void BuildSalesBlock(GameSceneLayers& layers, const SalesControllers& c) {
    if (!c.card.card) return;
    MoneyJiSuan& model = *c.model;

    // The sales part covers the development bar while the title is on sale: the days left and their bar.
    GameObject* block = ui::Panel(c.card.card, "DiBuCaiDanLan", {2, 100, 216, 136}, ui::palette::Panel, ui::Radius);
    ui::Label(block, "DaysCaption", {12, 2, 120, 22}, Tr("Sales_DaysLeft"), ui::type::Small, ui::palette::SoftInk);
    model.ShouMaiTianShuText = ui::Label(block, "ShouMaiTianShuText", {120, 2, 84, 22}, "", ui::type::Small,
                                         ui::palette::Ink, TextAlign::Right);
    model.GameShouMaiShengyutianshu =
        ui::ProgressBar(block, "GameShouMaiShengyutianshu", {12, 26, 192, 12}, ui::palette::Accent);
    block->SetActive(false);
    model.DiBuCaiDanLan = block;
    block->rect.h += kGrowth;
    block->parent()->AddComponent<SalesCardHeight>()->block = block;

    // The copies of each day of the sale, today's picked out.
    ui::Label(block, "DailyCaption", {12, kChartY, 192, 18}, Tr("Sales_DailyCopies"), ui::type::Small - 3,
              ui::palette::SoftInk);
    Chart* daily = ui::MakeChart(block, "SalesChart", {8, kChartY + 16, 200, kChartH - 16}, 12);
    daily->maxSteps = 2;
    auto* feed = block->AddComponent<OnSaleChart>();
    feed->chart = daily;

    // One rating widget: the price step writes the genre part, the launch the rating, a restart the record's.
    Text* rating = Figure(block, "PingFen", 12, 52, Tr("Sales_Rating"));
    rating->color = ui::palette::Accent;
    model.PingFenShow = rating;
    model.ZuoPin_pingfen = rating;
    model.Fenshu_Show = Figure(block, "Fenshu_Show", 68, 76, Tr("Sales_Copies"));
    model.FansShow = Figure(block, "FansShow", 148, 60, Tr("Sales_NewFans"));
    // The player's fans and cash are the top bar's.
    if (GameObject* fans = layers.topBar->Find("Fans/FansText")) model.Zong_FansShow = fans->GetComponent<Text>();
    if (GameObject* money = layers.topBar->Find("Money/MoneyText")) model.MoneyShow = money->GetComponent<Text>();
    // The title's name, genre, theme and picture are the card's.
    model.ZuoPin_Name = c.card.name;
    model.ZhuyaoLeixing = c.card.mainType;
    model.CiyaoLeixing = c.card.secondType;
    model.Icon = c.card.picture;

    // The promotion countdown and the promote button, usable when the countdown has run out.
    TuiGuang& promotion = *c.promotion;
    GameObject* strip = ui::Panel(block, "GameTuiGuang_a", {6, 96 + kGrowth, 204, 36}, ui::palette::Card, 10);
    ui::Label(strip, "Caption", {8, 0, 64, 36}, Tr("Sales_PromotionLeft"), ui::type::Small, ui::palette::SoftInk);
    promotion.Tuiguagn_Text =
        ui::Label(strip, "Tuiguagn_Text", {70, 0, 28, 36}, "0", ui::type::Body, ui::palette::Ink, TextAlign::Right);
    ui::Label(strip, "Unit", {100, 0, 20, 36}, Tr("Sales_DaysUnit"), ui::type::Small, ui::palette::SoftInk);
    Button* promote = ui::MakeButton(strip, "GameTuiGuang_button", {124, 3, 76, 30}, Tr("Sales_PromoteButton"));
    promote->onClick.Add(&promotion, "TuiGuang.TuiGUangPanelShow", &TuiGuang::TuiGUangPanelShow);
    promote->interactable = false;
    ui::SetTooltip(promote->gameObject(), Tr("Sales_PromoteTip"));
    promotion.GameTuiGuang_button = promote;
    strip->SetActive(false);
    promotion.GameTuiGuang_a = strip;
}
