// The shop's purchase logic: selecting an article fills the purchase dialog; buying at full price or at half
// price after a rewarded video applies the article's effect, shows owned furniture in the room and lays the
// sold-out covers over the shop's buttons.
#pragma once

#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/player_data.h"

class ShiWuTili : public StaticScript<ShiWuTili> {
public:
    SOLODEV_CLASS_NAME(ShiWuTili)
    ShiWuTili();  // reads the sprite paths from the settings

    PlayerData* data = nullptr;  // taken from GlobalController at each selection and confirmation

    // Resource paths of the article pictures.
    std::string path_naicha, path_niuroumian, path_haixianmian, path_fangwu, path_bijiben, path_xianshiqi,
        path_shizhong, path_jiadian, path_zhuangshi;

    // The purchase dialog.
    GameObject* querenjiemian = nullptr;
    GameObject* querenjiemian_backgroud = nullptr;
    Image* shipin_tubiao = nullptr;
    Text* shipin_name = nullptr;
    Text* shipin_shuoming = nullptr;
    Text* shipin_money = nullptr;
    Text* guagngao_money = nullptr;
    Button* Querenanniu = nullptr;
    Button* guanggao_querenganniu = nullptr;

    // Furniture in the room, shown while owned.
    GameObject* bijibendiannao_image = nullptr;
    GameObject* xianshiqidiannao_image = nullptr;
    GameObject* taishijidiannao_image = nullptr;
    GameObject* dianshiji_image = nullptr;
    GameObject* naozhong_image = nullptr;
    GameObject* penzai_image = nullptr;

    // Sold-out covers over the shop's buttons.
    GameObject* bijibendiannao_zudang = nullptr;
    GameObject* xianshiqidiannao_zudang = nullptr;
    GameObject* xianshiqidiannao_zudang2 = nullptr;
    GameObject* shizhong_zudang = nullptr;
    GameObject* jiadian_zudang = nullptr;
    GameObject* zhuangshi_zudang = nullptr;

    // The article buttons.
    void naicha_a();
    void niuroumian_a();
    void haixianmian_a();
    void bijibendiannao();
    void xianshiqi();
    void xianshiqi2();
    void dianshi();
    void naozhong();
    void penzai();
    void fangwu();

    void goumaiqueren();          // fills the dialog for dangqianxuanzhongwupin
    void querenanniu();           // buys at full price
    void guanggao_querenanniu();  // buys at half price after a rewarded video
    void HideDialog();            // the dialog's cancel control
    // After a restart: the furniture the record owns, in the room.
    void ShowOwnedFurniture(const PlayerData& d);

private:
    PlayerData* Record();  // nullptr outside the game scene
    void Select(int number);
    // A video watched for a half-price purchase: pay and take the article.
    void HalfPricePaid(int number);
    void RedrawStamina();
    void ApplyEffect(int number);
    void ShowComputer(GameObject* shown);
};

// The most stamina the player can have: 300 with the alarm clock, else 100.
int StaminaCap(const PlayerData& d);
// A day end with the plant: 10 stamina back, up to the cap.
void RestOvernight(PlayerData& d);
