/*
 * Checks the player record through its field list: the names and their order, the start values of
 * both constructors, equality, the inventory test, and the insertion-ordered map. FieldNames
 * drives the loops, FieldValueText reads a field as save text and SetFieldFromText writes one, so
 * a field added to the list is covered by the equality test without a new line here.
 * PlayerData("Dovatin") stands for a new game and PlayerData() for the record before a save is
 * read into it.
 */
#include "game/core/player_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/save_format.h"

namespace {

// The count and the sampled positions pin the order: a field inserted, removed or moved shifts the
// indices behind it, so a deliberate change to the list has to update these numbers too.
TEST(PlayerDataFields, ListHasTheRecordsFieldsInOrder) {
    const std::vector<std::string> names = FieldNames();
    ASSERT_EQ(names.size(), 186u);
    EXPECT_EQ(names.front(), "jiqiao_bug");
    EXPECT_EQ(names[3], "Money");
    EXPECT_EQ(names[10], "GameSudu");
    EXPECT_EQ(names[108], "MaxTime");
    EXPECT_EQ(names[154], "Inventory");
    EXPECT_EQ(names[159], "mInfoList");
    EXPECT_EQ(names.back(), "AjiageDengji");
}

struct StartValue {
    const char* field;
    const char* newGame;  // as the save file writes it
    const char* empty;
};

// The values the two constructors give, including every field where they differ.
const StartValue kStartValues[] = {
    {"Name", "\"Dovatin\"", "null"},
    {"Money", "100000.0", "0.0"},
    {"DateTime_Ri", "1", "0"},
    {"Level", "1", "0"},
    {"NeedXP", "51", "0"},
    {"Inventory", "{}", "null"},
    {"Achievement", "{}", "null"},
    {"MainTypeInformation", "{}", "null"},
    {"mInfoList", "[]", "[]"},
    {"jiqiao_bug", "true", "true"},
    {"GameOver", "false", "false"},
    {"Gamesudu_level", "1", "1"},
    {"GameSudu", "2.0", "2.0"},
    {"Kaifa_Sudu", "1.0", "1.0"},
    {"pochanshengyutianshu", "60", "60"},
    {"DateTime", "0", "0"},
    {"shifouweishoucituiguang", "true", "true"},
    {"disibu", "true", "true"},
    {"Qinglvjingyan_Max", "100", "100"},
    {"Meiyuebaoyangfei", "500000", "500000"},
    {"GongSi_Level", "1", "1"},
    {"Gongsi_fensi_num", "5", "5"},
    {"GongSi_xiaoliang_num_nextleve", "15", "15"},
    {"banhaotime_max", "100", "100"},
    {"PlayerMeiShu", "1", "1"},
    {"playerYinYue", "1", "1"},
    {"GameReDu", "3.0", "3.0"},
    {"Redukaiguan", "true", "true"},
    {"GameZengjiaXiaoLiang", "1.0", "1.0"},
    {"MaxTime", "50", "50"},
    {"PlayerTiLi_Current", "100", "100"},
    {"Jingsu_Max", "100", "100"},
    {"StudyJingyantiao_Max", "100", "100"},
    {"LINSHI_Jiangxiang", "\"银牌\"", "\"银牌\""},
    {"LINSHI_GetFans", "0", "0"},
    {"Meishu_NeedMoney", "10000.0", "10000.0"},
    {"JingSu_NeedMoney", "10000.0", "10000.0"},
    {"AjiageDengji", "0.0", "0.0"},
};

TEST(PlayerDataConstructors, GiveTheirStartValues) {
    const PlayerData fresh("Dovatin");
    const PlayerData loaded;
    for (const StartValue& v : kStartValues) {
        // Starts false for each row, so a misspelt field name in the table fails here instead of
        // passing on the result of the row before.
        bool found = false;
        EXPECT_EQ(FieldValueText(fresh, v.field, &found), v.newGame) << v.field;
        EXPECT_TRUE(found) << v.field;
        EXPECT_EQ(FieldValueText(loaded, v.field, &found), v.empty) << v.field;
    }
}

// Compares the whole set in both directions: a ninth field that differs fails, and so does one of
// the eight listed that no longer does. Fields missing from the table above are covered here as
// well.
TEST(PlayerDataConstructors, DifferOnlyInTheLoaderExceptions) {
    const PlayerData fresh("Dovatin");
    const PlayerData loaded;
    std::set<std::string> differing;
    for (const std::string& name : FieldNames())
        if (FieldValueText(fresh, name, nullptr) != FieldValueText(loaded, name, nullptr)) differing.insert(name);
    const std::set<std::string> expected = {"Name",   "Money",     "DateTime_Ri", "Level",
                                            "NeedXP", "Inventory", "Achievement", "MainTypeInformation"};
    EXPECT_EQ(differing, expected);
}

TEST(PlayerDataEquality, ComparesEveryField) {
    const PlayerData base("Dovatin");
    for (const std::string& name : FieldNames()) {
        PlayerData changed = base;
        // A value of the right type for every kind of field, different from the new-game one.
        std::string error;
        bool set = false;
        // Candidates are tried in turn until one is accepted and makes the record unequal to base.
        // Both booleans are needed because some flags start true and others false: for
        // Redukaiguan, which starts true, "true" would change nothing. If equality skipped a
        // field, no candidate would count and set would stay false.
        for (const char* value :
             {"7", "0.25", "false", "true", "\"x\"", "{\"k\": 1}", "{\"k\": true}", "[{\"saveNum\": 1}]"}) {
            if (SetFieldFromText(changed, name, value, &error) && !(changed == base)) {
                set = true;
                break;
            }
        }
        EXPECT_TRUE(set) << name << " could not be changed or is not compared";
    }
}

// The key must be present even when nothing is asked for: amount 0 fails for Item_Never but passes
// for Item_Empty, which is stored with 0. The bound is inclusive, so 3 coffees cover 3 but not 4.
TEST(PlayerDataInventory, IsEnoughNeedsTheKeyAndTheCount) {
    PlayerData data("Dovatin");
    (*data.Inventory)["Item_Coffee"] = 3;
    (*data.Inventory)["Item_Empty"] = 0;
    struct Case {
        const char* key;
        int amount;
        bool enough;
    };
    const Case cases[] = {
        {"Item_Never", 0, false}, {"Item_Never", 1, false}, {"Item_Coffee", 3, true}, {"Item_Coffee", 4, false},
        {"Item_Coffee", 0, true}, {"Item_Empty", 0, true},  {"Item_Empty", 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(data.IsEnough(c.key, c.amount), c.enough) << c.key << " " << c.amount;

    // The default constructor leaves Inventory null, and the answer is then false even for amount
    // 0, without the map being read.
    const PlayerData noInventory;
    EXPECT_FALSE(noInventory.IsEnough("Item_Coffee", 0));
}

TEST(OrderedMapTest, KeepsInsertionOrder) {
    OrderedMap<int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    map["alpha"] = 20;  // an existing key keeps its place
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.size(), 3u);
    // find returns a pointer that is null for a missing key, so this has to stop the test before
    // the next line dereferences it.
    ASSERT_NE(map.find("alpha"), nullptr);
    EXPECT_EQ(*map.find("alpha"), 20);
    EXPECT_EQ(map.find("beta"), nullptr);
    EXPECT_FALSE(map.contains("beta"));
    EXPECT_EQ(map.size(), 3u);  // looking up does not insert
}

// Both maps hold a=true and b=false and differ only in which key went in first, which is enough to
// make them unequal; a copy keeps the order and stays equal.
TEST(OrderedMapTest, EqualityDependsOnOrder) {
    OrderedMap<bool> ab, ba;
    ab["a"] = true;
    ab["b"] = false;
    ba["b"] = false;
    ba["a"] = true;
    EXPECT_FALSE(ab == ba);
    OrderedMap<bool> ab2 = ab;
    EXPECT_TRUE(ab == ab2);
}

}  // namespace
