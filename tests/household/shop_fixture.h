// The game scene with helpers to use the shop as a player does.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/global_controller.h"
#include "support/game_fixture.h"

class ShopFixture : public GameFixture {
protected:
    // The purchase dialog (the speed prompt of the top bar has an object of the same name).
    static constexpr const char* kDialog = "Panels/PurchaseWindow/querenjiemian";
    static constexpr const char* kDialogBackdrop = "Panels/PurchaseWindow/querenjiemian_backgroud";

    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }

    // A new game: the save of the last one is removed first.
    void FreshGame() {
        std::filesystem::remove_all(dataDir / "Saves");
        LoadScene();
    }

    // The tab toggle an article's button lies on.
    static std::string TabOf(const std::string& select) {
        if (select == "naicha_a" || select == "niuroumian_a" || select == "haixianmian_a") return "shiwubutton";
        if (select == "bijibendiannao" || select == "xianshiqi" || select == "xianshiqi2") return "diannao";
        if (select == "naozhong") return "shizhong";
        if (select == "dianshi") return "jiadian";
        if (select == "penzai") return "zhuangshi";
        return "fangwu";
    }

    void OpenShop() { Press("TiliButton.OpenShop"); }
    void CloseShop() { Click("Panels/ShopWindow/Shop/Close"); }
    // Opens the shop, goes to the article's tab and clicks its button: the purchase dialog opens.
    void Choose(const std::string& select) {
        OpenShop();
        if (TabOf(select) != "shiwubutton") Click(TabOf(select));
        Press("ShiWuTili." + select);
    }
    void BuyFull(const std::string& select) {
        Choose(select);
        Press("ShiWuTili.querenanniu");
    }
    // The half-price purchase: the video's reward comes on a later frame.
    void BuyHalf(const std::string& select) {
        Choose(select);
        Press("ShiWuTili.guanggao_querenanniu");
        Frames(3);
    }

    // The save file as JSON (empty when there is none yet).
    nlohmann::json SavedRecord() const {
        const std::string text = ReadSave();
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
    }
};
