#include "history_reader_input.h"

#include "game/sales/sales_history.h"

std::string CheckHistoryReaderInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TitleSales sales;
    const std::string why = TitleSalesFromText(text, sales);
    if (!why.empty()) return sales == TitleSales{} ? "" : "a refused history changed what it was read into";

    // What the charts and a restart make of it.
    DailyTotals(sales);
    const std::string written = TitleSalesToText(sales);
    TitleSales again;
    if (const std::string refused = TitleSalesFromText(written, again); !refused.empty())
        return "a history read from the input cannot read its own text: " + refused;
    if (!(again == sales)) return "a history read from the input does not read back equal";
    // Its own file read back is written the same again: it never grows from one step's rewrite to the next.
    if (TitleSalesToText(again) != written) return "a history's own text is written differently when read back";
    if (!sales.steps.empty()) {
        TitleSales trimmed = sales;
        trimmed.KeepUpTo(sales.steps.front().hour);
    }
    return "";
}
