// The post-release report: why a title was rated as it was and why it sold as it did, told line by line from
// the facts its launch recorded and from its sales steps. Nothing here computes a figure the sales rules compute;
// every number shown is one the model wrote down.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/sales/sales_history.h"

enum class ReportTone { Plain, Good, Bad, Key };

struct ReportLine {
    std::string caption, value, note;
    ReportTone tone = ReportTone::Plain;
    bool operator==(const ReportLine&) const = default;
};

struct SalesReport {
    std::vector<ReportLine> rating;  // the genre mastery, the four scores, the match, the computer, the rating
    std::vector<ReportLine> sales;   // price, heat, promotion, technique, platform, company, television, fans
    std::string advice;              // what would have helped, a sentence or two
    std::string missing;             // why there is no report, when there is none
};

SalesReport ExplainSales(const TitleSales* sales);

// The widgets of one line of the report.
struct ReportRow {
    GameObject* row = nullptr;
    Text* caption = nullptr;
    Text* value = nullptr;
    Text* note = nullptr;
};
// Fills rows from lines; rows beyond the lines are hidden.
void ShowReportLines(const std::vector<ReportRow>& rows, const std::vector<ReportLine>& lines);
