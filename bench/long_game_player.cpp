/*
 * Boots the game in an emptied data folder and plays a whole career by looking up controls in the
 * scene tree by path and clicking them. Each turn of the loop in Run lets Act answer whatever is
 * on screen, lets Daily check and record the figures and do the chores when a new day has begun,
 * then plays one frame. Decisions are read from the live PlayerData record, and what comes of them
 * is gathered in one result that is returned once the scene is unloaded. The kind of player
 * decides which branches are taken and how long a frame lasts. Controllers, scene and clock are
 * reached through static calls, so careers have to be played one after another.
 */
#include "long_game_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <type_traits>

#include "app/game_boot.h"
#include "engine/platform.h"
#include "engine/query.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/widgets.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/progress/statistics.h"
#include "game/services/ad_script_mode.h"

namespace {
// Twelve months of 30 days, 8640 hours: a run of 30 years ends at tick 259200.
constexpr double kHoursPerYear = 24.0 * 30 * 12;
// A row is a genre, numbered as in kGenreKeys and in the MainTypeButton_ and MainTypeSlot_ names;
// the columns follow kRows. Reordering one table alone would tune titles for the wrong genre.
constexpr int kIdeal[5][4] = {
    {2, 3, 2, 2}, {1, 1, 3, 1}, {2, 1, 3, 2}, {3, 1, 1, 3}, {2, 1, 3, 3}};  // art story tech music
constexpr const char* kGenreKeys[] = {"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index",
                                      "Item_LeisureTime_Index", "Item_Speed_Index"};
// These serve twice: as the prefix of the allocation rows on the set-up page and as the names of
// the ability toggles under NengLiMianBan. kPlus, kMinus and the arrays of levels and prices in
// Study share this order.
constexpr const char* kRows[] = {"MeiShu", "JuQing", "JiQiao", "YinYue"};
// Object names looked up in the scene, uneven spelling included; tidying one here would only make
// its click return false.
constexpr const char* kPlus[] = {"meishuPlus", "juqingPlus", "JiQiaoPlus", "yinyuePlus"};
constexpr const char* kMinus[] = {"meishuMinues", "juqingMinus", "JiQiaoMinues", "yinyueMinues"};

GameObject* Root() { return SceneManager::Active() ? SceneManager::Active()->root() : nullptr; }

// The error text is dropped: a path that leads nowhere is an ordinary answer here, and callers
// test the pointer.
GameObject* Find(const std::string& path) {
    std::string error;
    return Root() ? FindObject(Root(), path, &error) : nullptr;
}

bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
bool Shown(const std::string& path) { return Shown(Find(path)); }

// A click as the player makes it; false when the control is missing, hidden or not usable.
bool Click(GameObject* o) {
    std::string error;
    return o && ClickControl(o, &error);
}
bool Click(const std::string& path) { return Click(Find(path)); }

// Asks without clicking. A control that is shown but carries neither a Button nor a Toggle counts
// as not usable.
bool Usable(const std::string& path) {
    GameObject* o = Find(path);
    if (!Shown(o)) return false;
    if (auto* b = o->GetComponent<Button>()) return b->interactable;
    if (auto* t = o->GetComponent<Toggle>()) return t->interactable;
    return false;
}

// Unlike Click it reports nothing back, and a missing toggle is passed over silently, so a caller
// learns that a choice did not take only from the click that follows it.
void SetToggle(const std::string& path, bool on) {
    if (GameObject* o = Find(path))
        if (auto* t = o->GetComponent<Toggle>()) t->SetIsOn(on);
}

std::string TextAt(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) return {};
    if (auto* t = o->GetComponent<Text>()) return t->text;
    return {};
}

// The first number written in a text ("¥ 10000" is 10000); NaN when there is none.
double NumberIn(const std::string& text) {
    // A minus sign counts only directly before a digit, so "a -5" gives -5 but "- 5" gives 5.
    // Reading stops at the first character that cannot continue the number: "1,000" gives 1.
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] >= '0' && text[i] <= '9') || (text[i] == '-' && i + 1 < text.size() && isdigit(text[i + 1])))
            return std::strtod(text.c_str() + i, nullptr);
    // NaN fails every comparison a caller makes, so a price that cannot be read is never the
    // cheapest and an unreadable row is never taken for 0.
    return std::nan("");
}

// The state of one career. Nothing in it is reset by Run, so each career needs a new Player.
class Player {
public:
    explicit Player(const LongGameOptions& o) : options_(o) {}

