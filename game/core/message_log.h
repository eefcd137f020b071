// The time-stamped message log.
#pragma once
#include <string>
#include "engine/registry.h"
#include "engine/widgets.h"

class MSGcontroller : public Singleton<MSGcontroller> {
public:
    SOLODEV_CLASS_NAME(MSGcontroller)
    Text* MsgText = nullptr;
    std::string AddMsg(const std::string& content) { return content; }
};
