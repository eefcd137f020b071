// The end of a title's sales: the end-of-sales view that reports the title, its entry in the works archive,
// and the reset of the sale's fields so the next title starts clean.
#pragma once

#include <vector>

#include "engine/chart.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/player_data.h"
#include "game/sales/sales_report.h"

// The end-of-sales view.
class ZuoPinShow : public StaticScript<ZuoPinShow> {
public:
    SOLODEV_CLASS_NAME(ZuoPinShow)

    PlayerData* data = nullptr;
    GameObject* Gamexinximianban = nullptr;  // the view (with its backdrop)
    Text* GameName = nullptr;
    Text* Game_pingfne = nullptr;
    Text* MainTypeName = nullptr;
    Text* SecondTypeName = nullptr;
    Text* GetMoney = nullptr;
    Text* SetMOney = nullptr;  // the match verdict
    Text* GetFans = nullptr;
    Text* Game_pingtai = nullptr;
    Text* Game_maichufenshu = nullptr;  // copies sold
    Text* Gongsi_xp = nullptr;
    Image* tupian = nullptr;

    // Beyond those facts: the sales days, the copies and yuan of each day, and the report that explains the
    // rating and the sales, on a page of its own.
    Text* salesDays = nullptr;
    Chart* dailyCopies = nullptr;
    Chart* dailyRevenue = nullptr;
    std::vector<ReportRow> ratingRows, salesRows;
    Text* advice = nullptr;
    Text* reportMissing = nullptr;
    GameObject* resultsPage = nullptr;
    GameObject* reportPage = nullptr;
    Toggle* resultsTab = nullptr;
    Toggle* reportTab = nullptr;

    // Fills and opens the view, then archives the title, and announces the end of the sale. The game goes on
    // while the view is open. While the player reads another panel the view waits until that one is closed.
    void show();
    void QuerenGuanbi();  // the view's confirm button; also hides the promotion block
    void ShowPage();      // the tabs: the results or the report
    // The notice of the end of the sale was clicked: the view if it still waits, else the works panel.
    void ShowWaitingView();
    bool waiting() const { return waiting_; }

private:
    void ShowHistory(int saveNum);
    bool waiting_ = false;
};

// Reset and archiving.
class GameShowMaiOver : public StaticScript<GameShowMaiOver> {
public:
    SOLODEV_CLASS_NAME(GameShowMaiOver)

    PlayerData* data = nullptr;

    void Start() override;
    void GameOver();
};

// Works archive: appends one entry for a title whose sales ended (name, genres, rating, revenue, fans, award,
// picture), numbered from 1, and saves unless a development run is in progress.
void StoreInformation(PlayerData& d, const NullableString& amount, const NullableString& maintype,
                      const NullableString& secondtype, double gamepingfen, double money, int64_t fanss,
                      const NullableString& Jiangxianga, const NullableString& icon);