    LongGameResult Run() {
        // Emptied before the boot is handed the same folder, so that no save of an earlier run is
        // there to be picked up.
        std::filesystem::remove_all(options_.dataDir);
        BootOptions boot;
        boot.dataDir = options_.dataDir;
        boot.seed = options_.seed;
        boot.echoLog = LogEcho::None;
        BootGame(boot);
        // A fixed local time keeps the hour at which the bench happens to be run out of the
        // result; the source is cleared again at the end of Run.
        LocalClock::SetSource([] { return LocalTime{14, 3, 27}; });
        SetAdScriptMode(AdScriptMode::Complete);
        Time::Reset();
        SceneManager::LoadScene("SampleScene");
        SceneManager::ApplyPendingLoad();
        Frame();
        if (auto* s = StatisticController::Instance()) {
            result_.goalsShipped = static_cast<int>(s->AchievementDictionary.size());
            // Each goal is judged against the full list, so the list has to be complete before the
            // first call.
            std::vector<const Achievement*> all;
            for (const auto& [key, goal] : s->AchievementDictionary) all.push_back(goal.get());
            for (const Achievement* goal : all)
                if (const std::string why = WhyUnreachable(*goal, all); !why.empty())
                    Fault("the goal " + goal->index + " can never be earned: " + why);
        }
        // Starts from the opening money: from the default of 0, a career that never fell below
        // 5000 would still report a minimum of 0.
        if (auto* g = GlobalController::Instance(); g && g->Data) result_.minMoney = g->Data->Money;
        const long long hoursWanted = static_cast<long long>(options_.years * kHoursPerYear);
        // No day has the number -1, so the first turn already counts as a new day and the opening
        // state is checked too.
        long long lastDay = -1;
        long long idleFrames = 0, lastTick = 0;
        while (!finished_) {
            // Fetched anew each turn, because the frame just played may have ended the scene.
            auto* g = GlobalController::Instance();
            if (!g || !g->Data) {
                Fault("the game scene ended");
                break;
            }
            // Read before Act and Frame and used for the whole turn; a tick made by this turn's
            // frame is noticed in the next one.
            const long long hours = g->tickCount;
            if (hours >= hoursWanted) break;
            Act();
            if (finished_) break;
            // Hour 23 is day 0 and hour 24 is day 1. Act goes first, so the dialogs it answers are
            // dealt with before the chores begin.
            if (hours / 24 != lastDay) {
                lastDay = hours / 24;
                Daily();
            }
            Frame();
            // Guards against a run that would never end: after 36000 turns in a row on the same
            // tick, ten minutes in frames of a 60th, the loop gives up.
            if (hours != lastTick) {
                lastTick = hours;
                idleFrames = 0;
            } else if (++idleFrames > 60 * 600) {
                Fault("the clock stood still for ten minutes of frames");
                break;
            }
        }
        // The last figures may be newer than the last daily round, so they are noted once more.
        // After a bankruptcy this only checks and records, since Daily stops at finished_ before
        // the chores.
        if (auto* g = GlobalController::Instance(); g && g->Data) {
            Daily();
            result_.yearsPlayed = Years();
            Mark(result_.careerEnd, Up("CareerReport"), Years());
        }
        // The cached panel pointers belong to this scene; nothing may ask Panel or Up from here
        // on.
        SceneManager::Unload();
        LocalClock::SetSource({});
        return result_;
    }

private:
    // Dereferences both pointers untested. Run tests them at the start of each turn, before Act
    // and Daily rely on this.
    PlayerData& D() { return *GlobalController::Instance()->Data; }
    double Years() { return GlobalController::Instance()->tickCount / kHoursPerYear; }
    // True for the video player as well: branches under Skilled() serve both, and Videos() then
    // picks out the differences.
    bool Skilled() const { return options_.kind != PlayerKind::Newcomer; }
    bool Videos() const { return options_.kind == PlayerKind::Videos; }

    // The newcomer and the skilled player play at the first speed, whose waits are whole tenths of a second; the
    // video player at the top speed in frames of a 60th, as the window runs it.
    void Frame() { SceneManager::Frame(Videos() ? 1.0f / 60 : 0.1f); }

    // Keeps the first 20. A field that stays broken is reported again every day and would
    // otherwise fill the list for the rest of the career.
    void Fault(const std::string& what) {
        if (result_.faults.size() < 20) result_.faults.push_back("year " + std::to_string(Years()) + ": " + what);
    }

    // Only the first sighting is kept, so callers can pass the same condition day after day.
    static void Mark(std::optional<double>& milestone, bool reached, double years) {
        if (reached && !milestone) milestone = years;
    }

    // ------------------------------------------------------------------ what the screens ask for

    // The panels looked at every frame stay for the whole visit: found once, not in a walk of the tree a frame.
    GameObject* Panel(const std::string& path) {
        // A path that finds nothing is remembered as null and never searched again. Use this only
        // for objects that are in the tree from the first look onward; anything created later
        // needs Find.
        auto [at, added] = panels_.try_emplace(path, nullptr);
        if (added) at->second = Find(path);
        return at->second;
    }
    bool Up(const std::string& path) { return Shown(Panel(path)); }

