// The end-of-sales view: the title's picture, name, genre and theme on the left, its results as a grid of
// figures on the right, and the confirm button. It does not pause the game.
#include <string>

#include "game/core/ui_kit.h"
#include "game/sales/end_of_sales.h"
#include "game/sales/sales_ui_parts.h"

namespace {
constexpr float kW = 860, kH = 520;
constexpr float kFactW = 260, kFactH = 78, kFactX = 300, kFactY = 76;

// One figure of the grid: a caption over a value, optionally with a unit after it.
Text* Fact(GameObject* panel, const std::string& field, int slot, const std::string& caption, const char* unit = "") {
    const Rect r{kFactX + (slot % 2) * (kFactW + ui::Gap), kFactY + (slot / 2) * (kFactH + ui::Gap), kFactW, kFactH};
    GameObject* box = ui::Panel(panel, "Fact_" + field, r, ui::palette::Card, 12);
    ui::Label(box, "Caption", {14, 6, kFactW - 28, 24}, caption, ui::type::Small, ui::palette::SoftInk);
    Text* value =
        ui::Label(box, "ZuoPinShow_" + field, {14, 30, kFactW - 70, 42}, "", ui::type::Title, ui::palette::Ink);
    if (*unit)
        ui::Label(box, "Unit", {kFactW - 56, 38, 44, 30}, unit, ui::type::Small, ui::palette::SoftInk,
                  TextAlign::Right);
    return value;
}
}  // namespace

void BuildEndOfSalesView(GameSceneLayers& layers, const SalesControllers& c) {
    ZuoPinShow& view = *c.view;
    ui::Modal modal = ui::MakeModal(layers.panels, "Gamexinximianban", kW, kH, "销售结束");
    GameObject* panel = modal.panel;
    view.Gamexinximianban = modal.root;

    GameObject* cover = ui::Panel(panel, "Cover", {28, 76, 248, 330}, ui::palette::Card, 14);
    view.tupian = ui::Picture(cover, "ZuoPinShow_tupian", {24, 18, 200, 200}, "");
    view.tupian->rounding = 12;
    view.GameName = ui::Label(cover, "ZuoPinShow_GameName", {8, 226, 232, 40}, "", ui::type::Title, ui::palette::Ink,
                              TextAlign::Center);
    view.MainTypeName = ui::Label(cover, "ZuoPinShow_MainTypeName", {8, 272, 112, 30}, "", ui::type::Body,
                                  ui::palette::Secondary, TextAlign::Right);
    ui::Label(cover, "Dot", {120, 272, 8, 30}, "·", ui::type::Body, ui::palette::SoftInk, TextAlign::Center);
    view.SecondTypeName =
        ui::Label(cover, "ZuoPinShow_SecondTypeName", {128, 272, 112, 30}, "", ui::type::Body, ui::palette::Secondary);

    view.Game_pingfne = Fact(panel, "Game_pingfne", 0, "评分");
    view.SetMOney = Fact(panel, "SetMOney", 1, "类型搭配");
    view.Game_maichufenshu = Fact(panel, "Game_maichufenshu", 2, "卖出", "份");
    view.GetMoney = Fact(panel, "GetMoney", 3, "销售额", "元");
    view.GetFans = Fact(panel, "GetFans", 4, "新增粉丝", "人");
    view.Game_pingtai = Fact(panel, "Game_pingtai", 5, "发行平台");
    view.Gongsi_xp = Fact(panel, "Gongsi_xp", 6, "公司经验", "点");
    view.Game_pingfne->color = ui::palette::Accent;

    ui::Label(panel, "Note", {28, kH - 84, 500, 56}, "平台分成已从资金中扣除。作品已存入作品集，可以开始下一款游戏了。",
              ui::type::Small, ui::palette::SoftInk)
        ->wrap = true;
    ui::MakeButton(panel, "QuerenGuanbi", {kW - 28 - 220, kH - 84, 220, 60}, "好的")
        ->onClick.Add(&view, "ZuoPinShow.QuerenGuanbi", &ZuoPinShow::QuerenGuanbi);
}
