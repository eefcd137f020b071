/*
 * Checks that a player record survives being turned into save text and back, and that text which
 * is damaged or holds wrong values is handled without an exception. Expected text comes from
 * golden files, from literal snippets and from the JSON library's own output. Reading tests mostly
 * take a new player's save text, alter it with NewPlayerTextWith or NewPlayerTextWithRaw, and pass
 * it through ReadOk or ReadSaveText. They keep two outcomes apart: a broken file sets ok to false
 * with an error, while a wrong-typed value only adds a warning and leaves the default. The cached
 * and threaded paths have no expected text of their own; they must agree with the plain path.
 */
#include "game/core/save_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Built from the source path seen at compile time, so the golden files are read from the source
// tree and need not be copied next to the test binary.
const fs::path kGoldenDir = fs::path(__FILE__).parent_path() / "golden";

// Opens in binary mode so that line endings reach the comparison untranslated. A file that cannot
// be opened gives an empty string, which the golden test then reports as a difference.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A record that uses every kind of value the save file holds: escapes, Chinese text, awkward numbers,
// maps and archive entries in an order that is not sorted.
PlayerData FilledRecord() {
    PlayerData data("独立\"开发者\"\\\n\t第一");
    // The numbers sit at the edges of their types: 5e-324 is the smallest positive double,
    // 3.4028235e38f the largest float, and the integers are the limits of their widths. The golden
    // file filled_record.save and the literals in NestedValuesAreIndented depend on this record,
    // so a change here must be carried over to both.
    data.Money = 0.1;
    data.Money_Num = -1234567.890625;
    data.MoneyShow_Now = 1e300;
    data.HuoDeMoney = 1e-7;
    data.num = 5e-324;
    data.GameSudu = 0.1f;
    data.Kaifa_Sudu = 0.6f;
    data.GouMaiRenQun = 3.4028235e38f;
    data.Fans_Num = std::numeric_limits<int64_t>::max();
    data.LINSHI_GetFans = std::numeric_limits<int64_t>::min();
    data.DateTime_Nian = std::numeric_limits<int32_t>::min();
    data.QingLvName = "小红";
    data.GongSiName = "";
    (*data.Inventory)["Item_Speed"] = 2;
    (*data.Inventory)["Item_Apple"] = -1;
    (*data.Achievement)["Achievement_Zeta"] = true;
    (*data.Achievement)["Achievement_Alpha"] = false;
    (*data.MainTypeInformation)["Item_Speed_Index"] = 10;
    (*data.MainTypeInformation)["Item_Cosplay_Index"] = 1;
    data.mInfoList.push_back({1, "勇者\u0001传说", 9.5, "角色扮演", "奇幻", "Image/Cosplay", 250000.5, "金牌", 30});
    // Mixes absent strings with an empty one, so a writer or reader that treats null and "" alike
    // fails the round trip.
    data.mInfoList.push_back({2, std::nullopt, 0.0, "射击", std::nullopt, "", 0.0, std::nullopt, 0});
    return data;
}

// Names the fields that differ, so a failed round trip says where.
std::vector<std::string> DifferingFields(const PlayerData& a, const PlayerData& b) {
    std::vector<std::string> differing;
    // Comparing printed text rather than values makes the result follow what a save would hold:
    // 0.0 and -0.0 count as different, while two NaNs, both printed as null, count as equal.
    for (const std::string& name : FieldNames())
        if (FieldValueText(a, name, nullptr) != FieldValueText(b, name, nullptr)) differing.push_back(name);
    return differing;
}

// Reads text that must be accepted. The checks are non-fatal, so the record comes back even after
// a failure and the caller's own checks still run.
PlayerData ReadOk(const std::string& text, std::vector<std::string>* warnings = nullptr) {
    PlayerData data;
    const ReadReport report = ReadSaveText(text, data);
    EXPECT_TRUE(report.ok) << report.error;
    // A caller that passes no list is claiming that the text reads without a warning. The front()
    // in the failure message is evaluated only when the check fails, which means the list has at
    // least one element.
    if (warnings)
        *warnings = report.warnings;
    else
        EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    return data;
}

// ---- Writing ----

class GoldenFile : public ::testing::TestWithParam<std::pair<const char*, PlayerData (*)()>> {};

TEST_P(GoldenFile, WriterMatchesByteForByte) {
    const auto [fileName, makeRecord] = GetParam();
    const std::string expected = ReadFile(kGoldenDir / fileName);
    const std::string actual = WriteSaveText(makeRecord());
    // On a mismatch the whole text goes to a file in the temporary directory, in binary, so it can
    // be compared with the golden file by a diff tool instead of being dumped into the test log.
    if (actual != expected) {
        const fs::path written = fs::path(::testing::TempDir()) / (std::string(fileName) + ".actual");
        std::ofstream(written, std::ios::binary) << actual;
        FAIL() << "save text differs from " << (kGoldenDir / fileName) << "; the writer's text is in " << written;
    }
}

