#include "game/core/save_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/bounded_json.h"
#include "engine/float_text.h"
#include "engine/joining_thread.h"
#include "engine/json_slices.h"
#include "engine/utf8.h"

namespace {

using Json = nlohmann::ordered_json;
using Warnings = std::vector<std::string>;

template <class T>
constexpr bool kIsMap = false;
template <class V>
constexpr bool kIsMap<std::optional<OrderedMap<V>>> = true;

// ---- Writing ----

void AppendIndent(std::string& out, int level) { out.resize(out.size() + static_cast<std::size_t>(level) * 2, ' '); }

// A JSON string as nlohmann's dump writes it (UTF-8 kept as it is, no ASCII escapes): quotes, backslashes and
// control characters escaped, and each broken byte sequence (a strange typed name) replaced by U+FFFD rather than
// failing the save. Written directly: going through a JSON value costs more than the rest of the save.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plain = 0;  // start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0xE1 && c <= 0xEF && c != 0xED && i + 2 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80) {  // most Chinese characters
            i += 3;
            continue;
        }
        const char* escape = nullptr;
        char control[8];
        std::size_t length = 1;
        bool valid = true;
        if (c >= 0x80) {
            length = utf8::SequenceStart(text.substr(i), valid);
        } else if (c == '"') {
            escape = "\\\"";
        } else if (c == '\\') {
            escape = "\\\\";
        } else {
            switch (c) {
                case '\b': escape = "\\b"; break;
                case '\t': escape = "\\t"; break;
                case '\n': escape = "\\n"; break;
                case '\f': escape = "\\f"; break;
                case '\r': escape = "\\r"; break;
                default: std::snprintf(control, sizeof control, "\\u%04x", c); escape = control;
            }
        }
        if (escape || !valid) {
            out.append(text.substr(plain, i - plain));
            out += escape ? escape : "\xEF\xBF\xBD";
            plain = i + length;
        }
        i += length;
    }
    out.append(text.substr(plain));
    out += '"';
}

// The shortest digits that read back to the same double or float, laid out as nlohmann's own dump
// does: plain notation for 1e-4 <= |x| < 1e15 with ".0" on whole numbers (100000.0), otherwise an
// exponent (1e+300, 1e-07). One conversion gives the digits and the exponent; the plain notation is laid out
// from them.
template <class F>
void AppendNumber(std::string& out, F value) {
    // JSON has no infinity or NaN; null keeps the file readable (the field then loads its default).
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    // Whole numbers (money, counts) need no digit search.
    if (std::abs(value) < F(1e15) && value == std::trunc(value) && (value != 0 || !std::signbit(value))) {
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value)).ptr);
        out += ".0";
        return;
    }
    const char* end = ToCharsScientific(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), end, exponent);
    if (exponent < -4 || exponent > 14) {
        out += scientific;
        return;
    }
    // "-d.ddd" before the exponent: the sign, then the digits without their point.
    const bool negative = scientific[0] == '-';
    const std::string_view mantissa = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    char digits[32];
    std::size_t count = 0;
    for (char c : mantissa)
        if (c != '.') digits[count++] = c;
    if (negative) out += '-';
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, count);
        return;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;  // digits before the point
    if (count <= whole) {
        out.append(digits, count);
        out.append(whole - count, '0');
        out += ".0";
    } else {
        out.append(digits, whole);
        out += '.';
        out.append(digits + whole, count - whole);
    }
}

// What comes before a member's value: the comma after the member before it, the line break, the indent, the key.
// Field names are plain identifiers and go out as they are (in one piece: the archive has thousands); map keys
// are player data and are escaped.
void AppendMemberStart(std::string& out, bool first, int level, const char* field) {
    const std::string_view fieldName(field);
    const std::size_t indent = static_cast<std::size_t>(level) * 2, at = out.size();
    out.resize(at + (first ? 1 : 2) + indent + fieldName.size() + 4);
    char* p = out.data() + at;
    if (!first) *p++ = ',';
    *p++ = '\n';
    p = std::fill_n(p, indent, ' ');
    *p++ = '"';
    p = std::copy(fieldName.begin(), fieldName.end(), p);
    std::memcpy(p, "\": ", 3);
}
void AppendMemberStart(std::string& out, bool first, int level, const std::string& mapKey) {
    out += first ? "\n" : ",\n";
    AppendIndent(out, level);
    AppendString(out, mapKey);
    out += ": ";
}

template <class T>
void AppendValue(std::string& out, const T& value, int level);

// The archive, with what its entries were last written as.
struct CachedArchive {
    const PlayerData::InfoList& list;
    SaveTextCache* cache;
};

