// Rating and sales of the title on sale: the launch sequence (rating, price factor and heat, first-day sales),
// the two sales steps a day with their copies, revenue and fans, and the end of the sale; the sales part of the
// current-title card shows them.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/sales/sales_history.h"

struct PlayerData;

class MoneyJiSuan : public StaticScript<MoneyJiSuan> {
public:
    SOLODEV_CLASS_NAME(MoneyJiSuan)

    PlayerData* data = nullptr;
    // The sales part of the current-title card, shown while the title sells, with the sales days left.
    GameObject* DiBuCaiDanLan = nullptr;
    Image* GameShouMaiShengyutianshu = nullptr;
    Text* ShouMaiTianShuText = nullptr;  // the sales days left, beside their bar
    // The sales panel. The name, genre, theme and picture are the current-title card's own widgets.
    Text* Fenshu_Show = nullptr;    // copies sold
    Text* PingFenShow = nullptr;    // the rating when it is computed
    Text* FansShow = nullptr;       // fans won by the title
    Text* Zong_FansShow = nullptr;  // the player's fans
    Text* MoneyShow = nullptr;      // cash
    Text* ZuoPin_Name = nullptr;
    Text* ZhuyaoLeixing = nullptr;
    Text* CiyaoLeixing = nullptr;
    Text* ZuoPin_pingfen = nullptr;
    Image* Icon = nullptr;

    void Start() override;

    void AGamePingFen();                                     // rating; the company's experience of the title
    void Ajiage();                                           // price factor; heat from price and art
    void MoneySuanFa();                                      // first-day sales and their payment
    void ShengYuFenShu();                                    // one sales step; ends the sale when its days are used up
    void FansJiSuan();                                       // fans of one sales step
    void GameStart_Updata_UI();                              // the sales panel from the record, after a restart
    void Updata_UI();                                        // the sales panel emptied, at the end of sales
    void UpdataBar_shoumai(float curAmount, int MaxAmount);  // the sales days left
    // The title's name, genre and theme as the card shows them, its rating and its revenue, kept in the record.
    void EveryDayBaoCun();
    void OpenDiBuCaiDanLan();
    void CloseDiBuCaiDanLan();

private:
    void EndSale(PlayerData& d);
    // What the launch sequence computed, handed to the sales history with the first-day sales.
    LaunchFacts launch_;
};