    // The order is a priority: bankruptcy and the career report come before everything else, then
    // the dialogs, then new work. Branches that return leave the rest to the next frame, when the
    // screen is looked at afresh.
    void Act() {
        // The video player is rescued and plays on. The others give up, and finished_ makes Run
        // leave the loop before another frame is played.
        if (Up("pochanquerenjiemian")) {
            if (Videos()) {
                Click("pochanquerenjiemian/Panel/Rescue");
            } else {
                result_.bankrupt = Years();
                Click("pochanquerenjiemian/Panel/GiveUp");
                finished_ = true;
            }
            return;
        }
        // The date is taken before the click that plays on; the run then continues until its years
        // are up, and Mark ignores later reports.
        if (Up("CareerReport")) {
            Mark(result_.careerEnd, true, Years());
            Click("CareerReport/Panel/PlayOn");
            return;
        }
        // These two do not return: once they are clicked away, the other panels are still looked
        // at in the same frame.
        if (Up("xuexi")) Click("xuexi");
        if (Up("Gamexinximianban")) Click("QuerenGuanbi");
        if (Up("TuiGuangPanel")) return Promote();
        if (Up("MoneyShezhi_panel")) return SetPrice();
        if (Up("Panels/querenjiemian")) {
            // Watch is tried first, and Cancel serves as the answer when it cannot be clicked, so
            // the dialog is not left waiting for the video player.
            if (!(Videos() && Click("Panels/querenjiemian/Panel/Watch"))) Click("Panels/querenjiemian/Panel/Cancel");
            return;
        }
        if (Time::timeScale == 0) return;  // some other panel holds the game; the daily round closes them
        PlayerData& d = D();
        // One title at a time: a new one waits until the last is neither in development nor on
        // sale.
        const bool underWay = d.DevelopingGames || d.ShiFouZhengZaiFaShou;
        if (!underWay && Up("GameStartButton") && Panel("GameStartButton")->GetComponent<Button>()->interactable) {
            // Below 30 stamina this frame goes to a meal instead; the title is tried again on a
            // later frame.
            if (d.PlayerTiLi_Current < 30)
                BuyFood();
            else
                StartTitle();
        }
        // A sale whose promotion has run out can be promoted again.
        if (Skilled() && d.ShiFouZhengZaiFaShou && d.GameShouMaiChiXuTianShu >= 3 && d.Money > 400000 &&
            Usable("GameTuiGuang_button"))
            Click("GameTuiGuang_button");
    }

    void StartTitle() {
        PlayerData& d = D();
        if (!Click("GameStartButton")) return;
        // The permit belongs to a company, so a stock of permits without GongSi counts for
        // nothing. With a permit the choice is Pingtai_C, with only a company Pingtai_B, otherwise
        // Pingtai_A.
        const bool permit = Skilled() && d.GongSi && d.banhaoNum > 0;
        const char* platform = permit ? "Pingtai_C" : (Skilled() && d.GongSi ? "Pingtai_B" : "Pingtai_A");
        if (permit) SetToggle("banhao", true);
        SetToggle(platform, true);
        // A refused platform shows only in this click failing; Pingtai_A is then the fallback.
        if (!Click("Xiayibu")) {
            SetToggle("Pingtai_A", true);
            Click("Xiayibu");
        }
        // Leaving here has not yet counted the title, so the genre rotation and the numbering stay
        // where they were.
        if (!Shown("KaiFaXuanZe")) return;
        // The genres simply take turns: the first title gets genre 1, the fourth genre 4, the
        // fifth genre 0.
        if (Skilled()) {
            // The genre least mastered after the best one: every genre gets its titles and its study.
            const int genre = (++titles_) % 5;
            SetToggle(std::string("MainTypeButton_") + std::to_string(genre), true);
            // Pointers into the live record: every click on a plus or minus changes the value that
            // the loop condition reads next.
            int* values[] = {&d.Meishu_dapei, &d.Juqing_dapei, &d.Jiqiao_dapei, &d.Yinyue_dapei};
            // Each row is raised or lowered one click at a time. The targets lie between 1 and 3,
            // so from 0 at most three clicks are needed; the guard of four ends the loop when a
            // button has no effect.
            for (int i = 0; i < 4; ++i) {
                for (int guard = 0; *values[i] < kIdeal[genre][i] && guard < 4; ++guard)
                    Click(std::string(kRows[i]) + "TextRow/" + kPlus[i]);
                for (int guard = 0; *values[i] > kIdeal[genre][i] && guard < 4; ++guard)
                    Click(std::string(kRows[i]) + "TextRow/" + kMinus[i]);
            }
        } else {
            // The newcomer leaves the genre as the page shows it and touches the rows only if the
            // hint is up. A row whose text holds no number is left alone, since NaN is not equal
            // to 0.
            ++titles_;
            // What the set-up page says about a value of 0, when it says it: raise it to 1.
            if (Shown("AllocationHint"))
                for (int i = 0; i < 4; ++i)
                    if (NumberIn(TextAt(std::string(kRows[i]) + "TextRow/" + kRows[i] + "Text")) == 0)
                        Click(std::string(kRows[i]) + "TextRow/" + kPlus[i]);
        }
        if (GameObject* name = Find("GameName"))
            if (auto* field = name->GetComponent<InputField>()) field->SetText("作品" + std::to_string(titles_));
        Click("Yanfazhong");
        // A page still up after the start click means that it was refused. The title has been
        // counted all the same, so the next attempt moves on to the next genre and number.
        if (Shown("KaiFaXuanZe")) Click("KaiFaXuanZe/Panel/Close");  // stamina ran short after all
    }

