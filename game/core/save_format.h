// The save file text of a PlayerData record, and access to single fields by name
// (used by the debug `set` / `print` commands).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/player_data.h"

// What the archive's entries were last written as. A long game's archive holds thousands of titles and a save
// changes one of them at most, so the saves that share one of these write again only the entries that changed.
struct SaveTextCache {
    std::vector<PlayerData::Info> entries;
    std::vector<std::string> texts;
};

// The whole save file: one indented JSON object of every field in declaration order, ending with "\n".
// A non-finite double or float (JSON has none) is written as null and so loads as its default.
std::string WriteSaveText(const PlayerData& data, SaveTextCache* cache = nullptr);

struct ReadReport {
    bool ok = false;
    std::string error;
    std::vector<std::string> warnings;
};

// How a long archive is read: its entries parsed on several threads (as many as the machine has cores, at most
// eight; the browser gives the page one) once the archive's text is this long. The record and warnings are the
// same as a reading on one thread.
struct ArchiveReading {
    unsigned threads = DefaultThreads();
    std::size_t minBytes = 256 << 10;  // about 900 titles
    static unsigned DefaultThreads();
};

// Fills `out` (empty-constructed by the caller) from save text. ok=false with an error when the text is
// not a JSON object; `out` is then left as it was. Members are matched by name: missing ones keep their
// values, unknown ones are ignored, and a member of the wrong type keeps its value with a warning.
ReadReport ReadSaveText(std::string_view text, PlayerData& out, const ArchiveReading& how = {});

// One field's value written as the save file writes it (maps and the archive indented from column 0).
// found=false (and "") when no field has that name.
std::string FieldValueText(const PlayerData& data, std::string_view field, bool* found);

// Sets one field from a value written as the save file writes it. A string field also takes a bare word
// without quotes. Returns false with a message for an unknown field or a value of the wrong type; the
// field is then unchanged.
bool SetFieldFromText(PlayerData& data, std::string_view field, std::string_view valueText, std::string* error);

// The record's field names in declaration order.
std::vector<std::string> FieldNames();
