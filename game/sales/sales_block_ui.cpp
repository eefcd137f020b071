// The sales block: the lower part of the current-title card while the title sells. Three figures (rating,
// copies sold, fans won) under the sales-days bar, and the promotion countdown with the promote button.
#include <string>

#include "game/core/ui_kit.h"
#include "game/development/development_run.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_ui_parts.h"

namespace {
Text* Figure(GameObject* block, const std::string& name, float x, float w, const std::string& caption) {
    ui::Label(block, name + "Caption", {x, 44, w, 20}, caption, ui::type::Small, ui::palette::SoftInk);
    return ui::Label(block, name, {x, 62, w, 30}, "0", ui::type::Body, ui::palette::Ink);
}
}  // namespace

void BuildSalesBlock(GameSceneLayers& layers, const SalesControllers& c) {
    if (!c.bar || !c.bar->DiBuCaiDanLan) return;
    GameObject* block = c.bar->DiBuCaiDanLan;
    MoneyJiSuan& model = *c.model;

    // One rating widget: the price step writes the genre part, the launch the rating, a restart the record's.
    Text* rating = Figure(block, "PingFen", 12, 52, "评分");
    rating->color = ui::palette::Accent;
    c.bar->PingFen = rating;
    model.PingFenShow = rating;
    model.ZuoPin_pingfen = rating;
    model.Fenshu_Show = Figure(block, "Fenshu_Show", 68, 76, "销量");
    model.FansShow = Figure(block, "FansShow", 148, 60, "新增粉丝");
    // The player's fans and cash are the top bar's.
    if (GameObject* fans = layers.topBar->Find("Fans/FansText")) model.Zong_FansShow = fans->GetComponent<Text>();
    if (GameObject* money = layers.topBar->Find("Money/MoneyText")) model.MoneyShow = money->GetComponent<Text>();
    // The title's name, genre, theme and picture are the card's.
    model.ZuoPin_Name = c.bar->GameNameShow;
    model.ZhuyaoLeixing = c.bar->MainTypeNameShow;
    model.CiyaoLeixing = c.bar->SecondTypeNameShow;
    model.Icon = c.bar->GameTupian;

    // The promotion countdown and the promote button, usable when the countdown has run out.
    TuiGuang& promotion = *c.promotion;
    GameObject* strip = ui::Panel(block, "GameTuiGuang_a", {6, 96, 204, 36}, ui::palette::Card, 10);
    ui::Label(strip, "Caption", {8, 0, 64, 36}, "推广剩余", ui::type::Small, ui::palette::SoftInk);
    promotion.Tuiguagn_Text =
        ui::Label(strip, "Tuiguagn_Text", {70, 0, 28, 36}, "0", ui::type::Body, ui::palette::Ink, TextAlign::Right);
    ui::Label(strip, "Unit", {100, 0, 20, 36}, "天", ui::type::Small, ui::palette::SoftInk);
    Button* promote = ui::MakeButton(strip, "GameTuiGuang_button", {124, 3, 76, 30}, "推广");
    promote->onClick.Add(&promotion, "TuiGuang.TuiGUangPanelShow", &TuiGuang::TuiGUangPanelShow);
    promote->interactable = false;
    promotion.GameTuiGuang_button = promote;
    strip->SetActive(false);
    promotion.GameTuiGuang_a = strip;
}
