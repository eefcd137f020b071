// The game-speed button: four clock speeds, the faster ones unlocked one at a time by a rewarded video; after
// the fourth the button cycles freely through all four.
#pragma once

#include <optional>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class TimeSudu : public StaticScript<TimeSudu> {
public:
    SOLODEV_CLASS_NAME(TimeSudu)

    GameObject* querenjiemian = nullptr;  // the prompt offering a video for the next speed
    Text* GamesuduShow = nullptr;         // "×1".."×4"

    void sudu();
    void querenkanguagngao();
    void quxiaokanguanggao();
    // Applies the level in use: GameSudu and the display from the speed table.
    void Gamesudushuaxin();

    // Seconds per development step for the highest unlocked level (1..4); nothing for another level.
    static std::optional<float> KaifaSuduFor(int level);

private:
    PlayerData* data = nullptr;
    bool TakeData();
};