// Whether an entry would be written as it was: the same values, down to the sign of a zero.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}
bool SameEntry(const PlayerData::Info& a, const PlayerData::Info& b) {
#define SAVE_FORMAT_SAME_FIELD(type, name) \
    if (!SameValue(a.name, b.name)) return false;
    PLAYER_DATA_INFO_FIELDS(SAVE_FORMAT_SAME_FIELD)
#undef SAVE_FORMAT_SAME_FIELD
    return true;
}

void AppendArchive(std::string& out, const PlayerData::InfoList& list, int level, SaveTextCache* cache) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        AppendIndent(out, level + 1);
        if (!cache) {
            AppendValue(out, list[i], level + 1);
            continue;
        }
        if (i == cache->entries.size()) {
            cache->entries.push_back(list[i]);
            cache->texts.emplace_back();
            AppendValue(cache->texts[i], list[i], level + 1);
        } else if (!SameEntry(cache->entries[i], list[i])) {
            cache->entries[i] = list[i];
            cache->texts[i].clear();
            AppendValue(cache->texts[i], list[i], level + 1);
        }
        out += cache->texts[i];
    }
    if (cache) {
        cache->entries.resize(list.size());
        cache->texts.resize(list.size());
    }
    if (!list.empty()) {
        out += '\n';
        AppendIndent(out, level);
    }
    out += ']';
}

// Writes {"key": value, ...} for the members that `forEach(member)` offers, as nlohmann's indented
// dump lays them out: one member per line, an empty object as {}.
template <class ForEach>
void AppendObject(std::string& out, int level, ForEach&& forEach) {
    out += '{';
    bool first = true;
    forEach([&](const auto& key, const auto& value) {
        AppendMemberStart(out, first, level + 1, key);
        first = false;
        AppendValue(out, value, level + 1);
    });
    if (!first) {
        out += '\n';
        AppendIndent(out, level);
    }
    out += '}';
}

template <class T>
void AppendValue(std::string& out, const T& value, int level) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, NullableString>) {
        if (value)
            AppendString(out, *value);
        else
            out += "null";
    } else if constexpr (kIsMap<T>) {
        if (!value) {
            out += "null";
            return;
        }
        AppendObject(out, level, [&](auto&& member) {
            for (const auto& [key, entry] : *value) member(key, entry);
        });
    } else if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
        AppendArchive(out, value, level, nullptr);
    } else if constexpr (std::is_same_v<T, CachedArchive>) {
        AppendArchive(out, value.list, level, value.cache);
    } else {
        static_assert(std::is_same_v<T, PlayerData::Info>);
        AppendObject(out, level, [&](auto&& member) {
            value.ForEachField([&](const char* name, const auto& field) { member(name, field); });
        });
    }
}

// ---- Reading ----

// A warning quotes at most this many characters of a value or a key: a hand-edited save may hold values
// nested thousands of levels deep or megabytes long, and the warning must stay short (and never recurse that
// deep).
constexpr std::size_t kPreviewChars = 40;
// A file with more bad values than this is summed up after the first ones.
constexpr std::size_t kMaxWarnings = 100;

std::string QuotedPreview(const std::string& text) {
    std::string quoted;
    AppendString(quoted, utf8::Shorten(text, kPreviewChars));
    return quoted;
}

// Appends the start of `j` as JSON text until `out` holds `limit` bytes or more. Every level of nesting adds at least
// one byte, so the recursion is never deeper than the limit.
void AppendPreview(std::string& out, const Json& j, std::size_t limit) {
    if (out.size() >= limit) return;
    if (j.is_string()) {
        out += QuotedPreview(j.get_ref<const std::string&>());
    } else if (j.is_object() || j.is_array()) {
        out += j.is_object() ? '{' : '[';
        for (auto it = j.begin(); it != j.end() && out.size() < limit; ++it) {
            if (it != j.begin()) out += ", ";
            if (j.is_object()) out += QuotedPreview(it.key()) + ": ";
            AppendPreview(out, *it, limit);
        }
        out += j.is_object() ? '}' : ']';
    } else {
        out += j.dump();
    }
}

std::string Describe(const Json& j) {
    std::string preview;
    AppendPreview(preview, j, kPreviewChars);
    return std::string(j.type_name()) + " " + utf8::Shorten(preview, kPreviewChars);
}

// Where a map entry is, with its key shortened.
std::string MapEntry(const std::string& where, const std::string& key) {
    return where + "[" + QuotedPreview(key) + "]";
}

void Warn(Warnings& warnings, std::string text) {
    if (warnings.size() <= kMaxWarnings) warnings.push_back(std::move(text));
}

// The last of the warnings kept says that there were more.
void CapWarnings(Warnings& warnings) {
    if (warnings.size() > kMaxWarnings)
        warnings.back() = "... and more values that could not be used (only the first ones are listed)";
}

