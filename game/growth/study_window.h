// The study window: opening and closing it, the switch between its genre tab and its ability tab, and its
// help card.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

struct PlayerData;
class StudyInformation;

class QieHuanJiaoBen : public Script<QieHuanJiaoBen> {
public:
    SOLODEV_CLASS_NAME(QieHuanJiaoBen)

    PlayerData* data = nullptr;
    GameObject* MainTypeMianBan = nullptr;                // genre tab
    GameObject* NengLiMianBan = nullptr;                  // ability tab
    GameObject* MainTypeButton = nullptr;                 // genre study button
    GameObject* NengLiButton = nullptr;                   // ability study button
    Toggle* Moren = nullptr;                              // toggle of the genre tab
    GameObject* LingGan_shengjianniu_guanggao = nullptr;  // genre video button
    GameObject* Study_shengjianniu_guanggao = nullptr;    // ability video button

    void MainTypeDianJiXianShi();  // shows the genre tab
    void NengLiDianJiXianShi();    // shows the ability tab
    // The two tab toggles: the tab switched on is shown.
    void MainTypeTab(bool on);
    void NengLiTab(bool on);
};

class StudyOpenButton : public Script<StudyOpenButton> {
public:
    SOLODEV_CLASS_NAME(StudyOpenButton)

    PlayerData* data = nullptr;
    GameObject* StudyPanel = nullptr;    // the window
    GameObject* BeiJingPanel = nullptr;  // its background
    GameObject* XuexiPanle = nullptr;    // the line of the last study step, hidden on opening
    Button* StudyButton = nullptr;       // the bottom bar's study button
    Button* StudyBackgroundClose = nullptr;
    Toggle* Moren = nullptr;
    GameObject* MaintyPanle = nullptr;  // genre tab
    GameObject* studyPnale = nullptr;   // ability tab
    GameObject* LingGan_ShengjiAnniu = nullptr;
    GameObject* Study_shengjianniu = nullptr;
    GameObject* LingGan_shengjianniu_guanggao = nullptr;
    GameObject* Study_shengjianniu_guanggao = nullptr;

    void OpenStudyPanelShow();
    void CloseStudyPanelShow();
};

// The help card over the window: the rules of study and the genres that can be mastered.
class StudyHelp : public Script<StudyHelp> {
public:
    SOLODEV_CLASS_NAME(StudyHelp)

    GameObject* card = nullptr;
    StudyInformation* genres = nullptr;

    void Open();
    void Close();
};
