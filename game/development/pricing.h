// The price of a finished title: the price panel with its slider, and the confirmation that puts the title on
// sale (sales days, price, then the launch sequence of the sales model).
#pragma once

#include <optional>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class JinDuTiaoPanel : public StaticScript<JinDuTiaoPanel> {
public:
    SOLODEV_CLASS_NAME(JinDuTiaoPanel)

    PlayerData* data = nullptr;
    GameObject* MoneyShezhi_panel = nullptr;  // the price panel (with its backdrop)
    Slider* TuoDongTiao = nullptr;            // whole yuan, 0..133

    // Shows the price panel, its slider at the price that nets the title in hand the most and each band with
    // what the sale would earn at its highest price; the game waits while the player sets the price.
    void moneyPanel();
    void jiageshezhiWancheng();
};

// The slider's read-out: the price and the price band it falls in.
class MoneyJinDuTiao : public StaticScript<MoneyJinDuTiao> {
public:
    SOLODEV_CLASS_NAME(MoneyJinDuTiao)

    Text* MoneyShow = nullptr;
    Slider* TuoDongTiao = nullptr;
    Text* JiaGeDuanText = nullptr;  // the band's range
    GameObject* JiaGeDuan[5] = {};  // one marker per band, lit for the band of the price
    Text* BandEstimate[5] = {};     // what each band's highest price would earn the title in hand
    GameObject* BandBest[5] = {};   // the mark of the band that earns the most
    Text* Estimate = nullptr;       // what the price on the slider would earn

    void Start() override;  // the read-out of the slider's starting value
    void HuaDongTiao();
    // The bands' estimates for the title in hand (the price panel opening).
    void ShowBandEstimates();
    // A band's chip was clicked: the price becomes the highest of that band (the band's factor and heat stay,
    // and each copy brings the most).
    void ChooseBand(int band);
};

// One chip of the five price bands; a click sets the price to its band.
class PriceBandChip : public Script<PriceBandChip> {
public:
    SOLODEV_CLASS_NAME(PriceBandChip)
    int band = 0;
    MoneyJinDuTiao* readout = nullptr;
    void Click();
};
