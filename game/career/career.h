// A career of thirty in-game years: the year-end figures kept beside the slot's save, the score a career ends
// with (its parts shown), and the moment it ends, when the career report opens and the player may play on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/chart.h"
#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

inline constexpr int kHoursPerYear = 24 * 30 * 12;
inline constexpr int kCareerYears = 30;

// Money and fans at the end of each year played, oldest first.
struct YearFigures {
    double money = 0;
    int64_t fans = 0;
};
// "<data folder>/Saves/<slot>/Career.json", beside the save, removed with it.
std::filesystem::path CareerFile(int slot);
// The years of a slot's career as kept (empty when the file is missing or damaged: only the charts lose them).
std::vector<YearFigures> ReadCareerYears(int slot);
// Adds a year's figures to the slot's file, written as the save is; false when it could not be written.
bool AddCareerYear(int slot, const YearFigures& year);

struct ScorePart {
    std::string name;    // "Money", in the language of the moment the career ended
    std::string figure;  // what it counts, as a panel shows it ("3.56e22 yuan")
    int64_t points = 0;
};
struct CareerSummary {
    std::string player, company, endedOn;  // endedOn: the local date, "2026-12-31"
    int slot = 0;
    double money = 0;
    int64_t fans = 0;
    int titles = 0, goals = 0, goalsShipped = 0;
    std::vector<ScorePart> parts;
    int64_t score = 0;
    // The title that earned the most (no name when none was released).
    std::string bestTitle, bestGenre;
    double bestRating = 0, bestRevenue = 0;
    int64_t bestFans = 0;
};
// The score of a career and its parts: money and fans by their order of magnitude (100 points for each power of
// ten), the titles released likewise (300 for each power of ten of one more than their number), 100 for each
// point of the best rating, 50 a goal earned, 100 a company level up to 10.
CareerSummary SummarizeCareer(const PlayerData& d, int slot, int goals, int goalsShipped);

// The career's clock and its report.
class CareerController : public StaticScript<CareerController> {
public:
    SOLODEV_CLASS_NAME(CareerController)

    GameObject* Report = nullptr;  // the career report (backdrop and panel)
    Text* Score = nullptr;
    Text *PartName[6] = {}, *PartFigure[6] = {}, *PartPoints[6] = {};
    Text* BestTitle = nullptr;  // the best title: name, genre, rating, revenue
    Text* Totals = nullptr;     // goals earned and titles released
    Chart* MoneyChart = nullptr;
    Chart* FansChart = nullptr;

    // One hour played (the clock's step, after it counted the hour): a year's end keeps the year's figures, and
    // the hour that completes the thirtieth year ends the career.
    void HourPlayed();
    // The report of the career as it stands, kept in the hall of fame, and shown over the paused game.
    void EndCareer();
    void PlayOn();  // the report closes and the game goes on
    void ToMenu();  // the game is saved and the title menu opens

    const CareerSummary& last() const { return last_; }

private:
    CareerSummary last_;
};
