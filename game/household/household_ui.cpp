#include "game/household/household_ui.h"

#include "game/core/ui_kit.h"
#include "game/household/shop.h"
#include "game/household/shop_ui.h"

namespace {
GameObject* Furniture(GameObject* room, const char* name, Rect rect, const std::string& path) {
    GameObject* o = ui::Picture(room, name, rect, path)->gameObject();
    o->SetActive(false);  // start-up and purchases show what is owned
    return o;
}

// The room is 880x520: the desk top at y 300 across x 330..750, the developer at x 490..650, the window at
// (470, 36), the bed on the left. The development cards take the wall above the bed (y 176..328) and the space
// right of the desk (growing up to the sill while a title sells), so the television hangs on a shelf high above
// the bed and the plant stands on the left end of the sill.
void BuildFurniture(GameSceneLayers& layers, ShiWuTili& shop) {
    GameObject* room = layers.room;
    shop.naozhong_image = Furniture(room, "naozhong_image", {372, 70, 84, 84}, shop.path_shizhong);
    shop.bijibendiannao_image = Furniture(room, "bijibendiannao_image", {352, 214, 110, 110}, shop.path_bijiben);
    shop.xianshiqidiannao_image = Furniture(room, "xianshiqidiannao_image", {338, 180, 150, 150}, shop.path_xianshiqi);
    shop.taishijidiannao_image = Furniture(room, "taishijidiannao_image", {338, 180, 150, 150}, shop.path_xianshiqi);

    GameObject* tv = room->CreateChild("dianshiji_image", {70, 10, 200, 140});
    ui::Picture(tv, "Picture", {35, 0, 130, 130}, shop.path_jiadian);
    ui::Panel(tv, "Shelf", {0, 122, 200, 14}, Color::Hex(0xB9794A), 5);
    ui::Panel(tv, "BracketLeft", {24, 134, 10, 6}, Color::Hex(0x8E5A34), 2);
    ui::Panel(tv, "BracketRight", {166, 134, 10, 6}, Color::Hex(0x8E5A34), 2);
    tv->SetActive(false);
    shop.dianshiji_image = tv;

    shop.penzai_image = Furniture(room, "penzai_image", {462, 176, 84, 84}, shop.path_zhuangshi);
}
}  // namespace

void BuildHouseholdUi(GameSceneLayers& layers) {
    auto* shop = layers.controllers->CreateChild("ShiWuTili")->AddComponent<ShiWuTili>();
    BuildFurniture(layers, *shop);
    BuildShopUi(layers, *shop);
}
