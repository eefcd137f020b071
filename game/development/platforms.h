// The platform page: one platform per title (player base and the platform's share of revenue), locks over
// the platforms not yet open, and the use of a publication permit.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

struct PlayerData;

struct PlatformRow {
    int PingTaiNum;
    const char* name;  // written to LINSHI_PingTai: a save keeps the Chinese name
    const char* key;   // text key of the name shown, whose Simplified Chinese text is `name`
    int APlayerNum;
    double PingTaiFeiYong;
};
inline constexpr PlatformRow kPlatforms[] = {{1, "小企鹅", "Dev_PlatformA", 50000, 0.15},
                                             {2, "橙子", "Dev_PlatformB", 100000, 0.23},
                                             {3, "暴风", "Dev_PlatformC", 150000, 0.32},
                                             {4, "Staem", "Dev_PlatformD", 1000, 0.4}};

class PingTai : public Script<PingTai> {
public:
    SOLODEV_CLASS_NAME(PingTai)

    PlayerData* data = nullptr;
    GameObject* Tishi = nullptr;  // "choose a platform first"
    Toggle* Pingtai_A = nullptr;
    Toggle* Pingtai_B = nullptr;
    Toggle* Pingtai_C = nullptr;
    Toggle* Pingtai_D = nullptr;
    Toggle* banhao = nullptr;  // use a permit for this title
    GameObject* pingtai = nullptr;
    GameObject* pingtaiback = nullptr;

    void PingTai_SuanFa();
    void Xiayibu();
};

class PingTaiShow : public Script<PingTaiShow> {
public:
    SOLODEV_CLASS_NAME(PingTaiShow)

    PlayerData* data = nullptr;
    GameObject* BanHao_Suo = nullptr;
    GameObject* PingTai_B_Suoding = nullptr;
    GameObject* PingTai_C_Suoding = nullptr;
    GameObject* PingTai_D_Suoding = nullptr;
    Toggle* banhao = nullptr;
    // Kept in step with the locks: the toggles under them take no clicks (platform C is also switched off
    // when its lock comes back); the page's permits-held text and its apply button (off while an application
    // is pending).
    Toggle* Pingtai_B = nullptr;
    Toggle* Pingtai_C = nullptr;
    Text* BanHaoNumText = nullptr;
    Button* shenqingButton = nullptr;

    void PingTaiShowpanduan();
    void Pingtaishow_banhao();
};
