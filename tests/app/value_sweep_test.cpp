// Every field of the record set, one at a time, to the extremes a long game or an edited save can hold (±infinity,
// not-a-number, ±1e308, the limits of its integer type), then a few in-game days run with the game idle, in debt, with
// a title in development, with a title launched after the value was set and with one on sale, the game saved and
// loaded again and the slot chooser shown. Nothing may
// crash, and every save must read back; under `make test-sanitize` no undefined behaviour may be reported either.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/save_format.h"
#include "game/development/pricing.h"
#include "game/sales/promotion.h"
#include "sales/sales_fixture.h"

namespace {

enum class Base { Idle, InDebt, Developing, Launching, OnSale };

template <class T>
std::vector<T> Extremes() {
    using L = std::numeric_limits<T>;
    if constexpr (std::is_same_v<T, bool>) {
        return {false, true};
    } else if constexpr (std::is_integral_v<T>) {
        return {L::min(), L::max()};
    } else {
        return {L::infinity(), -L::infinity(), L::quiet_NaN(), std::is_same_v<T, float> ? L::max() : T(1e308),
                std::is_same_v<T, float> ? -L::max() : T(-1e308)};
    }
}

// An archived title whose numbers are all at one end.
PlayerData::Info ExtremeTitle(bool high) {
    PlayerData::Info info{};
    info.ForEachField([high](const char*, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>) field = Extremes<T>()[high ? 1 : 0];
    });
    info.GameName = "极端";
    info.Icon = "SuCai3/竞速";
    return info;
}

class ValueSweepTest : public SalesTest, public ::testing::WithParamInterface<std::string> {
protected:
    void Establish(Base base) {
        NewGame();
        if (base == Base::InDebt) {
            Data().Money = -1;  // the bankruptcy countdown runs at every day end
        } else if (base == Base::Developing) {
            StartTitle("极端", 0, 2, 3, 2, 2);
            Data().CurrentTime = Data().MaxTime - 3;  // it finishes within the run
        } else if (base == Base::Launching) {
            FinishTitle();  // promoted and priced once the value is set
        } else if (base == Base::OnSale) {
            FinishTitle();
            Promote("toggles_zimeiti");
            Release(30);
        }
        Data().GameSudu = 0.1f;  // an hour every six frames
        Data().Kaifa_Sudu = 0.1f;
    }
    // The promotion and the price of a finished title, by their handlers: a value may have made a control refuse.
    void Launch() {
        if (auto* card = Find("toggles_zimeiti")->GetComponent<Toggle>()) card->SetIsOn(true);
        if (auto* promotion = GameTuiGuang::Instance()) promotion->WanchengButton();
        if (auto* price = Find("TuoDongTiao")->GetComponent<Slider>()) price->SetValue(30);
        if (auto* pricing = JinDuTiaoPanel::Instance()) pricing->jiageshezhiWancheng();
    }

    // The number of values the field takes in turn; Set(i) gives it the i-th.
    int Values() {
        int n = 0;
        WithField([&](auto& field) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_arithmetic_v<T>)
                n = static_cast<int>(Extremes<T>().size());
            else if constexpr (std::is_same_v<T, PlayerData::IntMap> || std::is_same_v<T, PlayerData::InfoList>)
                n = 2;
        });
        return n;
    }
    void Set(int i) {
        WithField([&](auto& field) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_arithmetic_v<T>) {
                field = Extremes<T>()[static_cast<size_t>(i)];
            } else if constexpr (std::is_same_v<T, PlayerData::IntMap>) {
                if (!field) field.emplace();
                for (const char* key :
                     {"Item_Index_Coffee", "Item_Index_Fan", "Item_Cosplay_Index", "Item_Speed_Index"})
                    (*field)[key] = 0;
                for (auto& [key, value] : *field) value = Extremes<int>()[static_cast<size_t>(i)];
            } else if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
                field.push_back(ExtremeTitle(i == 1));
            }
        });
        Global().UpdateUI();
    }
    template <class Fn>
    void WithField(Fn&& fn) {
        Data().ForEachField([&](const char* name, auto& field) {
            if (GetParam() == name) fn(field);
        });
    }

    // A few days of play, then the game saved, loaded again and its slot shown in the chooser.
    void Play() {
        for (int frame = 0; frame < 3 * 24 * 6; ++frame) Frames(1);
        Global().SaveOnQuit();
        PlayerData reread;
        EXPECT_TRUE(ReadSaveText(ReadSave(), reread).ok);
        SceneManager::Unload();
        LoadScene();
        Frames(60);
        SceneManager::Unload();
        LoadScene("CaiDan");
        Click("EnterGame");
        Frames(2);
    }
};

TEST_P(ValueSweepTest, AnExtremeValueRunsDaysWithoutFault) {
    int runs = 0;  // the values the field takes, on each base
    for (const Base base : {Base::Idle, Base::InDebt, Base::Developing, Base::Launching, Base::OnSale}) {
        Establish(base);
        const int values = Values();
        for (int i = 0; i < values; ++i) {
            SCOPED_TRACE("base " + std::to_string(static_cast<int>(base)) + ", value " + std::to_string(i));
            if (i > 0) Establish(base);
            Set(i);
            if (base == Base::Launching) Launch();
            Play();
            ++runs;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(runs, 0);
}

// The fields that hold numbers or flags: the strings and the achievements' flags hold none.
std::vector<std::string> SweptFields() {
    std::vector<std::string> names;
    PlayerData().ForEachField([&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, PlayerData::IntMap> ||
                      std::is_same_v<T, PlayerData::InfoList>)
            names.emplace_back(name);
    });
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryField, ValueSweepTest, ::testing::ValuesIn(SweptFields()),
                         [](const auto& info) { return info.param; });
}  // namespace