// Adds a warning about a value of the wrong type and returns false.
bool Reject(Warnings& warnings, const std::string& where, const char* expected, const Json& found) {
    Warn(warnings, where + ": expected " + expected + ", found " + Describe(found) + ", not used");
    return false;
}

template <class Int>
bool FitsInteger(const Json& j, Int& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where, Warnings& warnings);
void ReadArchiveEntry(const Json& entry, std::size_t index, const std::string& where, PlayerData::InfoList& out,
                      Warnings& warnings);

// Reads the members of `j` that name fields of `record`; unknown members are ignored.
template <class Record>
void ReadMembers(const Json& j, Record& record, const std::string& prefix, Warnings& warnings) {
    record.ForEachField([&](const char* name, auto& field) {
        const auto member = j.find(name);
        if (member != j.end()) ReadValue(*member, field, prefix + name, warnings);
    });
}

// Sets `out` from `j` when `j` has the right type; otherwise leaves it and adds a warning.
template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where, Warnings& warnings) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Reject(warnings, where, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!FitsInteger(j, out))
            return Reject(warnings, where, sizeof(T) == 4 ? "a 32-bit integer" : "a 64-bit integer", j);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) return Reject(warnings, where, "a number", j);
        out = j.get<double>();
    } else if constexpr (std::is_same_v<T, float>) {
        // Doubles up to half a step above the largest float still round to it.
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        constexpr double kRoundsToFloatMax = kFloatMax + 0x1p103;
        const double number = j.is_number() ? j.get<double>() : 0.0;
        if (!j.is_number() || std::abs(number) >= kRoundsToFloatMax)
            return Reject(warnings, where, "a number within float range", j);
        out = static_cast<float>(std::clamp(number, -kFloatMax, kFloatMax));
    } else if constexpr (std::is_same_v<T, NullableString>) {
        if (j.is_null())
            out.reset();
        else if (j.is_string())
            out = j.get<std::string>();
        else
            return Reject(warnings, where, "a string or null", j);
    } else if constexpr (kIsMap<T>) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_object()) return Reject(warnings, where, "an object or null", j);
        out.emplace();
        for (const auto& [key, entry] : j.items()) {
            typename T::value_type::value_type::second_type value{};
            if (ReadValue(entry, value, MapEntry(where, key), warnings)) (*out)[key] = value;
        }
    } else if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
        if (!j.is_array()) return Reject(warnings, where, "an array", j);
        out.reserve(out.size() + j.size());
        for (std::size_t i = 0; i < j.size(); ++i) ReadArchiveEntry(j[i], i, where, out, warnings);
    } else {
        static_assert(sizeof(T) == 0, "no save-file reader for this field type");
    }
    return true;
}

// The archive's entry number `index`, added to `out` when it is an object (its members read as any record's).
void ReadArchiveEntry(const Json& entry, std::size_t index, const std::string& where, PlayerData::InfoList& out,
                      Warnings& warnings) {
    const std::string entryWhere = where + "[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        Warn(warnings, entryWhere + ": expected an object, found " + Describe(entry) + "; skipped");
        return;
    }
    ReadMembers(entry, out.emplace_back(), entryWhere + ".", warnings);
}

// ---- A long archive, read on several threads ----

constexpr const char* kArchiveField = "mInfoList";

// The entries of one run of the archive's elements and what reading them warned of.
struct ArchivePart {
    PlayerData::InfoList entries;
    Warnings warnings;
    bool parsed = true;  // false when an element is no JSON: the whole text is then read as one
};

void ReadArchivePart(const std::vector<std::string_view>& elements, std::size_t from, std::size_t to,
                     ArchivePart& part) {
    part.entries.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        const Json entry = bounded_json::Parse<Json>(elements[i]);
        if (entry.is_discarded()) {
            part.parsed = false;
            return;
        }
        ReadArchiveEntry(entry, i, kArchiveField, part.entries, part.warnings);
    }
}