    // The channel: the newcomer takes the one the panel recommends, else the cheapest; the skilled player the
    // strongest the cash carries well; the video player the worldwide campaign whenever it can pay it.
    void Promote() {
        const double money = D().Money;
        // The positions matter below: 2 is the worldwide campaign, and 3 is both the default and
        // the fallback when payment fails.
        const char* cards[] = {"toggles_guagngao", "toggles_zhubo", "toggles_quanqiu", "toggles_zimeiti"};
        int choice = 3;
        if (!Skilled()) {
            double cheapest = 1e300;
            for (int i = 0; i < 4; ++i) {
                if (i == 2) continue;  // its effect needs a video
                const std::string card = std::string(cards[i]);
                // A recommendation ends the search at once, even if a cheaper card was seen before
                // it.
                if (Shown(card + "/Recommended")) {
                    choice = i;
                    break;
                }
                // The last card may win even when the cash does not cover it, so there is an
                // answer for an empty purse. If the cards read 20000, 50000 and 10000 with 30000
                // in hand, card 0 leads first and card 3 then undercuts it.
                const double price = NumberIn(TextAt(card + "/PriceChip/Price"));
                if (price < cheapest && (i == 3 || price <= money)) {
                    cheapest = price;
                    choice = i;
                }
            }
        } else if (Videos() && money >= 150000 * 2) {
            // The cash must be a multiple of the sum: 300000 for this one, 300000 for choice 1 and
            // 80000 for choice 0. As the first two limits are equal, the video player never takes
            // choice 1, while a skilled player with 250000 gets choice 0.
            choice = 2;
        } else if (money >= 50000 * 6) {
            choice = 1;
        } else if (money >= 20000 * 4) {
            choice = 0;
        }
        SetToggle(cards[choice], true);
        Click("Queren");
        if (Shown("TuiGuangPanel")) {  // could not pay after all
            SetToggle(cards[3], true);
            Click("Queren");
        }
    }

    // The price: the newcomer keeps the slider where the panel starts it; the skilled player takes the band
    // whose top price times the share of buyers it keeps is the largest for the title's rating.
    void SetPrice() {
        if (Skilled()) {
            const PlayerData& d = D();
            // Half the sum of the five ratings plus an equipment bonus; if both computers are
            // owned, bijibendiannao is tested first and gives 1.5. A sum of 14 with only
            // xianshiqidiannao gives 7 + 3 = 10.
            const double s = d.MainTypeLevelNow + d.MeishuPingfen + d.JuqingPingfen + d.JiqiaoPingfen + d.YinyuePingfen;
            const double r = s * 0.5 + (d.bijibendiannao_YesNo ? 1.5 : (d.xianshiqidiannao_YesNo ? 3 : 0));
            if (GameObject* o = Find("TuoDongTiao"))
                if (auto* slider = o->GetComponent<Slider>()) slider->SetValue(static_cast<float>(BestPrice(r)));
        }
        Click("jiageshezhiWancheng");
    }

    // With these tables the answer is 99 up to a rating of 10, 113 up to 12 and 133 above. At 10,
    // column 4, the bands yield 26, 69, 99, 113 * 0.8 = 90.4 and 133 * 0.6 = 79.8.
    static int BestPrice(double r) {
        const int tops[] = {26, 69, 99, 113, 133};
        // One row for each price band in tops, one column for each rating step: the share of
        // buyers kept.
        static const double factors[5][9] = {{1, 1, 1, 1, 1, 1, 1, 1, 1},
                                             {0.5, 0.7, 0.9, 1, 1, 1, 1, 1, 1},
                                             {0.4, 0.6, 0.7, 0.8, 1, 1, 1, 1, 1},
                                             {0.3, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1, 1},
                                             {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}};
        // The upper bounds are inclusive: 7 is still column 1, 7.5 is column 2.
        const int column = r <= 4    ? 0
                           : r <= 7  ? 1
                           : r <= 8  ? 2
                           : r <= 9  ? 3
                           : r <= 10 ? 4
                           : r <= 11 ? 5
                           : r <= 12 ? 6
                           : r <= 13 ? 7
                                     : 8;
        // Only a strictly larger product replaces the best, so a tie goes to the lower band.
        int best = 0;
        for (int b = 1; b < 5; ++b)
            if (tops[b] * factors[b][column] > tops[best] * factors[best][column]) best = b;
        return tops[best];
    }

