#include "game/sales/sales_report.h"

#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr const char* kAbilities[] = {"美术", "剧情", "技巧", "音乐"};
constexpr int kWorldwide = 3;

std::string Times(double factor) { return "×" + DecimalText(factor); }
std::string Plus(double value) { return (value < 0 ? "" : "+") + DecimalText(value); }

// What the steps after the launch say about promotion and the television.
struct StepCounts {
    int followUps = 0;
    int withTelevision = 0;
    int laterPromotions = 0;  // times the multiplier rose during the sale
};
StepCounts CountSteps(const TitleSales& sales) {
    StepCounts counts;
    const SalesStepRecord* previous = nullptr;
    for (const SalesStepRecord& step : sales.steps) {
        if (step.launch) continue;
        ++counts.followUps;
        if (step.television) ++counts.withTelevision;
        if (previous && step.promotion > previous->promotion) ++counts.laterPromotions;
        previous = &step;
    }
    return counts;
}

std::vector<ReportLine> RatingLines(const LaunchFacts& f) {
    std::vector<ReportLine> lines;
    lines.push_back({"类型熟练度", Plus(f.mastery), f.mainType.empty() ? "所选类型的熟练度" : f.mainType + "的熟练度"});
    for (int i = 0; i < 4; ++i)
        lines.push_back({kAbilities[i], DecimalText(f.scores[i]),
                         f.matched[i] ? "投入符合类型的理想搭配" : "投入不符合类型的理想搭配",
                         f.matched[i] ? ReportTone::Good : ReportTone::Bad});
    lines.push_back({"类型搭配", f.verdict.empty() ? "—" : f.verdict, std::to_string(f.grade) + " / 4 项符合"});
    lines.push_back({"合计", DecimalText(f.ratingSum), "以上五项之和，一半计入评分"});
    if (f.laptop)
        lines.push_back({"电脑", Plus(f.computerBonus), "笔记本电脑", ReportTone::Good});
    else if (f.desktop)
        lines.push_back({"电脑", Plus(f.computerBonus), "台式电脑", ReportTone::Good});
    else
        lines.push_back({"电脑", Plus(f.computerBonus), "没有电脑加成"});
    lines.push_back({"评分", DecimalText(f.rating), "合计的一半加上电脑加成", ReportTone::Key});
    return lines;
}

std::string PromotionNote(const LaunchFacts& f, int later) {
    std::string note;
    if (f.promotion > 1)
        note = std::string("首发：") + ChannelName(f.channel);
    else if (f.channel == kWorldwide)
        note = "首发的全球推广视频没看完，没有效果";
    else
        note = "首发没有推广";
    if (later > 0) note += "；之后又推广 " + std::to_string(later) + " 次";
    return note;
}

