// Cost of the sales charts on screen: filling a chart and building its draw list, for the days of a 24-day sale
// (the end-of-sales view and the sales block) and for the revenue of 1000 archived titles (the works panel).
// The draw list is the front end's own chart drawing into an ImGui draw list, with the game's CJK font, in an
// ImGui context without a window; the texts are drawn as the front end draws a one-line text. A frame at 60 Hz
// has 16.7 ms. Also the cost of writing a 24-day sale's history file, which each sales step replaces.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "app/window/chart_drawing.h"
#include "game/core/player_data.h"
#include "game/core/save_file.h"
#include "game/sales/sales_charts.h"
#include "game/sales/sales_history.h"

namespace {
const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// An ImGui context with the game's font, and a draw list that is emptied before each drawing.
class DrawContext {
public:
    DrawContext() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1280, 720);
        io.IniFilename = nullptr;
        if (std::filesystem::exists(kFont))
            font_ = io.Fonts->AddFontFromFileTTF(kFont, 34, nullptr, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        if (!font_) font_ = io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();  // sets up the shared data every draw list uses (the circle and arc tables)
        list_ = new ImDrawList(ImGui::GetDrawListSharedData());
        pen_.text = [this](const std::string& text, const Rect& box, float size, Color color, TextAlign align) {
            const float px = size * pen_.scale;
            const float width = font_->CalcTextSizeA(px, 1e9f, 0, text.c_str()).x;
            const ImVec2 p0 = pen_.ToScreen(box.x, box.y);
            const float boxW = box.w * pen_.scale, boxH = box.h * pen_.scale;
            float x = p0.x;
            if (align == TextAlign::Center) x += (boxW - width) / 2;
            if (align == TextAlign::Right) x += boxW - width;
            list_->AddText(font_, px, ImVec2(x, p0.y + (boxH - px) / 2),
                           ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)), text.c_str());
        };
    }
    ~DrawContext() {
        delete list_;
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    // Draws the chart afresh; the number of vertices it took.
    int Draw(const Chart& chart, const Rect& rect) {
        list_->_ResetForNewFrame();
        list_->PushClipRectFullScreen();
        list_->PushTextureID(ImGui::GetIO().Fonts->TexID);
        DrawChart(list_, chart, rect, pen_);
        return list_->VtxBuffer.Size;
    }

private:
    ImFont* font_ = nullptr;
    ImDrawList* list_ = nullptr;
    ChartPen pen_;
};

// A 24-day sale as the history holds it: the first-day sales, then a step at hours 12 and 24 of every day.
TitleSales SaleOf24Days() {
    TitleSales sales;
    sales.saveNum = 1;
    sales.launch = LaunchFacts{};
    sales.launch->hour = 15;
    double copies = 4000;
    SalesStepRecord first;
    first.hour = 15;
    first.launch = true;
    first.copies = copies;
    first.paid = copies * 60;
    sales.steps.push_back(first);
    for (int day = 0; day <= 24; ++day)
        for (int hour : {11, 23}) {
            if (day == 0 && hour == 11) continue;
            SalesStepRecord step;
            step.hour = day * 24 + hour;
            step.copies = copies *= 0.93;
            step.paid = step.copies * 60;
            step.fans = step.copies * 0.2;
            sales.steps.push_back(step);
        }
    return sales;
}

PlayerData ArchiveOf(int titles) {
    PlayerData d("Dovatin");
    for (int i = 1; i <= titles; ++i)
        d.mInfoList.push_back({i, "第" + std::to_string(i) + "号作品", 7.5, "角色扮演", "奇幻", "SuCai3/角色扮演",
                               20000.0 + (i * 7919 % 1000) * 350.0, "银牌", 100LL * i});
    d.GamesaveNum = titles;
    return d;
}

Chart GameChart() {
    Chart chart;
    chart.labelSize = 14;
    return chart;
}

void BM_ChartOf24DaySale(benchmark::State& state) {
    DrawContext context;
    const TitleSales sales = SaleOf24Days();
    const Rect rect{832, 112, 300, 150};  // the end-of-sales view's chart
    Chart chart = GameChart();
    int vertices = 0;
    for (auto _ : state) {
        ShowDailySales(chart, &sales, DailyMeasure::Copies);
        vertices = context.Draw(chart, rect);
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["bars"] = static_cast<double>(chart.values.size());
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_ChartOf24DaySale)->Unit(benchmark::kMicrosecond);

void BM_ChartOf1000Titles(benchmark::State& state) {
    DrawContext context;
    const PlayerData archive = ArchiveOf(1000);
    const Rect rect{796, 230, 400, 174};  // the works panel's comparison
    Chart chart = GameChart();
    int vertices = 0;
    for (auto _ : state) {
        ShowRevenueByTitle(chart, archive, 500);
        vertices = context.Draw(chart, rect);
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["values"] = static_cast<double>(chart.values.size());
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_ChartOf1000Titles)->Unit(benchmark::kMicrosecond);

// What one sales step writes: the whole history of its title, replaced atomically with a backup kept.
void BM_WriteHistoryOf24DaySale(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "solodev_chart_bench";
    std::filesystem::remove_all(folder);
    const TitleSales sales = SaleOf24Days();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = TitleSalesToText(sales);
        bytes = text.size();
        const SaveWriteResult result = WriteSaveFileAtomic(folder / "1.json", text);
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteHistoryOf24DaySale)->Unit(benchmark::kMicrosecond);
}  // namespace