    // ------------------------------------------------------------------ the household and the studio

    bool OpenShop() { return Click("ShopButton") && Shown("Shop"); }
    // A purchase window left open is cancelled first, then the shop behind it is closed.
    void CloseShop() {
        if (Shown("PurchaseWindow/querenjiemian")) Click("PurchaseWindow/querenjiemian/Cancel");
        Click("Shop/Close");
    }
    // Buys one article of the shop: its tab, its card, then the purchase (with a video for the video player).
    bool Buy(const char* tab, const char* article) {
        SetToggle(tab, true);
        // Returns with the shop still open; closing it is left to the caller, here and at the end.
        if (!Click(std::string("Article_") + article)) return false;
        // A purchase is recognised by the money having changed. When it is refused, the 30 frames
        // run out, the window is cancelled and the answer is false.
        const double before = D().Money;
        if (!(Videos() && Click("guanggao_querenganniu"))) Click("Querenanniu");
        for (int i = 0; i < 30 && D().Money == before; ++i) Frame();  // a video runs its frames
        if (Shown("PurchaseWindow/querenjiemian")) Click("PurchaseWindow/querenjiemian/Cancel");
        return D().Money != before;
    }

    // One meal, with the outcome ignored: if stamina is still under 30, Act comes back here on a
    // later frame.
    void BuyFood() {
        if (!OpenShop()) return;
        Buy("shiwubutton", "haixianmian_a");
        CloseShop();
    }

    // Checks and records come first, so a day on which the game is held or the career is over is
    // still noted; only the chores depend on the clock running.
    void Daily() {
        PlayerData& d = D();
        CheckInvariants();
        NoteMilestones();
        if (Time::timeScale == 0 || finished_) return;
        // Every player looks at the goals once a month.
        if (d.DateTime == 1 && d.DateTime_Ri <= 24 && lastGoalsMonth_ != d.DateTime_yue) {
            // Set before the click, so a month whose button cannot be clicked is skipped rather
            // than tried again daily.
            lastGoalsMonth_ = d.DateTime_yue;
            if (Click("AchievementButton")) Click("AchievementPanel/Panel/Close");
        }
        // The newcomer's day ends here. The chores below draw on the same cash in turn, each
        // reading what the one before left, and stamina is topped up before Study spends it.
        if (!Skilled()) return;
        TopUpStamina();
        Furnish();
        Study();
        Company();
        Partner();
        Permit();
        // One attempt at the next speed a day. The video gets up to 30 frames, half a second, and
        // a dialog still open after that is cancelled.
        if (Videos() && d.Gamesudu_level < 4 && Click("SpeedButton")) {
            Click("Panels/querenjiemian/Panel/Watch");
            for (int i = 0; i < 30 && Shown("Panels/querenjiemian"); ++i) Frame();
            if (Shown("Panels/querenjiemian")) Click("Panels/querenjiemian/Panel/Cancel");
        }
    }

    // Food for the day's studies and the next title, while the cash can spare it.
    void TopUpStamina() {
        PlayerData& d = D();
        // OpenShop stands last so that the shop is opened only when something will be bought. With
        // a maximum of 100, meals are bought below 70 and only while 2000000 or more is in hand.
        if (d.PlayerTiLi_Current >= d.PlayerTiLi_Max - 30 || d.Money < 2000000 || !OpenShop()) return;
        for (int i = 0; i < 10 && d.PlayerTiLi_Current < d.PlayerTiLi_Max - 30 && d.Money >= 2000000; ++i)
            if (!Buy("shiwubutton", "haixianmian_a")) break;
        CloseShop();
    }

    void Furnish() {
        PlayerData& d = D();
        struct Piece {
            bool owned;
            double price;
            const char* tab;
            const char* article;
        };
        // The order is the order of buying. The prices here only decide when the cash suffices;
        // what is paid is up to the shop.
        const Piece pieces[] = {{d.dianshiji_YesNo, 150000, "jiadian", "dianshi"},
                                {d.xianshiqidiannao_YesNo, 500000, "diannao", "xianshiqi"},
                                {d.penzai_YesNo, 300000, "zhuangshi", "penzai"},
                                {d.naozhong_YesNo, 500000, "shizhong", "naozhong"}};
        for (const Piece& p : pieces) {
            if (p.owned) continue;
            // The first piece not owned decides, and a later, cheaper one does not jump the queue.
            // The first needs 450000 in hand, or 225000 for the video player.
            if (d.Money < p.price * (Videos() ? 1.5 : 3)) return;  // the next piece waits for the cash
            if (!OpenShop()) return;
            Buy(p.tab, p.article);
            CloseShop();
            return;  // one piece a day
        }
    }

