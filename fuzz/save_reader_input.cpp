#include "save_reader_input.h"

#include <string_view>

#include "game/core/save_format.h"

namespace {
// Fields of the three kinds that `set` reads differently: a number, a string (also a bare word), the archive.
constexpr const char* kSetFields[] = {"Money", "Name", "mInfoList"};
}  // namespace

std::string CheckSaveReaderInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    PlayerData record;
    const ReadReport report = ReadSaveText(text, record, {.threads = 1});
    // A long archive is read in pieces on several threads: the pieces must give what the whole gives.
    PlayerData split;
    const ReadReport pieces = ReadSaveText(text, split, {.threads = 2, .minBytes = 0});
    if (pieces.ok != report.ok || pieces.error != report.error)
        return "the archive read in pieces is " + (pieces.ok ? "read" : "refused: " + pieces.error) + ", read whole " +
               (report.ok ? "read" : "refused: " + report.error);
    if (pieces.warnings != report.warnings) return "the archive read in pieces warns otherwise than read whole";
    if (!(split == record)) return "the archive read in pieces gives another record than read whole";
    if (report.ok) {
        const std::string written = WriteSaveText(record);
        PlayerData again;
        const ReadReport reread = ReadSaveText(written, again);
        if (!reread.ok) return "a record read from the input cannot read its own save text: " + reread.error;
        if (!reread.warnings.empty())
            return "the save text of a record read back with a warning: " + reread.warnings[0];
        if (!(again == record)) return "a record read from the input does not read back equal";
    } else if (report.error.empty()) {
        return "the input was refused without a reason";
    }

    // The same bytes typed as a value of the runner's `set` command.
    for (const char* field : kSetFields) {
        PlayerData target("Dovatin");
        std::string error;
        if (!SetFieldFromText(target, field, text, &error) && error.empty())
            return std::string("set ") + field + " refused the input without a reason";
    }
    return "";
}