// The archive's elements parsed and read on `threads` threads, each a run of them in order; nothing when an element
// is no JSON (or a thread could not start).
std::optional<std::vector<ArchivePart>> ReadArchiveParts(const std::vector<std::string_view>& elements,
                                                         unsigned threads) {
    const std::size_t count = elements.size();
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    std::vector<ArchivePart> parts(threads);
    const auto bounds = [&](unsigned t) { return count * t / threads; };
    try {
        std::vector<JoiningThread> workers;
        workers.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back([&, t] { ReadArchivePart(elements, bounds(t), bounds(t + 1), parts[t]); });
        ReadArchivePart(elements, 0, bounds(1), parts[0]);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    for (const ArchivePart& part : parts)
        if (!part.parsed) return std::nullopt;
    return parts;
}

// The record from text whose archive is long: the archive's elements are parsed apart from the rest (an object with
// an empty archive) and read on several threads, then joined in order, with the warnings in the order a reading of
// the whole text gives them. False, with `out` untouched, when the text has no such archive or a piece is no JSON.
bool ReadWithLongArchive(std::string_view text, PlayerData& out, Warnings& warnings, const ArchiveReading& how) {
    if (how.threads < 2 || text.size() < how.minBytes) return false;
    const auto archive = json_slices::FindArrayMember(text, kArchiveField, bounded_json::kMaxDepth);
    if (!archive || archive->end - archive->begin < how.minBytes) return false;
    std::string rest(text.substr(0, archive->begin));
    rest += "[]";
    rest += text.substr(archive->end);
    const Json j = bounded_json::Parse<Json>(rest);
    if (!j.is_object()) return false;
    auto parts = ReadArchiveParts(archive->elements, how.threads);
    if (!parts) return false;
    out.ForEachField([&](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
            if (std::string_view(name) == kArchiveField) {
                field.reserve(field.size() + archive->elements.size());
                for (ArchivePart& part : *parts) {
                    std::move(part.entries.begin(), part.entries.end(), std::back_inserter(field));
                    for (std::string& warning : part.warnings) Warn(warnings, std::move(warning));
                }
                return;
            }
        }
        const auto member = j.find(name);
        if (member != j.end()) ReadValue(*member, field, name, warnings);
    });
    return true;
}

// Calls fn(field) for the field called `name`; false when there is none.
template <class Record, class Fn>
bool WithField(Record& data, std::string_view name, Fn&& fn) {
    bool found = false;
    data.ForEachField([&](const char* fieldName, auto& field) {
        if (!found && name == fieldName) {
            found = true;
            fn(field);
        }
    });
    return found;
}

}  // namespace

std::string WriteSaveText(const PlayerData& data, SaveTextCache* cache) {
    std::string out;
    out.reserve(8192 + data.mInfoList.size() * 320);
    AppendObject(out, 0, [&](auto&& member) {
        data.ForEachField([&](const char* name, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, PlayerData::InfoList>)
                member(name, CachedArchive{field, cache});
            else
                member(name, field);
        });
    });
    out += '\n';
    return out;
}

unsigned ArchiveReading::DefaultThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
}

ReadReport ReadSaveText(std::string_view text, PlayerData& out, const ArchiveReading& how) {
    ReadReport report;
    if (ReadWithLongArchive(text, out, report.warnings, how)) {
        CapWarnings(report.warnings);
        report.ok = true;
        return report;
    }
    Json j;
    try {
        j = bounded_json::Parse<Json>(text, true);  // the record nests three levels deep
    } catch (const Json::exception& e) {
        // Syntax errors, numbers beyond a double, broken UTF-8: whatever the library refuses makes the file broken.
        report.error = std::string("not valid JSON: ") + e.what();
        return report;
    }
    if (!j.is_object()) {
        report.error = std::string("the file holds a JSON ") + j.type_name() + ", not an object";
        return report;
    }
    ReadMembers(j, out, "", report.warnings);
    CapWarnings(report.warnings);
    report.ok = true;
    return report;
}

std::string FieldValueText(const PlayerData& data, std::string_view field, bool* found) {
    std::string text;
    const bool exists = WithField(data, field, [&](const auto& value) { AppendValue(text, value, 0); });
    if (found) *found = exists;
    return text;
}

bool SetFieldFromText(PlayerData& data, std::string_view field, std::string_view valueText, std::string* error) {
    std::string problem;
    const bool exists = WithField(data, field, [&](auto& value) {
        using T = std::decay_t<decltype(value)>;
        const Json j = bounded_json::Parse<Json>(valueText);
        if constexpr (std::is_same_v<T, NullableString>) {
            if (!j.is_string() && !j.is_null()) {
                value = std::string(valueText);  // a bare word
                return;
            }
        }
        if (j.is_discarded()) {
            problem = std::string(field) + ": \"" + utf8::Shorten(valueText, kPreviewChars) + "\" is not a valid value";
            return;
        }
        T parsed{};
        Warnings warnings;
        if (ReadValue(j, parsed, std::string(field), warnings) && warnings.empty()) {
            value = std::move(parsed);
        } else {
            problem = warnings.front();
        }
    });
    if (!exists) problem = "no field called \"" + std::string(field) + "\"";
    if (error) *error = problem;
    return problem.empty();
}

std::vector<std::string> FieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        PlayerData().ForEachField([&](const char* name, const auto&) { list.emplace_back(name); });
        return list;
    }();
    return names;
}
