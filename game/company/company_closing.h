// Closing the company, after a confirmation: everything the company had goes back to a new game's values.
#pragma once

#include "engine/object.h"

struct PlayerData;

class Daobi : public Script<Daobi> {
public:
    SOLODEV_CLASS_NAME(Daobi)

    PlayerData* data = nullptr;
    GameObject* querenpanel = nullptr;  // the confirmation
    GameObject* querenpanel_back = nullptr;
    GameObject* gongsi = nullptr;  // the company screen
    GameObject* gognsiback = nullptr;

    void dakaiquerenjiemian();
    void queren();
    void quxiao();
};