// The parameters hold functions that make the records, so a record is built when its test runs.
// The unary plus turns the lambda into a plain function pointer, the same type as &FilledRecord.
INSTANTIATE_TEST_SUITE_P(Records, GoldenFile,
                         ::testing::Values(std::make_pair(
                                               "new_player_dovatin.save", +[] { return PlayerData("Dovatin"); }),
                                           std::make_pair("filled_record.save", &FilledRecord)));

TEST(SaveTextLayout, NewPlayerLinesFollowTheFormat) {
    const std::string text = WriteSaveText(PlayerData("Dovatin"));
    // A fatal check, because size() - 3 below is unsigned and would wrap around on a shorter text,
    // making substr throw.
    ASSERT_GE(text.size(), 3u);
    // The text must start without a UTF-8 byte order mark and end with exactly one newline after
    // the closing brace.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.substr(0, 2), "{\n");
    EXPECT_EQ(text.substr(text.size() - 3), "\n}\n");
    // The snippets begin with a newline and two spaces, so they match only a member at the top
    // level and not one of the same name inside an archive entry. The last one ends in "\n}"
    // without a comma, which pins that field as the final member.
    for (const char* line : {"\n  \"jiqiao_bug\": true,\n", "\n  \"Name\": \"Dovatin\",\n",
                             "\n  \"Money\": 100000.0,\n", "\n  \"GameSudu\": 2.0,\n", "\n  \"Kaifa_Sudu\": 1.0,\n",
                             "\n  \"ZuoPinName\": null,\n", "\n  \"Inventory\": {},\n", "\n  \"mInfoList\": [],\n",
                             "\n  \"LINSHI_Jiangxiang\": \"银牌\",\n", "\n  \"AjiageDengji\": 0.0\n}"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(SaveTextLayout, MembersAreEveryFieldInDeclarationOrder) {
    // Json is the ordered variant, which keeps members as they stand in the text; the library's
    // default object type would sort the keys and hide a wrong order.
    const Json j = Json::parse(WriteSaveText(FilledRecord()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, FieldNames());
}

TEST(SaveTextLayout, NestedValuesAreIndented) {
    const std::string text = WriteSaveText(FilledRecord());
    // Item_Speed comes before Item_Apple because it was inserted first; a sorted map would swap
    // them. Entries of a top-level map are indented by four spaces, members of an archive entry by
    // six.
    EXPECT_NE(text.find("  \"Inventory\": {\n    \"Item_Speed\": 2,\n    \"Item_Apple\": -1\n  },\n"),
              std::string::npos);
    EXPECT_NE(text.find("  \"mInfoList\": [\n    {\n      \"saveNum\": 1,\n      \"GameName\": \"勇者\\u0001传说\",\n"),
              std::string::npos);
    EXPECT_NE(text.find("      \"GetFans\": 0\n    }\n  ],\n"), std::string::npos);
    EXPECT_NE(text.find("  \"QingLvName\": \"小红\",\n"), std::string::npos);
    EXPECT_NE(text.find("  \"Name\": \"独立\\\"开发者\\\"\\\\\\n\\t第一\",\n"), std::string::npos);
}

struct NumberCase {
    double value;
    const char* text;
};

TEST(SaveTextNumbers, DoublesUseTheShortestFormThatReadsBack) {
    // Whole numbers keep a ".0", so 100000 prints as 100000.0 and the sign of -0.0 survives. Large
    // and small magnitudes switch to an exponent of at least two digits: 1e-7 becomes 1e-07 and
    // 1e21 becomes 1e+21, while 123456789012.0 stays in plain digits.
    const NumberCase cases[] = {
        {100000, "100000.0"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {1e-7, "1e-07"},
        {1e300, "1e+300"},
        {-2.5, "-2.5"},
        {1e21, "1e+21"},
        {123456789012.0, "123456789012.0"},
        {5e-324, "5e-324"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const NumberCase& c : cases) {
        PlayerData data;
        data.Money = c.value;
        EXPECT_EQ(FieldValueText(data, "Money", nullptr), c.text) << c.value;
    }
}

TEST(SaveTextNumbers, FloatsUseTheirOwnShortestForm) {
    // A float must be formatted as a float. Widened to double first, 0.1f would need the text
    // 0.10000000149011612 to read back, instead of 0.1.
    const std::pair<float, const char*> cases[] = {
        {0.6f, "0.6"}, {0.07f, "0.07"}, {2.0f, "2.0"}, {0.1f, "0.1"}, {1.2f, "1.2"}, {16777216.0f, "16777216.0"},
    };
    for (const auto& [value, text] : cases) {
        PlayerData data;
        data.Kaifa_Sudu = value;
        EXPECT_EQ(FieldValueText(data, "Kaifa_Sudu", nullptr), text) << value;
    }
}

TEST(SaveTextNumbers, NonFiniteValuesAreWrittenAsNullAndLoadTheDefault) {
    PlayerData data("Dovatin");
    data.Money = std::numeric_limits<double>::infinity();
    data.GameSudu = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::string> warnings;
    // JSON has no infinity or NaN, so both fields are written as null, and null in a number field
    // counts as a wrong type: one warning each. The values that come back are those of the empty
    // constructor, hence Money 0.0 and not the new player's 100000.0.
    const PlayerData back = ReadOk(WriteSaveText(data), &warnings);
    EXPECT_EQ(back.Money, 0.0);
    EXPECT_EQ(back.GameSudu, 2.0f);
    EXPECT_EQ(warnings.size(), 2u);
}

// Names are written as the JSON library writes strings (the files of earlier versions were made that way): every
// escape and every repair of broken UTF-8 the same, down to the byte.
TEST(SaveTextStrings, NamesAreWrittenAsTheJsonLibraryWritesThem) {
    // The name with a NUL is built with an explicit length, since a plain literal would end at the
    // NUL. "\xe5\x89" and "A" are separate literals because A is a hex digit and would be taken
    // into the escape before it.
    std::vector<std::string> names = {
        "",
        "剑之旅",
        "say \"hi\"\\",
        std::string("a\0b", 3),
        "\b\t\n\f\r\x01\x1f\x7f",
        "\xff\xfe",
        "\xe5\x89",
        "\xe5\x89"
        "A",
        "\xc0\x80",
        "\xe0\x80\x80",
        "\xed\xa0\x80",  // overlong, surrogate
        "\xf4\x90\x80\x80",
        "\xf0\x9f\x98\x80",
        "\xf0\x9f\x98",
        "x\x80y",
        "\xc3\xa9\xc3",
    };
    // A fixed seed gives the same 2000 names on each run with a given standard library, so a
    // failure can be repeated. Lengths run from 0 to 12 bytes and most of the names are not valid
    // UTF-8.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 12);
    for (int i = 0; i < 2000; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n) name += static_cast<char>(byte(random));
        names.push_back(name);
    }
    for (const std::string& name : names) {
        PlayerData data;
        data.Name = name;
        // Compact output, non-ASCII characters left as they are, and broken UTF-8 replaced by
        // U+FFFD. With the library's default strict handler dump would throw on such names.
        const std::string expected = Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(FieldValueText(data, "Name", nullptr), expected) << ::testing::PrintToString(name);
    }
}

// Saves that share a cache write again only the archive entries that changed: the text is always what a save
// without one writes.
TEST(SaveTextCacheTest, EverySaveWritesWhatAnUncachedSaveWrites) {
    PlayerData data("Dovatin");
    for (int i = 1; i <= 5; ++i)
        data.mInfoList.push_back(
            {i, "作品" + std::to_string(i), 7.5, "角色扮演", "奇幻", "Image/a", 1000.0 * i, "银牌", i});
    // The edits are applied one after another to the same record, so their order and indexes
    // matter: "a title removed" erases entry 1, the one just given a NaN. The zero cases are there
    // because -0.0 == 0.0 is true although their texts differ, so a cache that compared with ==
    // would keep stale text. NaN is the reverse: it is unequal to itself.
    const std::pair<const char*, void (*)(PlayerData&)> edits[] = {
        {"nothing changed", [](PlayerData&) {}},
        {"a title added",
         [](PlayerData& d) {
             d.mInfoList.push_back({6, "新作", 8, "休闲", "滑雪", "Image/b", 1, "", 2});
         }},
        {"a name changed", [](PlayerData& d) { d.mInfoList[2].GameName = "改名\"了\""; }},
        {"a zero's sign", [](PlayerData& d) { d.mInfoList[0].GetMoney = -0.0; }},
        {"the zero back", [](PlayerData& d) { d.mInfoList[0].GetMoney = 0.0; }},
        {"not a number", [](PlayerData& d) { d.mInfoList[1].GamePingFen = std::numeric_limits<double>::quiet_NaN(); }},
        {"a title removed", [](PlayerData& d) { d.mInfoList.erase(d.mInfoList.begin() + 1); }},
        {"a null name", [](PlayerData& d) { d.mInfoList[3].GameName.reset(); }},
        {"the archive emptied", [](PlayerData& d) { d.mInfoList.clear(); }},
        {"titles again",
         [](PlayerData& d) {
             d.mInfoList.push_back({9, "再来", 6, "竞速", "网球", "Image/c", 5, "金牌", 7});
         }},
    };
    // One cache lives through the whole loop, so each save meets what the saves before it left
    // there. A new cache per edit would leave reuse untested.
    SaveTextCache cache;
    for (const auto& [what, edit] : edits) {
        edit(data);
        EXPECT_EQ(WriteSaveText(data, &cache), WriteSaveText(data)) << what;
    }
}

// ---- Round trip ----

TEST(SaveTextRoundTrip, FilledRecordReadsBackEqual) {
    const PlayerData original = FilledRecord();
    const std::string text = WriteSaveText(original);
    const PlayerData back = ReadOk(text);
    // DifferingFields runs first because it names the fields at fault, where == gives only a yes
    // or no. Writing the record again then shows that the text itself is stable.
    EXPECT_EQ(DifferingFields(original, back), std::vector<std::string>{});
    EXPECT_TRUE(back == original);
    EXPECT_EQ(WriteSaveText(back), text);
}

TEST(SaveTextRoundTrip, RandomNumbersReadBackExactly) {
    std::mt19937_64 random(20261230);
    for (int i = 0; i < 20000; ++i) {
        PlayerData data("Dovatin");
        // Random bits reach the whole range of doubles, including subnormals and both zeros, which
        // a uniform distribution would hardly touch. Infinities and NaNs are drawn again because
        // they are written as null and cannot come back.
        do data.Money = std::bit_cast<double>(random());
        while (!std::isfinite(data.Money));
        do data.Kaifa_Sudu = std::bit_cast<float>(static_cast<uint32_t>(random()));
        while (!std::isfinite(data.Kaifa_Sudu));
        PlayerData back;
        for (const char* field : {"Money", "Kaifa_Sudu"})
            ASSERT_TRUE(SetFieldFromText(back, field, FieldValueText(data, field, nullptr), nullptr)) << field;
        // Compares bits rather than values, since == would accept a zero that had lost its sign.
        ASSERT_EQ(std::bit_cast<uint64_t>(back.Money), std::bit_cast<uint64_t>(data.Money))
            << FieldValueText(data, "Money", nullptr);
        ASSERT_EQ(std::bit_cast<uint32_t>(back.Kaifa_Sudu), std::bit_cast<uint32_t>(data.Kaifa_Sudu))
            << FieldValueText(data, "Kaifa_Sudu", nullptr);
    }
}

// ---- Reading ----

// The new player's file with some members changed (`null` value: member removed).
std::string NewPlayerTextWith(const std::vector<std::pair<std::string, Json>>& changes) {
    Json j = Json::parse(WriteSaveText(PlayerData("Dovatin")));
    for (const auto& [key, value] : changes) {
        // Removal is asked for with a discarded value, which kRemove holds. A JSON null is an
        // ordinary value here and is written as null, which other tests rely on. Assigning to an
        // existing key keeps its place, and a new key goes to the end.
        if (value.is_discarded())
            j.erase(key);
        else
            j[key] = value;
    }
    return j.dump(2);
}

const Json kRemove = Json(Json::value_t::discarded);

TEST(SaveTextReading, MissingMembersKeepTheEmptyConstructorValues) {
    // Calling ReadOk without a list also checks that missing members give no warning. Money falls
    // back to 0.0, the value of PlayerData(), and not to the 100000.0 that a named new player
    // starts with.
    const PlayerData data = ReadOk(NewPlayerTextWith(
        {{"MaxTime", kRemove}, {"GameSudu", kRemove}, {"Name", kRemove}, {"Money", kRemove}, {"mInfoList", kRemove}}));
    EXPECT_EQ(data.MaxTime, 50);
    EXPECT_EQ(data.GameSudu, 2.0f);
    EXPECT_EQ(data.Name, std::nullopt);
    EXPECT_EQ(data.Money, 0.0);
    EXPECT_TRUE(data.mInfoList.empty());
    EXPECT_EQ(data.Level, 1);  // present in the file
}

TEST(SaveTextReading, UnknownMembersAreIgnored) {
    const PlayerData data = ReadOk(NewPlayerTextWith({{"NoSuchField", 5}, {"Extra", {{"a", 1}}}}));
    EXPECT_TRUE(data == PlayerData("Dovatin"));
}

TEST(SaveTextReading, EmptyObjectGivesTheEmptyRecord) { EXPECT_TRUE(ReadOk("{}") == PlayerData()); }

struct WrongType {
    const char* field;
    Json value;
};

TEST(SaveTextReading, WrongTypedMemberKeepsTheDefaultWithAWarning) {
    // Besides plain type errors this covers numbers that do not fit: 3000000000 is above the int32
    // limit of 2147483647, the uint64 maximum is beyond int64, and 1e300 is beyond a float. Null
    // is an error for mInfoList, though Name accepts it in NumbersOfOtherFormsAreAccepted.
    const WrongType cases[] = {
        {"Money", "lots"},
        {"Money", true},
        {"MaxTime", 5.5},
        {"MaxTime", 3000000000LL},
        {"MaxTime", -3000000000LL},
        {"MaxTime", "50"},
        {"Fans_Num", 1e30},
        {"Fans_Num", std::numeric_limits<uint64_t>::max()},
        {"GameSudu", "fast"},
        {"GameSudu", 1e300},
        {"jiqiao_bug", 0},
        {"Name", 5},
        {"Name", Json::array({"Dovatin"})},
        {"Inventory", Json::array()},
        {"Achievement", "none"},
        {"mInfoList", Json::object()},
        {"mInfoList", nullptr},
    };
    const PlayerData empty;
    for (const WrongType& c : cases) {
        std::vector<std::string> warnings;
        const PlayerData data = ReadOk(NewPlayerTextWith({{c.field, c.value}}), &warnings);
        // Exactly one warning is expected per bad member, and the check is fatal because the next
        // line uses warnings[0].
        ASSERT_EQ(warnings.size(), 1u) << c.field << " = " << c.value.dump();
        EXPECT_NE(warnings[0].find(c.field), std::string::npos) << warnings[0];
        EXPECT_EQ(FieldValueText(data, c.field, nullptr), FieldValueText(empty, c.field, nullptr)) << c.field;
        EXPECT_EQ(data.Level, 1) << "the rest of the file still loads";
        EXPECT_EQ(data.MainTypeInformation, PlayerData::IntMap(OrderedMap<int>{}));
    }
}

TEST(SaveTextReading, NumbersOfOtherFormsAreAccepted) {
    // An integer is accepted for a double or float field and null for a string, all without a
    // warning. 9000000000 does not fit 32 bits, so it also shows that Fans_Num is read at full
    // width.
    const PlayerData data = ReadOk(NewPlayerTextWith(
        {{"Money", 5}, {"GameSudu", 1}, {"Fans_Num", 9000000000LL}, {"MaxTime", -7}, {"Name", nullptr}}));
    EXPECT_EQ(data.Money, 5.0);
    EXPECT_EQ(data.GameSudu, 1.0f);
    EXPECT_EQ(data.Fans_Num, 9000000000LL);
    EXPECT_EQ(data.MaxTime, -7);
    EXPECT_EQ(data.Name, std::nullopt);
}

TEST(SaveTextReading, BadMapEntriesAreSkippedOneByOne) {
    std::vector<std::string> warnings;
    const PlayerData data = ReadOk(
        NewPlayerTextWith({{"Inventory", {{"a", 1}, {"b", "x"}, {"c", 2}}}, {"Achievement", {{"x", 1}, {"y", true}}}}),
        &warnings);
    // Copied into a vector so that the comparison covers the order as well as the contents: a and
    // c stay in file order after b is dropped.
    std::vector<std::pair<std::string, int>> inventory(data.Inventory->begin(), data.Inventory->end());
    EXPECT_EQ(inventory, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"c", 2}}));
    ASSERT_EQ(data.Achievement->size(), 1u);
    EXPECT_TRUE(data.Achievement->contains("y"));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Inventory[\"b\"]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("Achievement[\"x\"]"), std::string::npos) << warnings[1];
}

TEST(SaveTextReading, ArchiveEntriesKeepOrderAndDefaults) {
    std::vector<std::string> warnings;
    // The bare 5 is dropped as a whole, but an entry with one bad member is kept with that member
    // at its default. Warnings count positions in the file, so the bad GetFans is reported at
    // mInfoList[2] although its entry ends up at index 1 of the record.
    const Json list = Json::array(
        {Json{{"saveNum", 2}, {"GameName", "B"}}, 5, Json{{"GameName", "A"}, {"GetFans", "many"}, {"saveNum", 1}}});
    const PlayerData data = ReadOk(NewPlayerTextWith({{"mInfoList", list}}), &warnings);
    ASSERT_EQ(data.mInfoList.size(), 2u);
    EXPECT_EQ(data.mInfoList[0].saveNum, 2);
    EXPECT_EQ(data.mInfoList[0].GameName, "B");
    EXPECT_EQ(data.mInfoList[0].GetJiangXiang, std::nullopt);
    EXPECT_EQ(data.mInfoList[1].saveNum, 1);
    EXPECT_EQ(data.mInfoList[1].GetFans, 0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("mInfoList[1]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("mInfoList[2].GetFans"), std::string::npos) << warnings[1];
}

TEST(SaveTextReading, TextThatIsNotAnObjectIsRefused) {
    const std::string good = WriteSaveText(PlayerData("Dovatin"));
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // The good text ends in "}" and a newline, so cutting two characters removes just the closing
    // brace. "{} {}" shows that text following a complete object makes the file broken too.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"blank", " \n\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before the last brace", good.substr(0, good.size() - 2)},
        {"random bytes", noise},
        {"top-level array", "[1, 2, 3]"},
        {"top-level string", "\"Dovatin\""},
        {"top-level null", "null"},
        {"two objects", "{} {}"},
    };
    for (const auto& [what, text] : cases) {
        PlayerData data;
        const ReadReport report = ReadSaveText(text, data);
        EXPECT_FALSE(report.ok) << what;
        EXPECT_FALSE(report.error.empty()) << what;
    }
}

// The new player's save text with the value of `field` replaced by raw JSON text.
std::string NewPlayerTextWithRaw(const std::string& field, const std::string& raw) {
    // Splices raw text in without parsing it, so it can produce JSON that NewPlayerTextWith could
    // not, such as 1e400. A raw value may also carry a comma and a further member, which is how
    // the unknown-member cases add theirs.
    std::string text = WriteSaveText(PlayerData("Dovatin"));
    const std::string key = "\"" + field + "\": ";
    // The opening quote in the key keeps "Money" from matching the end of "HuoDeMoney". The old
    // value is taken to end at the next comma or newline, so the field must be present and its
    // new-player value must hold neither, as with 100000.0, [] or {}.
    const size_t at = text.find(key) + key.size();
    text.replace(at, text.find_first_of(",\n", at) - at, raw);
    return text;
}

// Nested(2) gives [[1]].
std::string Nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Whatever the JSON library refuses (numbers beyond a double, broken UTF-8, a stray byte) is an error of the
// file, never an exception out of the reader.
TEST(SaveTextReading, EveryErrorOfTheJsonLibraryIsABrokenFile) {
    const std::pair<const char*, std::string> cases[] = {
        {"money beyond a double", NewPlayerTextWithRaw("Money", "1e400")},
        {"negative beyond a double", NewPlayerTextWithRaw("GameSudu", "-1e400")},
        {"beyond a double in the archive", NewPlayerTextWithRaw("mInfoList", "[{\"GetMoney\": 1e400}]")},
        {"beyond a double in an unknown member", NewPlayerTextWithRaw("Name", "\"x\", \"Extra\": [1e999]")},
        {"broken UTF-8 in a string", NewPlayerTextWithRaw("Name", "\"\xff\xfe\"")},
        {"a lone surrogate escape", NewPlayerTextWithRaw("Name", "\"\\ud800\"")},
    };
    for (const auto& [what, text] : cases) {
        PlayerData data;
        ReadReport report;
        // The exception check wraps only the read, so an error thrown by the library is reported
        // against its case and the loop goes on.
        EXPECT_NO_THROW(report = ReadSaveText(text, data)) << what;
        EXPECT_FALSE(report.ok) << what;
        EXPECT_FALSE(report.error.empty()) << what;
    }
}

// A wrong-typed value nested very deeply (or very large) keeps its default with a short warning; nothing
// recurses as deep as the value.
TEST(SaveTextReading, DeeplyNestedOrHugeValuesGiveShortWarnings) {
    // 200000 levels would be likely to exhaust the stack if anything recursed once per level. The
    // 1 MiB strings, one of them a map key, check that a warning shortens what it quotes.
    const std::pair<const char*, std::string> cases[] = {
        {"Money", Nested(200000)},
        {"Inventory", "{\"a\": " + Nested(200000) + "}"},
        {"mInfoList", "[{\"GameName\": " + Nested(200000) + "}]"},
        {"Name", "[\"" + std::string(1 << 20, 'x') + "\"]"},
        {"Money", "\"" + std::string(1 << 20, 'x') + "\""},
        {"Inventory", "{\"" + std::string(1 << 20, 'k') + "\": \"v\"}"},
    };
    for (const auto& [field, raw] : cases) {
        std::vector<std::string> warnings;
        const PlayerData data = ReadOk(NewPlayerTextWithRaw(field, raw), &warnings);
        ASSERT_EQ(warnings.size(), 1u) << field;
        EXPECT_LT(warnings[0].size(), 300u) << warnings[0].substr(0, 300);
        EXPECT_NE(warnings[0].find(field), std::string::npos) << warnings[0].substr(0, 300);
        EXPECT_EQ(data.Level, 1) << "the rest of the file still loads";
    }
    std::vector<std::string> warnings;
    ReadOk(NewPlayerTextWithRaw("Name", "\"x\", \"Unknown\": " + Nested(200000)), &warnings);
    EXPECT_TRUE(warnings.empty()) << "an unknown member is ignored, however deep";
}

TEST(SaveTextReading, ManyBadValuesGiveABoundedListOfWarnings) {
    std::string inventory = "{";
    // Builds {"k0": "bad", "k1": "bad", ...}, where not one value is a number, so all 2000 entries
    // are skipped.
    for (int i = 0; i < 2000; ++i) inventory += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": \"bad\"";
    inventory += "}";
    std::vector<std::string> warnings;
    const PlayerData data = ReadOk(NewPlayerTextWithRaw("Inventory", inventory), &warnings);
    EXPECT_TRUE(data.Inventory->empty());
    // The bound leaves room for 100 warnings and a closing one that says there were more.
    ASSERT_LE(warnings.size(), 101u);
    EXPECT_NE(warnings.back().find("more"), std::string::npos) << warnings.back();
}

// ---- A long archive read on several threads ----

// The reading on three threads (whatever the archive's length) gives what the reading on one gives: the record, the
// warnings in their order, and the error of a broken file word for word.
TEST(SaveTextThreadedReading, GivesWhatOneThreadGives) {
    PlayerData filled = FilledRecord();
    for (int i = 0; i < 40; ++i)
        filled.mInfoList.push_back({i, "作品" + std::to_string(i), 7.5, "竞速", "滑雪", "", 12345.0 * i, "银牌", i});
    std::string entries = "[";
    // Entries 3, 10, 17 and so on are a bare 5 and the rest have a text saveNum, so all 150 are
    // faulty, in two different ways.
    for (int i = 0; i < 150; ++i)  // more warnings than are kept, in entries of every run
        entries += std::string(i ? ", " : "") + (i % 7 == 3 ? "5" : "{\"saveNum\": \"x" + std::to_string(i) + "\"}");
    entries += "]";
    std::string twice = WriteSaveText(PlayerData("Dovatin"));
    // Offset 2 is just after the opening "{\n", so this archive comes before the regular empty one
    // and the key appears twice. Which of them wins is not stated; both ways of reading must agree
    // on it.
    twice.insert(2, "  \"mInfoList\": [{\"saveNum\": 9}],\n");
    // The case with a NUL byte uses the s suffix, because a plain literal converted to a string
    // would be cut at the NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"a filled record", WriteSaveText(filled)},
        {"warnings before, inside and after the archive",
         NewPlayerTextWith({{"FirstStudy", "yes"},
                            {"mInfoList", Json::array({Json{{"GameName", 3}}, 7, Json{{"GetFans", "many"}}})},
                            {"LINSHI_GetFans", "few"}})},
        {"more warnings than are kept", NewPlayerTextWithRaw("mInfoList", entries)},
        {"an empty archive", NewPlayerTextWithRaw("mInfoList", "[]")},
        {"an archive that is no array", NewPlayerTextWithRaw("mInfoList", "{\"a\": 1}")},
        {"the archive twice", twice},
        {"no archive", NewPlayerTextWith({{"mInfoList", kRemove}})},
        {"an entry beyond a double", NewPlayerTextWithRaw("mInfoList", "[{\"saveNum\": 1}, {\"GetMoney\": 1e400}]")},
        {"an empty entry", NewPlayerTextWithRaw("mInfoList", "[{\"saveNum\": 1},, {\"saveNum\": 2}]")},
        {"a trailing comma", NewPlayerTextWithRaw("mInfoList", "[{\"saveNum\": 1},]")},
        {"two entries without a comma", NewPlayerTextWithRaw("mInfoList", "[{\"saveNum\": 1} {\"saveNum\": 2}]")},
        {"a NUL byte after an entry", NewPlayerTextWithRaw("mInfoList", "[44\0 x, {}]"s)},
        {"broken text after the archive", NewPlayerTextWithRaw("LINSHI_GetFans", "[")},
        {"entries nested deeper than the limit", NewPlayerTextWithRaw("mInfoList", "[" + Nested(100) + "]")},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        PlayerData one, three;
        const ReadReport alone = ReadSaveText(text, one, {.threads = 1});
        // With minBytes at 0 even these short texts are not held back from being split by their
        // size.
        const ReadReport split = ReadSaveText(text, three, {.threads = 3, .minBytes = 0});
        EXPECT_EQ(split.ok, alone.ok);
        EXPECT_EQ(split.error, alone.error);
        EXPECT_EQ(split.warnings, alone.warnings);
        // Compared for refused texts as well, so whatever a failed read leaves in the record must
        // also be the same for both.
        EXPECT_EQ(DifferingFields(three, one), std::vector<std::string>{});
    }
}

// ---- Single fields by name ----

struct SetCase {
    const char* field;
    // Text as typed by a caller, not necessarily JSON: a string field also takes it without
    // quotes.
    const char* input;
    bool ok;
    const char* printed;  // the field afterwards
};

TEST(FieldByName, SetTakesSaveFileValues) {
    // Bare Bob and quoted "Bob Lee" both set a string, while bare null clears it. Setting is
    // stricter than reading a file: one bad entry refuses the whole Inventory, where the file
    // reader would skip just that entry. A refused value leaves the field as it was, so Money
    // stays at the new player's 100000.0 and does not drop to 0.0. A field printed alone is
    // indented from the left margin, not from its depth in the file.
    const SetCase cases[] = {
        {"Money", "5", true, "5.0"},
        {"Money", "-0.25", true, "-0.25"},
        {"Kaifa_Sudu", "0.07", true, "0.07"},
        {"MaxTime", "12", true, "12"},
        {"Fans_Num", "9000000000", true, "9000000000"},
        {"GongSi", "true", true, "true"},
        {"Name", "Bob", true, "\"Bob\""},
        {"Name", "\"Bob Lee\"", true, "\"Bob Lee\""},
        {"Name", "小明", true, "\"小明\""},
        {"Name", "null", true, "null"},
        {"Inventory", "{\"a\": 2, \"b\": 1}", true, "{\n  \"a\": 2,\n  \"b\": 1\n}"},
        {"Inventory", "null", true, "null"},
        {"mInfoList", "[{\"saveNum\": 3}]", true,
         "[\n  {\n    \"saveNum\": 3,\n    \"GameName\": null,\n    \"GamePingFen\": 0.0,\n    \"MainType\": null,\n"
         "    \"SecondType\": null,\n    \"Icon\": null,\n    \"GetMoney\": 0.0,\n    \"GetJiangXiang\": null,\n"
         "    \"GetFans\": 0\n  }\n]"},
        {"Money", "abc", false, "100000.0"},
        {"Money", "", false, "100000.0"},
        {"MaxTime", "1.5", false, "50"},
        {"MaxTime", "99999999999", false, "50"},
        {"GongSi", "1", false, "false"},
        {"Inventory", "{\"a\": 2, \"b\": \"x\"}", false, "{}"},
        {"mInfoList", "[1]", false, "[]"},
    };
    for (const SetCase& c : cases) {
        PlayerData data("Dovatin");
        std::string error;
        EXPECT_EQ(SetFieldFromText(data, c.field, c.input, &error), c.ok) << c.field << " " << c.input;
        // The error text must be set on refusal and stay empty on success.
        EXPECT_EQ(error.empty(), c.ok) << c.field << " " << c.input << ": " << error;
        EXPECT_EQ(FieldValueText(data, c.field, nullptr), c.printed) << c.field << " " << c.input;
    }
}

TEST(FieldByName, DeeplyNestedOrOutOfRangeValuesAreRefusedWithAShortMessage) {
    for (const std::string& input : {Nested(200000), std::string("1e400"), "{\"a\": " + Nested(200000) + "}"}) {
        PlayerData data("Dovatin");
        std::string error;
        EXPECT_FALSE(SetFieldFromText(data, "Money", input, &error));
        // Inventory refuses the object input too, since the value under "a" is an array and not a
        // number. This second call is the one whose message the length check below sees.
        EXPECT_FALSE(SetFieldFromText(data, "Inventory", input, &error));
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        EXPECT_TRUE(data == PlayerData("Dovatin"));
    }
}

TEST(FieldByName, UnknownFieldIsReported) {
    PlayerData data("Dovatin");
    std::string error;
    EXPECT_FALSE(SetFieldFromText(data, "Mony", "5", &error));
    EXPECT_NE(error.find("Mony"), std::string::npos);
    // Starts as true so that the check below proves the call cleared it; an unknown name otherwise
    // gives just an empty text.
    bool found = true;
    EXPECT_EQ(FieldValueText(data, "Mony", &found), "");
    EXPECT_FALSE(found);
    EXPECT_TRUE(data == PlayerData("Dovatin"));
}

}  // namespace
