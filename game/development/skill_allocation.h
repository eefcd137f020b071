// The four allocation values of the set-up page (art, story, technique, music), each moved within 1..3 by
// its plus and minus buttons.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class JiNengFenPei : public StaticScript<JiNengFenPei> {
public:
    SOLODEV_CLASS_NAME(JiNengFenPei)

    PlayerData* data = nullptr;
    Text* MeiShuText = nullptr;
    Text* JuQingText = nullptr;
    Text* YinYueText = nullptr;
    Text* JiQiaoText = nullptr;

    void meishuPlus();
    void meishuMinues();
    void juqingPlus();
    void juqingMinus();
    void JiQiaoPlus();
    void JiQiaoMinues();
    void yinyuePlus();
    void yinyueMinues();

    // The four texts follow the record and the current genre's matches are painted again.
    static void Refresh();

private:
    void Plus(int PlayerData::*field);
    void Minus(int PlayerData::*field);
};