    void Study() {
        PlayerData& d = D();
        if (d.DevelopingGames) return;  // keep the stamina for the next title
        if (!Click("StudyButton") || !Shown("StudyPanel")) return;
        // A round studies at most one ability and one genre. It ends early when neither click
        // worked or, without videos, when stamina is under 50. Levels and prices are read anew
        // each round because studying changes them.
        for (int round = 0; round < 6; ++round) {
            // The ability or genre furthest behind that the cash and stamina can pay.
            if (!Videos() && d.PlayerTiLi_Current < 50) break;
            bool studied = false;
            int* levels[] = {&d.PlayerMeiShu, &d.PlayerJuQing, &d.PlayerJiQiao, &d.playerYinYue};
            double prices[] = {d.Meishu_NeedMoney, d.JuQing_NeedMoney, d.JiQiao_NeedMoney, d.YinYue_NeedMoney};
            int ability = -1;
            // The lowest level below 10, the earlier one on a tie: 4, 3, 3, 5 picks index 1. With
            // all at 10, ability stays -1 and the step is skipped.
            for (int i = 0; i < 4; ++i)
                if (*levels[i] < 10 && (ability < 0 || *levels[i] < *levels[ability])) ability = i;
            if (ability >= 0 && (Videos() || d.Money > prices[ability] * 4)) {
                SetToggle("NengLiTab", true);
                SetToggle(std::string("NengLiMianBan/") + kRows[ability], true);
                studied = Click(Videos() ? "Study_shengjianniu_guanggao" : "Study_shengjianniu");
            }
            int genre = -1;
            for (int g = 0; g < 5; ++g) {
                // A genre without an entry gives null and is passed over, so the later lookups of
                // the chosen key always find one.
                const int* level = d.MainTypeInformation ? d.MainTypeInformation->find(kGenreKeys[g]) : nullptr;
                if (level && *level < 10 && (genre < 0 || *level < *d.MainTypeInformation->find(kGenreKeys[genre])))
                    genre = g;
            }
            // The price grows with the level: at level 3 it is 30000, and more than 120000 must be
            // in hand. Stamina is tested again because the ability study above may have used some.
            const double genrePrice = genre >= 0 ? 10000.0 * *d.MainTypeInformation->find(kGenreKeys[genre]) : 0;
            if (genre >= 0 && (Videos() || (d.Money > genrePrice * 4 && d.PlayerTiLi_Current >= 50))) {
                SetToggle("MainTypeTab", true);
                SetToggle(std::string("MainTypeSlot_") + std::to_string(genre), true);
                // The click stands before studied on purpose: the other way round, a successful
                // ability study would short-circuit it and the genre would never be studied.
                studied = Click(Videos() ? "LingGan_shengjianniu_guanggao" : "LingGan_ShengjiAnniu") || studied;
            }
            for (int i = 0; Videos() && i < 20; ++i) Frame();  // the videos run
            if (!studied) break;
        }
        if (Shown("StudyPanel")) Click("StudyPanel/Panel/Close");
        // Under 30 stamina Act would not start a title, so a meal is bought now, after the study
        // panel has been closed.
        if (!Videos() && d.PlayerTiLi_Current < 30 && d.Money > 50000) BuyFood();
    }

    void Company() {
        PlayerData& d = D();
        // Founding waits for three titles, 3000 fans and 300000 in cash, so that money is left
        // over.
        if (!d.GongSi && d.zuopinNum >= 3 && d.Fans_Num >= 3000 && d.Money >= 200000 * 1.5) {
            if (Click("CompanyButton") && Click("chuangjiangongsi_button")) {
                if (GameObject* o = Find("GongSiName"))
                    if (auto* f = o->GetComponent<InputField>()) f->SetText("独立工作室");
                Click("gongsiname_panle/Confirm");
            }
            // Called whichever click failed, since any of the steps may have left a panel open.
            CloseCompany();
            return;
        }
        // The screen is looked at after each title: it applies the level's fee and bonuses.
        if (d.GongSi && d.GamesaveNum != companySeenAt_) {
            // Noted before the visit, so there is one visit for each new value of GamesaveNum; the
            // starting -1 also brings one on for a studio that has just been founded.
            companySeenAt_ = d.GamesaveNum;
            Click("CompanyButton");
            CloseCompany();
        }
    }
    // From the innermost panel outward, and only those shown.
    void CloseCompany() {
        for (const char* close : {"gongsiname_panle/Cancel", "gongsizhujiemian/Close", "GongSiPanel/Close"})
            if (Shown(close)) Click(close);
    }

