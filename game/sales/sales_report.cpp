/*
 * Turns the recorded history of a title into lines of caption, value and note, and puts such lines
 * into widgets. ExplainSales first makes sure there is a history with launch facts, counts the
 * later steps once, and builds the rating lines, the sales lines and the advice from them. Texts
 * are made in the language current at that moment, so a report has to be built again after the
 * language changes. ShowReportLines is a separate step that knows only rows, lines and their
 * tones.
 */
#include "game/sales/sales_report.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_tables.h"

namespace {
// The ability by its index 0..3: art, story, technique, music.
std::string AbilityName(int i) {
    // The order is that of the scores and matched arrays in LaunchFacts, so one index serves the
    // name, the score and the match.
    switch (i) {
        case 0: return Tr("Ability_MeiShu");
        case 1: return Tr("Ability_JuQing");
        case 2: return Tr("Ability_JiQiao");
        default: return Tr("Ability_YinYue");
    }
}
constexpr int kTechnique = 2;
// Compared with the launch's channel number, which counts from 1, unlike the ability index above.
constexpr int kWorldwide = 3;

std::string Times(double factor) { return "×" + DecimalText(factor); }
// A negative number brings its own minus sign; zero and above get a plus.
std::string Plus(double value) { return (value < 0 ? "" : "+") + DecimalText(value); }

// What the steps after the launch say about promotion and the television.
struct StepCounts {
    int followUps = 0;
    int withTelevision = 0;
    int laterPromotions = 0;  // times the multiplier rose during the sale
};
StepCounts CountSteps(const TitleSales& sales) {
    StepCounts counts;
    // Each follow-up is compared with the one before it, so only rises count: multipliers of 1,
    // 1.5, 1.5 and 2 give two. A fall is not counted but becomes the new base, so 2, 1, 2 gives
    // one.
    const SalesStepRecord* previous = nullptr;
    for (const SalesStepRecord& step : sales.steps) {
        // The first-day sales are left out of all three counts.
        if (step.launch) continue;
        ++counts.followUps;
        if (step.television) ++counts.withTelevision;
        if (previous && step.promotion > previous->promotion) ++counts.laterPromotions;
        previous = &step;
    }
    return counts;
}

// The genre's name as the launch recorded it, in the current language where the game ships it.
std::string GenreName(const LaunchFacts& f) { return LanguageController::KnownName(f.mainType); }

// The lines follow the way the rating is built: mastery and four scores make the sum, and half of
// it plus the computer's bonus makes the rating. Mastery 2 with scores 3, 3, 4 and 2 sums to 14;
// half is 7, and a bonus of 1 gives 8.
std::vector<ReportLine> RatingLines(const LaunchFacts& f) {
    std::vector<ReportLine> lines;
    lines.push_back(
        {Tr("Sales_ReportMastery"), Plus(f.mastery),
         f.mainType.empty() ? Tr("Sales_ReportMasteryOfChosen") : Tr("Sales_ReportMasteryOf", {GenreName(f)})});
    for (int i = 0; i < 4; ++i)
        lines.push_back({AbilityName(i), DecimalText(f.scores[i]),
                         f.matched[i] ? Tr("Sales_ReportMatched") : Tr("Sales_ReportUnmatched"),
                         f.matched[i] ? ReportTone::Good : ReportTone::Bad});
    // A launch without a verdict shows a dash, while the grade is given either way.
    lines.push_back({Tr("Sales_Match"), f.verdict.empty() ? "—" : LanguageController::KnownName(f.verdict),
                     Tr("Sales_ReportGrade", {std::to_string(f.grade)})});
    lines.push_back({Tr("Sales_ReportSum"), DecimalText(f.ratingSum), Tr("Sales_ReportSumNote")});
    const std::string computer = Tr("Sales_ReportComputer");
    // One line is written in each case, and with both computers the laptop is the one named.
    if (f.laptop)
        lines.push_back({computer, Plus(f.computerBonus), Tr("Sales_ReportLaptop"), ReportTone::Good});
    else if (f.desktop)
        lines.push_back({computer, Plus(f.computerBonus), Tr("Sales_ReportDesktop"), ReportTone::Good});
    else
        lines.push_back({computer, Plus(f.computerBonus), Tr("Sales_ReportNoComputer")});
    lines.push_back({Tr("Sales_Rating"), DecimalText(f.rating), Tr("Sales_ReportRatingNote"), ReportTone::Key});
    return lines;
}

std::string PromotionNote(const LaunchFacts& f, int later) {
    std::string note;
    // The multiplier decides first: above 1, the channel is named. The worldwide channel without a
    // raised multiplier has a note of its own, and any other channel without one reads as no
    // promotion.
    if (f.promotion > 1)
        note = Tr("Sales_ReportLaunchPromotion", {ChannelName(f.channel)});
    else if (f.channel == kWorldwide)
        note = Tr("Sales_ReportWorldwideUnwatched");
    else
        note = Tr("Sales_ReportNoPromotion");
    // The launch note is placed inside the longer sentence, so later promotions add to it and do
    // not replace it.
    if (later > 0) note = Tr("Sales_ReportLaterPromotions", {note, std::to_string(later)});
    return note;
}

std::vector<ReportLine> SalesLines(const TitleSales& sales, const LaunchFacts& f, const StepCounts& counts) {
    std::vector<ReportLine> lines;
    const std::string factor = Times(f.priceFactor);
    // Band -1 means a price outside the bands, so no range is looked up for it and the note gives
    // the factor alone. A factor of exactly 1 counts as good.
    lines.push_back({Tr("Sales_ReportPrice"), Tr("Sales_YuanAmount", {PlainFigure(f.price)}),
                     f.priceBand >= 0 ? Tr("Sales_ReportPriceBand", {PriceBandRange(f.priceBand), factor})
                                      : Tr("Sales_ReportPriceOutOfBand", {factor}),
                     f.priceFactor < 1 ? ReportTone::Bad : ReportTone::Good});
    lines.push_back(
        {Tr("Sales_ReportHeat"), DecimalText(f.heat),
         Tr("Sales_ReportHeatNote", {DecimalText(f.heatBefore), Plus(f.heatFromPrice), Plus(f.heatFromArt)})});
    lines.push_back({Tr("Sales_ReportPromotion"), Times(f.promotion), PromotionNote(f, counts.laterPromotions),
                     f.promotion > 1 ? ReportTone::Good : ReportTone::Plain});
    lines.push_back({AbilityName(kTechnique), Times(f.techniqueMultiplier),
                     Tr("Sales_ReportTechniqueNote", {std::to_string(f.techniqueLevel)})});
    lines.push_back({Tr("Sales_ReportPlatform"), Tr("Sales_PeopleAmount", {CompactFigure(f.platformBase)}),
                     f.platform.empty() ? Tr("Sales_ReportPlayerBase")
                                        : Tr("Sales_ReportPlayerBaseOf", {LanguageController::KnownName(f.platform)})});
    // The share is kept as a fraction, so 0.3 shows as 30%. The amount charged is known only once
    // the sale has ended; until then the note says it is still to come.
    lines.push_back({Tr("Sales_ReportPlatformShare"), DecimalText(f.platformShare * 100) + "%",
                     sales.ended ? Tr("Sales_ReportShareCharged", {CompactFigure(sales.platformCharge)})
                                 : Tr("Sales_ReportShareAtEnd")});
    if (f.company)
        lines.push_back(
            {Tr("Sales_ReportCompany"), "+" + std::to_string(f.companySalesBonus) + "%",
             Tr("Sales_ReportCompanyNote", {std::to_string(f.companyFanBonus), std::to_string(f.companyXp)}),
             ReportTone::Good});
    else
        lines.push_back({Tr("Sales_ReportCompany"), "—", Tr("Sales_ReportNoCompany")});
    // A single follow-up step with the television is enough for this line to show the higher case;
    // the note gives both counts, such as 8 follow-ups and 3 with television.
    if (counts.withTelevision > 0)
        lines.push_back({Tr("Sales_ReportTelevision"), Times(TelevisionFactor(true)),
                         Tr("Sales_ReportTelevisionNote",
                            {std::to_string(counts.followUps), std::to_string(counts.withTelevision)}),
                         ReportTone::Good});
    else
        lines.push_back({Tr("Sales_ReportTelevision"), Times(TelevisionFactor(false)), Tr("Sales_ReportNoTelevision")});
    // The fans count toward the first day's demand, which the rating's divisor then scales like the rest.
    const double fans = static_cast<double>(f.fansBefore);
    // The note gives the fans' part of the first-day copies: 1000 fans with a divisor of 4 would
    // count as 250. No fans gives a plain note without the division.
    lines.push_back({Tr("Sales_ReportFans"), Tr("Sales_PeopleAmount", {CompactFigure(fans)}),
                     f.fansBefore > 0 ? Tr("Sales_ReportFansNote", {CompactFigure(fans / FirstDayDivisor(f.rating))})
                                      : Tr("Sales_ReportNoFans")});
    lines.push_back({Tr("Sales_ReportFirstDay"), Tr("Sales_CopiesAmount", {CompactFigure(f.copies)}),
                     Tr("Sales_ReportFirstDayNote"), ReportTone::Key});
    return lines;
}

// Tips are added in order of priority, and at most the first two are told. If matching, price and
// television all apply, the television is left out, so moving a check changes what the player
// reads.
std::string Advice(const LaunchFacts& f, const StepCounts& counts) {
    std::vector<std::string> tips;
    std::string unmatched;
    // The list grows by wrapping: with art, story and music unmatched, the pair of art and story
    // becomes the first part of a new pair with music. The joining words thus come from the
    // translation.
    for (int i = 0; i < 4; ++i)
        if (!f.matched[i])
            unmatched = unmatched.empty() ? AbilityName(i) : Tr("Sales_AbilityList", {unmatched, AbilityName(i)});
    if (!unmatched.empty())
        tips.push_back(f.mainType.empty() ? Tr("Sales_TipUnmatched", {unmatched})
                                          : Tr("Sales_TipUnmatchedOf", {unmatched, GenreName(f)}));
    if (f.priceFactor < 1) tips.push_back(Tr("Sales_TipPrice", {Times(f.priceFactor)}));
    if (!f.laptop && !f.desktop) tips.push_back(Tr("Sales_TipComputer"));
    // Looks at the launch multiplier only, so a title promoted later in its sale still gets this
    // tip.
    if (f.promotion <= 1) tips.push_back(Tr("Sales_TipPromotion"));
    // Also true while no follow-up step has run yet.
    if (counts.withTelevision == 0) tips.push_back(Tr("Sales_TipTelevision"));
    if (tips.empty()) return Tr("Sales_AdviceAllGood");
    return tips.size() == 1 ? Tr("Sales_AdviceOne", {tips[0]}) : Tr("Sales_AdviceTwo", {tips[0], tips[1]});
}

// Key lines get the same soft note colour as plain ones; they stand out by the colour of their
// value.
Color NoteColor(ReportTone tone) {
    if (tone == ReportTone::Good) return ui::palette::MatchSoft;
    if (tone == ReportTone::Bad) return ui::palette::Shortfall;
    return ui::palette::SoftInk;
}
}  // namespace

