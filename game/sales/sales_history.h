// The sales history of each title: the facts of its launch as the sales model used them, then every sales step
// (the first-day sales first) with its copies, payment, fans and heat. Each title's history is a file of its own
// beside the save, named by the number its archive entry gets, so that the save file keeps its format and a lost
// history costs only the charts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PlayerData;

// The in-game hour of the record's date, counted from hour 1 of the first day of a new game; it only grows.
int64_t HourStamp(const PlayerData& d);

// What the launch sequence computed, in the terms the player reads.
struct LaunchFacts {
    int64_t hour = 0;
    std::string title, mainType, platform;

    // The rating: S = mastery + the four scores; S × 0.5 plus the computer's bonus.
    double mastery = 0;              // the genre-mastery part
    std::array<double, 4> scores{};  // art, story, technique, music
    std::array<bool, 4> matched{};   // the allocation of that ability was the genre's ideal
    int grade = 0;                   // abilities matched
    std::string verdict;             // the match verdict
    double ratingSum = 0;            // S
    bool laptop = false, desktop = false;
    double computerBonus = 0;  // added to S × 0.5
    double rating = 0;
    int companyXp = 0;  // won by the company (music bonus included); 0 without a company

    // The price and the heat.
    int price = 0;
    int priceBand = -1;      // 0..4; -1 outside the bands (the factor then stayed as it was)
    double priceFactor = 1;  // used by the first-day sales
    double heatBefore = 0;   // the heat development left
    double heatFromPrice = 0;
    double heatFromArt = 0;
    double heat = 0;  // the heat the first step sold with

    // The first-day sales.
    int techniqueLevel = 0;
    double techniqueMultiplier = 1;
    bool company = false;
    int companySalesBonus = 0;  // percent
    int companyFanBonus = 0;    // percent
    double platformBase = 0;    // players of the platform
    double platformShare = 0;   // its share of the revenue, charged at the end
    double promotion = 1;       // the promotion multiplier
    int channel = 0;            // the promotion channel chosen last (1..4), 0 for none
    int64_t fansBefore = 0;     // the player's fans, who add to the first-day copies
    double copies = 0;          // first-day copies, not rounded
    double paid = 0;            // yuan paid for them

    bool operator==(const LaunchFacts&) const = default;
};

// One sales step as the model ran it; the first-day sales are the first step of a history, marked `launch`.
struct SalesStepRecord {
    int64_t hour = 0;
    bool launch = false;
    double copies = 0;     // not rounded
    double paid = 0;       // yuan paid for them
    double fans = 0;       // fans won
    double heat = 0;       // the heat it sold with
    double promotion = 1;  // the promotion multiplier it sold with
    bool television = false;
    int daysLeft = 0;  // sales days left after it

    bool operator==(const SalesStepRecord&) const = default;
};

struct TitleSales {
    int saveNum = 0;  // the archive number the title has or will have
    std::optional<LaunchFacts> launch;
    std::vector<SalesStepRecord> steps;
    bool ended = false;
    double platformCharge = 0;                                // charged at the end
    double totalCopies = 0, totalRevenue = 0, totalFans = 0;  // the record's totals at the end

    bool operator==(const TitleSales&) const = default;
    // Keeps the steps up to `hour`: those later were lost with the game that ran them. True if any went.
    bool KeepUpTo(int64_t hour);
};

// Copies and yuan of each calendar day of the sale, the launch day first.
struct SalesDay {
    int day = 0;  // 1 for the launch day
    double copies = 0, paid = 0;
};
std::vector<SalesDay> DailyTotals(const TitleSales& sales);

std::string TitleSalesToText(const TitleSales& sales);
// Fills `out` from a history file's text; returns why it cannot be used ("" when it can). `out` is only
// changed when it can.
std::string TitleSalesFromText(const std::string& text, TitleSales& out);