    void Partner() {
        PlayerData& d = D();
        // Asks for a company, 10000000 in cash and PlayerJiQiao of at least 5.
        if (!d.Qinglv && d.GongSi && d.Money >= 5000000 * 2 && d.PlayerJiQiao >= 5) {
            if (Click("PartnerButton") && Click("nvpengyou")) {
                if (GameObject* o = Find("QingLv_Name"))
                    if (auto* f = o->GetComponent<InputField>()) f->SetText("小雨");
                Click("ShezhiQinglvNamepanel/Confirm");
            }
            ClosePartner();
            return;
        }
        // A partner's level, a million a step, once the upkeep is small beside the cash.
        if (d.Qinglv && d.Money > 10.0 * (1000000 + 12.0 * d.Meiyuebaoyangfei)) {
            // At most five steps a day, with cash and upkeep read again before each. An upkeep of
            // 50000 a month asks for more than 10 * (1000000 + 600000) = 16000000.
            if (Click("PartnerButton"))
                for (int i = 0; i < 5 && d.Money > 10.0 * (1000000 + 12.0 * d.Meiyuebaoyangfei); ++i) Click("shengji");
            ClosePartner();
        }
    }
    void ClosePartner() {
        for (const char* close : {"ShezhiQinglvNamepanel/Cancel", "Qinglv_Panel_show/Close", "QinglvPanel/Close"})
            if (Shown(close)) Click(close);
    }

    void Permit() {
        PlayerData& d = D();
        // One permit at a time: none is applied for while a request is pending or one is in stock.
        // StartTitle is what makes use of the stock.
        if (!d.GongSi || d.BanHao_shenqing_yesno || d.banhaoNum > 0) return;
        if (Click("BanHaoCard/shenqing"))
            Click(Videos() ? "shenqingbanhao_Panel/Shenqinag_guagngao" : "shenqingbanhao_Panel/putongshenqing");
        for (int i = 0; Videos() && i < 20; ++i) Frame();
        if (Shown("shenqingbanhao_Panel")) Click("shenqingbanhao_Panel/Close");
    }

    // ------------------------------------------------------------------ what the run notes and checks

    void NoteMilestones() {
        // Called once a day, so milestones are dated to the day and a peak that comes and goes
        // between two rounds is not seen.
        PlayerData& d = D();
        const double y = Years();
        Mark(result_.firstMillion, d.Money >= 1e6, y);
        Mark(result_.tenBillion, d.Money >= 1e10, y);
        Mark(result_.company, d.GongSi, y);
        Mark(result_.partner, d.Qinglv, y);
        Mark(result_.abilitiesAt10,
             d.PlayerMeiShu == 10 && d.PlayerJuQing == 10 && d.PlayerJiQiao == 10 && d.playerYinYue == 10, y);
        result_.maxMoney = std::max(result_.maxMoney, d.Money);
        result_.minMoney = std::min(result_.minMoney, d.Money);
        result_.maxFans = std::max(result_.maxFans, d.Fans_Num);
        result_.maxTitleCopies = std::max(result_.maxTitleCopies, d.HouXuZongMaiChujiaNum);
        result_.maxTitleRevenue = std::max(result_.maxTitleRevenue, d.HuoDeMoney);
        result_.maxCompanyLevel = std::max(result_.maxCompanyLevel, d.GongSi_Level);
        result_.maxPartnerLevel = std::max(result_.maxPartnerLevel, d.QinglvLevel);
        result_.maxUpkeep = std::max(result_.maxUpkeep, static_cast<double>(d.Meiyuebaoyangfei));
        result_.titles = d.GamesaveNum;
        int earned = 0;
        if (d.Achievement)
            for (const auto& [key, done] : *d.Achievement) earned += done ? 1 : 0;
        // Hour 8639 belongs to entry 0 and hour 8640 opens entry 1; the closing round of a 30-year
        // run therefore writes entry 30.
        const size_t year = static_cast<size_t>(y);
        if (result_.goalsPerYear.size() <= year) result_.goalsPerYear.resize(year + 1, 0);
        // Adds only what is new since the last round: 7 goals before and 9 now add 2 to this year.
        // It has to come before goalsEarned is overwritten.
        result_.goalsPerYear[year] += earned - result_.goalsEarned;
        result_.goalsEarned = earned;
        if (result_.moneyByYear.size() <= year) {
            result_.moneyByYear.resize(year + 1, d.Money);
            result_.fansByYear.resize(year + 1, d.Fans_Num);
        }
        // Overwritten every day, so what remains is the last figure noted in that year.
        result_.moneyByYear[year] = d.Money;
        result_.fansByYear[year] = d.Fans_Num;
    }