SalesReport ExplainSales(const TitleSales* sales) {
    SalesReport report;
    if (!sales) {
        report.missing = Tr("Sales_ReportNoHistory");
        return report;
    }
    // A history can hold steps without launch facts. Everything below reads those facts, so only
    // the reason is returned and both lists stay empty.
    if (!sales->launch) {
        report.missing = Tr("Sales_ReportNoLaunch");
        return report;
    }
    const StepCounts counts = CountSteps(*sales);
    report.rating = RatingLines(*sales->launch);
    report.sales = SalesLines(*sales, *sales->launch, counts);
    report.advice = Advice(*sales->launch, counts);
    return report;
}

void ShowReportLines(const std::vector<ReportRow>& rows, const std::vector<ReportLine>& lines) {
    // The rows set the limit: lines past the last row are not shown. RatingLines gives 9 lines and
    // SalesLines 10, so a panel needs at least that many rows, and a new line needs a new row.
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        const bool shown = i < lines.size();
        SetActive(row.row, shown);
        if (!shown) continue;
        const ReportLine& line = lines[i];
        SetText(row.caption, line.caption);
        SetText(row.value, line.value);
        SetText(row.note, line.note);
        // Both colours are set on each pass because rows are reused, and a row may still have the
        // tone of the line it showed before.
        if (row.value) row.value->color = line.tone == ReportTone::Key ? ui::palette::Accent : ui::palette::Ink;
        if (row.note) row.note->color = NoteColor(line.tone);
    }
}
