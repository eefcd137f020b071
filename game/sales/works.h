// The works archive on screen: the works panel with one row per archived title and a summary of the player,
// and the plain list of names.
#pragma once

#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/panel_transition.h"

struct PlayerData;

// The rows of the works panel, rebuilt from the archive. A long game archives thousands of titles: the rows are
// made only for the titles in view, and filled again as the list scrolls (the LazyList on ButtonN).
class GameSalesInformation : public StaticScript<GameSalesInformation> {
public:
    SOLODEV_CLASS_NAME(GameSalesInformation)

    PlayerData* data = nullptr;
    GameObject* ButtonA = nullptr;      // template of one row
    GameObject* ButtonN = nullptr;      // parent of the rows, with the LazyList that makes them
    std::vector<GameObject*> SlotList;  // the rows made, for the titles in view, in archive order

    void XiaoShouZuoPinMianBan();
    // Shows archived title `index` in `row`.
    void FillRow(GameObject* row, int index);
};

// The works panel and the player summary.
class WorksOpenClose : public StaticScript<WorksOpenClose>, public PanelTransition {
public:
    SOLODEV_CLASS_NAME(WorksOpenClose)

    PlayerData* data = nullptr;
    GameObject* WorksPanel = nullptr;
    GameObject* BeiJingPanel = nullptr;
    Text* dengjiName = nullptr;      // title of the player level
    Text* leiji_money = nullptr;     // cash after the latest sales payment
    Text* huojiangcishu = nullptr;   // awards
    Text* zuopinshuliang = nullptr;  // titles started

    void Awake() override;  // the transition from the settings "transitions.works"

    void OpenWorksPanelShow();
    void CloseWorksPanelShow();
    void shuaxinxinxi();
};

// A plain list of the archived names. Each call adds a full set of rows.
class WorksInformation : public Singleton<WorksInformation> {
public:
    SOLODEV_CLASS_NAME(WorksInformation)

    PlayerData* data = nullptr;
    GameObject* Root = nullptr;
    GameObject* WorksCell = nullptr;

    void abc();
};