std::vector<ReportLine> SalesLines(const TitleSales& sales, const LaunchFacts& f, const StepCounts& counts) {
    std::vector<ReportLine> lines;
    const std::string band = f.priceBand >= 0 ? std::string("价位 ") + PriceBandRange(f.priceBand) : "超出价位";
    lines.push_back({"售价", std::to_string(f.price) + " 元", band + "：价格系数 " + Times(f.priceFactor),
                     f.priceFactor < 1 ? ReportTone::Bad : ReportTone::Good});
    lines.push_back({"热度", DecimalText(f.heat),
                     "研发 " + DecimalText(f.heatBefore) + "，价位 " + Plus(f.heatFromPrice) + "，美术 " +
                         Plus(f.heatFromArt) + "；逐次冷却"});
    lines.push_back({"推广", Times(f.promotion), PromotionNote(f, counts.laterPromotions),
                     f.promotion > 1 ? ReportTone::Good : ReportTone::Plain});
    lines.push_back(
        {"技巧", Times(f.techniqueMultiplier), "技巧 Lv" + std::to_string(f.techniqueLevel) + "：全部销量"});
    lines.push_back(
        {"平台", CompactFigure(f.platformBase) + " 人", (f.platform.empty() ? "平台" : f.platform) + "的玩家基数"});
    lines.push_back({"平台分成", DecimalText(f.platformShare * 100) + "%",
                     sales.ended ? "结束时扣除 " + CompactFigure(sales.platformCharge) + " 元" : "销售结束时扣除"});
    if (f.company)
        lines.push_back(
            {"公司", "+" + std::to_string(f.companySalesBonus) + "%",
             "首日销量；粉丝 +" + std::to_string(f.companyFanBonus) + "%，经验 +" + std::to_string(f.companyXp),
             ReportTone::Good});
    else
        lines.push_back({"公司", "—", "没有公司加成"});
    if (counts.withTelevision > 0)
        lines.push_back({"电视机", Times(TelevisionFactor(true)),
                         "后续 " + std::to_string(counts.followUps) + " 次销售中的 " +
                             std::to_string(counts.withTelevision) + " 次",
                         ReportTone::Good});
    else
        lines.push_back({"电视机", Times(TelevisionFactor(false)), "没有电视机"});
    // The fans count toward the first day's demand, which the rating's divisor then scales like the rest.
    const double fans = static_cast<double>(f.fansBefore);
    lines.push_back({"老粉丝", CompactFigure(fans) + " 人",
                     f.fansBefore > 0
                         ? "首日销量里约 " + CompactFigure(fans / FirstDayDivisor(f.rating)) + " 份来自他们"
                         : "发售时还没有粉丝"});
    lines.push_back({"首日销量", CompactFigure(f.copies) + " 份", "之后每天中午和午夜各卖一次", ReportTone::Key});
    return lines;
}

std::string Advice(const LaunchFacts& f, const StepCounts& counts) {
    std::vector<std::string> tips;
    std::string unmatched;
    for (int i = 0; i < 4; ++i)
        if (!f.matched[i]) unmatched += (unmatched.empty() ? "" : "、") + std::string(kAbilities[i]);
    if (!unmatched.empty())
        tips.push_back(unmatched + "的投入不符合" + (f.mainType.empty() ? "类型" : f.mainType) +
                       "的理想搭配，符合时能力分数更高");
    if (f.priceFactor < 1) tips.push_back("售价对这个评分偏高，首日销量只按 " + Times(f.priceFactor) + " 计算");
    if (!f.laptop && !f.desktop) tips.push_back("买一台电脑能直接提高评分");
    if (f.promotion <= 1) tips.push_back("发售前推广能提高首日和之后几天的销量");
    if (counts.withTelevision == 0) tips.push_back("电视机能让后续销量多一半");
    if (tips.empty()) return "这款游戏各方面都做得很好，继续保持！";
    if (tips.size() > 2) tips.resize(2);
    return "下次可以试试：" + tips[0] + (tips.size() > 1 ? "；" + tips[1] : "") + "。";
}

Color NoteColor(ReportTone tone) {
    if (tone == ReportTone::Good) return ui::palette::MatchSoft;
    if (tone == ReportTone::Bad) return ui::palette::Shortfall;
    return ui::palette::SoftInk;
}
}  // namespace

SalesReport ExplainSales(const TitleSales* sales) {
    SalesReport report;
    if (!sales) {
        report.missing = "没有找到这款游戏的销售记录，无法解读。";
        return report;
    }
    if (!sales->launch) {
        report.missing = "这款游戏发售时的记录已经丢失，无法解读评分和销量。";
        return report;
    }
    const StepCounts counts = CountSteps(*sales);
    report.rating = RatingLines(*sales->launch);
    report.sales = SalesLines(*sales, *sales->launch, counts);
    report.advice = Advice(*sales->launch, counts);
    return report;
}

void ShowReportLines(const std::vector<ReportRow>& rows, const std::vector<ReportLine>& lines) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        const bool shown = i < lines.size();
        SetActive(row.row, shown);
        if (!shown) continue;
        const ReportLine& line = lines[i];
        SetText(row.caption, line.caption);
        SetText(row.value, line.value);
        SetText(row.note, line.note);
        if (row.value) row.value->color = line.tone == ReportTone::Key ? ui::palette::Accent : ui::palette::Ink;
        if (row.note) row.note->color = NoteColor(line.tone);
    }
}
