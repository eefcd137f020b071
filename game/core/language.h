// Language packs and text lookup.
#pragma once
#include <string>
#include "engine/registry.h"

class LanguageController : public Singleton<LanguageController> {
public:
    SOLODEV_CLASS_NAME(LanguageController)
    void LoadLanguagePack() {}
    static std::string GetLocalT(const std::string& index) { return index; }
};