    void CheckInvariants() {
        const PlayerData& d = D();
        // Visits the fields whatever their type; the compile-time test keeps only the
        // floating-point ones, so a new such field that ForEachField covers is checked without any
        // change here.
        d.ForEachField([&](const char* name, const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) Fault(std::string(name) + " is not finite");
            }
        });
        struct Count {
            const char* name;
            double value;
        };
        // Counts that may never drop below zero, brought to double so that integers of different
        // widths share one test. Money is not listed: a debt is no broken count.
        const Count counts[] = {{"Fans_Num", static_cast<double>(d.Fans_Num)},
                                {"LINSHI_GetFans", static_cast<double>(d.LINSHI_GetFans)},
                                {"Fans", d.Fans},
                                {"MaiChuNum", d.MaiChuNum},
                                {"HouXuMaiChuNum", d.HouXuMaiChuNum},
                                {"HouXuZongMaiChujiaNum", d.HouXuZongMaiChujiaNum},
                                {"HuoDeMoney", d.HuoDeMoney},
                                {"GongSi_Level", static_cast<double>(d.GongSi_Level)},
                                {"GongSi_CurrentXP", static_cast<double>(d.GongSi_CurrentXP)},
                                {"QinglvLevel", static_cast<double>(d.QinglvLevel)},
                                {"Meiyuebaoyangfei", static_cast<double>(d.Meiyuebaoyangfei)},
                                {"TotalTime", static_cast<double>(d.TotalTime)}};
        for (const Count& c : counts)
            if (c.value < 0) Fault(std::string(c.name) + " is negative: " + std::to_string(c.value));
        // The test is written as a negation so that NaN fails it too; an ordinary loss passes.
        for (const auto& info : d.mInfoList)
            if (info.GetFans < 0 || !(info.GetMoney > -1e300))
                Fault("archived title " + std::to_string(info.saveNum) + " wrapped");
        // Hidden texts are skipped, as they are not what the player sees. A text listed here must
        // carry a Text component, which is read without a test.
        for (const char* path : {"MoneyText", "FansText", "Fenshu_Show", "FansShow", "Zong_FansShow", "MoneyShow"}) {
            GameObject* o = Find(path);
            if (!Shown(o)) continue;
            const std::string text = o->GetComponent<Text>()->text;
            if (!LegibleFigure(text) && result_.illegible.size() < 8)
                result_.illegible.push_back(std::string(path) + " \"" + text + "\" in year " + std::to_string(Years()));
        }
    }

    LongGameOptions options_;
    LongGameResult result_;
    // Scene objects by path, not owned; null marks a path that was searched for and not found.
    std::map<std::string, GameObject*> panels_;
    // Set only when a player gives up at bankruptcy.
    bool finished_ = false;
    // Set-up pages reached by this player, which drives the genre and the title's number; the
    // titles in the result come from GamesaveNum instead.
    int titles_ = 0;
    int lastGoalsMonth_ = -1;
    int companySeenAt_ = -1;
};
}  // namespace

// PlayerNamed compares against these strings, so changing one also changes the name that is
// accepted.
const char* PlayerName(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::Newcomer: return "newcomer";
        case PlayerKind::Skilled: return "skilled";
        case PlayerKind::Videos: return "videos";
    }
    return "?";
}

// Matches exactly, including case. A new kind must be added to this list as well as to PlayerName,
// or its name is never recognised.
std::optional<PlayerKind> PlayerNamed(const std::string& name) {
    for (PlayerKind k : {PlayerKind::Newcomer, PlayerKind::Skilled, PlayerKind::Videos})
        if (name == PlayerName(k)) return k;
    return std::nullopt;
}

// Reads from left to right: sign, digits, exponent, unit. "-12.5万" and "1.5e12" pass; "1234567"
// has too many digits, "1e+20" has no digit right after the e, and "nan" has no digits at all.
bool LegibleFigure(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    int digits = 0, points = 0;
    // The cast matters because the bytes of the Chinese units can be negative as char, which
    // isdigit does not accept.
    for (; i < text.size() && (isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.')
            ++points;
        else
            ++digits;
    }
    if (digits == 0 || points > 1 || digits > 6) return false;
    if (i < text.size() && text[i] == 'e') {
        size_t exponent = 0;
        for (++i; i < text.size() && isdigit(static_cast<unsigned char>(text[i])); ++i) ++exponent;
        if (exponent == 0 || exponent > 3) return false;
    }
    // Everything left must be exactly one unit, so a trailing space or a character cut in half
    // fails.
    const std::string unit = text.substr(i);
    return unit.empty() || unit == "万" || unit == "亿" || unit == "万亿";
}

LongGameResult PlayLongGame(const LongGameOptions& options) { return Player(options).Run(); }
