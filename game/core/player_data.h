// The one record of a player's whole game state. It is also the save file: every field is written,
// in declaration order, as one JSON object (see save_format.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using NullableString = std::optional<std::string>;

// A string-keyed map that iterates in insertion order, as the save file keeps its members.
// Maps in the record hold a handful of keys, so a linear search is the fastest lookup.
template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    bool contains(const std::string& key) const { return find(key) != nullptr; }

    const V* find(const std::string& key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* find(const std::string& key) { return const_cast<V*>(static_cast<const OrderedMap&>(*this).find(key)); }

    // Inserts a value-initialised entry at the end when the key is new.
    V& operator[](const std::string& key) {
        if (V* found = find(key)) return *found;
        return entries_.emplace_back(key, V{}).second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

// One archived title: X(type, name).
#define PLAYER_DATA_INFO_FIELDS(X)   \
    X(int, saveNum)                  \
    X(NullableString, GameName)      \
    X(double, GamePingFen)           \
    X(NullableString, MainType)      \
    X(NullableString, SecondType)    \
    X(NullableString, Icon)          \
    X(double, GetMoney)              \
    X(NullableString, GetJiangXiang) \
    X(int64_t, GetFans)

// Every field of the record, in save-file order: X(type, name, new-game value, empty-constructor value).
// The new-game value of Name is the new-player constructor's parameter `playerName`.
// A field's name is its key in the save file, so names stay as players' saves have them. The comments in the list
// say what each field belongs to; docs/GLOSSARY.md translates the pinyin of the names.
#define PLAYER_DATA_FIELDS(X)                                                      \
    /* Repairs and the end of the game. */                                         \
    /* jiqiao_bug: an old save's technique points of the action genre still */     \
    /* need their repair (GlobalController::xiufuBug). GameOver: the bankruptcy */ \
    /* countdown ran out and the end prompt is up; nothing is saved while it */    \
    /* holds (a rescue video clears it). */                                        \
    X(bool, jiqiao_bug, true, true)                                                \
    X(bool, GameOver, false, false)                                                \
    /* The player and the money. Money_Num: the cash after the latest sales */     \
    /* payment (the works panel shows it). */                                      \
    X(NullableString, Name, playerName, std::nullopt)                              \
    X(double, Money, 100000.0, 0.0)                                                \
    X(double, Money_Num, 0.0, 0.0)                                                 \
    /* Titles made (zuopinNum, for founding the company) and awards won */         \
    /* (huojiangcishu, shown in the works panel). */                               \
    X(int, zuopinNum, 0, 0)                                                        \
    X(int, huojiangcishu, 0, 0)                                                    \
    /* The clock's speed: the highest level unlocked by videos (1..4), whether */  \
    /* all are unlocked for good, the level in use, and the scaled seconds of */   \
    /* one clock hour (GameSudu, from the level in use) and of one development */  \
    /* step (Kaifa_Sudu, from the level unlocked). */                              \
    X(int, Gamesudu_level, 1, 1)                                                   \
    X(bool, YongJiuJieSuo_SuDu, false, false)                                      \
    X(int, Gamesudu_level_Show, 1, 1)                                              \
    X(float, GameSudu, 2.0f, 2.0f)                                                 \
    X(float, Kaifa_Sudu, 1.0f, 1.0f)                                               \
    /* Days left of the bankruptcy countdown while the money is below 0. */        \
    X(int, pochanshengyutianshu, 60, 60)                                           \
    /* The promotion panel: whether the chosen channel can be paid, its price. */  \
    X(bool, Money_YesNo, false, false)                                             \
    X(double, MoneyShow_Now, 0.0, 0.0)                                             \
    /* The calendar: DateTime is the day of the month (1..30), DateTime_Ri */      \
    /* the hour (1..24), DateTime_yue the month, DateTime_Nian the year. */        \
    X(int, DateTime, 0, 0)                                                         \
    X(int, DateTime_Ri, 1, 0)                                                      \
    X(int, DateTime_yue, 0, 0)                                                     \
    X(int, DateTime_Nian, 0, 0)                                                    \
    /* The developer's level and experience (progress/player_gains). */            \
    X(int, Level, 1, 0)                                                            \
    X(int, CurrentXP, 0, 0)                                                        \
    X(int, NeedXP, 51, 0)                                                          \
    /* The set-up page: the order of the genre and theme buttons chosen. */        \
    X(int, MainTypes, 0, 0)                                                        \
    X(int, SecondTypes, 0, 0)                                                      \
    /* The player's fans. */                                                       \
    X(int64_t, Fans_Num, 0, 0)                                                     \
    /* The title in hand: its price, its revenue so far (HuoDeMoney), a */         \
    /* name no longer used, the days left of its promotion and whether its */      \
    /* first promotion is still to come. */                                        \
    X(int, LinShiShouJia, 0, 0)                                                    \
    X(double, HuoDeMoney, 0.0, 0.0)                                                \
    X(NullableString, ZuoPinName, std::nullopt, std::nullopt)                      \
    X(int, TuiGuangShengYuDay, 0, 0)                                               \
    X(bool, shifouweishoucituiguang, true, true)                                   \
    /* The shop: the number of the article chosen (shop_articles). */              \
    X(int, dangqianxuanzhongwupin, 0, 0)                                           \
    /* The tutorial's four steps: true while the step is still to show. */         \
    X(bool, diyibu, true, true)                                                    \
    X(bool, dierbu, true, true)                                                    \
    X(bool, disanbu, true, true)                                                   \
    X(bool, disibu, true, true)                                                    \
    /* The partner: whether there is one, the name and kind (0 girlfriend, */      \
    /* 1 boyfriend, -1 none), the level, experience and its cap, the upkeep */     \
    /* charged each month. */                                                      \
    X(bool, Qinglv, false, false)                                                  \
    X(NullableString, QingLvName, std::nullopt, std::nullopt)                      \
    X(int, QingLvNum, 0, 0)                                                        \
    X(int, QinglvLevel, 0, 0)                                                      \
    X(int, QingLvjingyan_current, 0, 0)                                            \
    X(int, Qinglvjingyan_Max, 100, 100)                                            \
    X(int, Meiyuebaoyangfei, 500000, 500000)                                       \
    /* The company: whether it is founded, its name and level, the fee */          \
    /* charged each month, the experience the title in hand gave it, its */        \
    /* experience and the experience a level needs, and its bonuses in percent */  \
    /* to fans and sales, now and at the next level. */                            \
    X(bool, GongSi, false, false)                                                  \
    X(NullableString, GongSiName, std::nullopt, std::nullopt)                      \
    X(int, GongSi_Level, 1, 1)                                                     \
    X(int, GongSi_Guanlifei, 0, 0)                                                 \
    X(int, Gongsi_dangqian_zengjiaxp, 0, 0)                                        \
    X(int, GongSi_CurrentXP, 0, 0)                                                 \
    X(int, GongSi_NeedXP, 100, 100)                                                \
    X(int, Gongsi_fensi_num, 5, 5)                                                 \
    X(int, GongSi_fensi_num_nextleve, 10, 10)                                      \
    X(int, Gongsi_xiaoliang_num, 10, 10)                                           \
    X(int, GongSi_xiaoliang_num_nextleve, 15, 15)                                  \
    /* Furniture owned: laptop, desktop computer (YesNo2: bought as article */     \
    /* 10, the shop's second card of it), television, alarm clock (stamina up */   \
    /* to 300), potted plant (stamina overnight). */                               \
    X(bool, bijibendiannao_YesNo, false, false)                                    \
    X(bool, xianshiqidiannao_YesNo, false, false)                                  \
    X(bool, xianshiqidiannao_YesNo2, false, false)                                 \
    X(bool, dianshiji_YesNo, false, false)                                         \
    X(bool, naozhong_YesNo, false, false)                                          \
    X(bool, penzai_YesNo, false, false)                                            \
    /* The publication permit: whether one is held, the kind applied for */        \
    /* (1 ordinary, 2 backed by a video), whether an application is pending, */    \
    /* the permits held, the days counted and the bar's length in days. */         \
    X(bool, BanHao, false, false)                                                  \
    X(int, putongbanhaoORguagngaobanhao, 0, 0)                                     \
    X(bool, BanHao_shenqing_yesno, false, false)                                   \
    X(int, banhaoNum, 0, 0)                                                        \
    X(int, banhaotime_current, 0, 0)                                               \
    X(int, banhaotime_max, 100, 100)                                               \
    /* The sales of the title on sale, worked out at each sales step */            \
    /* (sales/sales_steps.cpp): num the fans won per copy; MaiChuNum the first */  \
    /* day's copies and MaiChuNum_FenShu its revenue; ShouFaMoney and */           \
    /* MeiTianMaiChu_FenShu no longer used; HouXu* the copies of the latest */     \
    /* step, of the steps after the first day, and of all days; AYouXiPingFen */   \
    /* the title's rating; Fans the fans this title won; a the heat lost per */    \
    /* step; b the fans of the latest step. */                                     \
    X(double, num, 0.0, 0.0)                                                       \
    X(double, MaiChuNum, 0.0, 0.0)                                                 \
    X(double, MaiChuNum_FenShu, 0.0, 0.0)                                          \
    X(bool, ShouFaMoney, false, false)                                             \
    X(double, MeiTianMaiChu_FenShu, 0.0, 0.0)                                      \
    X(double, HouXuMaiChuNum, 0.0, 0.0)                                            \
    X(double, HouXuZongMaiChuNum, 0.0, 0.0)                                        \
    X(double, HouXuZongMaiChujiaNum, 0.0, 0.0)                                     \
    X(double, AYouXiPingFen, 0.0, 0.0)                                             \
    X(double, Fans, 0.0, 0.0)                                                      \
    X(double, a, 0.0, 0.0)                                                         \
    X(double, b, 0.0, 0.0)                                                         \
    /* The promotion channel chosen: 1 ads, 2 streamer, 3 worldwide, */            \
    /* 4 self-media. */                                                            \
    X(int, numnum, 0, 0)                                                           \
    /* The platform chosen and the share of the revenue it takes. */               \
    X(int, PingTaiNum, 0, 0)                                                       \
    X(double, PingTaiFeiYong, 0.0, 0.0)                                            \
    /* The set-up page: the genre chosen (0..4) and its picture, and the */        \
    /* grade (0..4) and verdict of the genre, theme and allocation's match. */     \
    X(int, Dangqianxuanzhongdezhuyaoleixing, 0, 0)                                 \
    X(NullableString, DangqianxuanzhongMainType_Image, std::nullopt, std::nullopt) \
    X(int, Dapei_Num, 0, 0)                                                        \
    X(NullableString, Dapei_Text, std::nullopt, std::nullopt)                      \
    /* The study window: the number of the genre cell chosen. */                   \
    X(int, Study_Level_linggan_num, 0, 0)                                          \
    /* The abilities: art, story, technique, music. */                             \
    X(int, PlayerMeiShu, 1, 1)                                                     \
    X(int, PlayerJuQing, 1, 1)                                                     \
    X(int, PlayerJiQiao, 1, 1)                                                     \
    X(int, playerYinYue, 1, 1)                                                     \
    /* The title in hand's rating parts from the four abilities. */                \
    X(double, MeishuPingfen, 0.0, 0.0)                                             \
    X(double, JuqingPingfen, 0.0, 0.0)                                             \
    X(double, JiqiaoPingfen, 0.0, 0.0)                                             \
    X(double, YinyuePingfen, 0.0, 0.0)                                             \
    /* The set-up page's allocation of the four abilities. */                      \
    X(int, Meishu_dapei, 0, 0)                                                     \
    X(int, Juqing_dapei, 0, 0)                                                     \
    X(int, Jiqiao_dapei, 0, 0)                                                     \
    X(int, Yinyue_dapei, 0, 0)                                                     \
    /* The sale: technique's sales multiplier, a crowd no longer used, the */      \
    /* sales days left and in all, the heat, whether the heat's fall per step */   \
    /* is still to work out, and the promotion's sales multiplier. */              \
    X(double, Jiqiao_shoumai_num, 0.0, 0.0)                                        \
    X(float, GouMaiRenQun, 0.0f, 0.0f)                                             \
    X(int, GameShouMaiChiXuTianShu, 0, 0)                                          \
    X(int, Gameshouwmaichuxutianshu_Max, 0, 0)                                     \
    X(double, GameReDu, 3.0, 3.0)                                                  \
    X(bool, Redukaiguan, true, true)                                               \
    X(double, GameZengjiaXiaoLiang, 1.0, 1.0)                                      \
    /* The study window's genre chosen (its key); the title's rating part from */  \
    /* the genre's mastery, and its whole rating. */                               \
    X(NullableString, MainTypeLevelName, std::nullopt, std::nullopt)               \
    X(double, MainTypeLevelNow, 0.0, 0.0)                                          \
    X(double, DangQianZuoPinPingFen, 0.0, 0.0)                                     \
    /* The development run: steps done and steps needed. */                        \
    X(int, CurrentTime, 0, 0)                                                      \
    X(int, MaxTime, 50, 50)                                                        \
    /* Stamina and its cap. */                                                     \
    X(int, PlayerTiLi_Current, 100, 100)                                           \
    X(int, PlayerTiLi_Max, 100, 100)                                               \
    /* Genre study: experience and experience per level of role-playing, */        \
    /* shooting, action, casual and racing. */                                     \
    X(int, Juesebanyan_Current, 0, 0)                                              \
    X(int, Juesebanyan_Max, 100, 100)                                              \
    X(int, Shejimaoxian_Current, 0, 0)                                             \
    X(int, Shejimaoxian_Max, 100, 100)                                             \
    X(int, Dongzuojiqiao_Current, 0, 0)                                            \
    X(int, Dongzuojiqiao_Max, 100, 100)                                            \
    X(int, Xiuxian_Current, 0, 0)                                                  \
    X(int, Xiuxian_Max, 100, 100)                                                  \
    X(int, Jingsu_Current, 0, 0)                                                   \
    X(int, Jingsu_Max, 100, 100)                                                   \
    /* No longer used. */                                                          \
    X(int, StudyJingyantiao_Current, 0, 0)                                         \
    X(int, StudyJingyantiao_Max, 100, 100)                                         \
    /* Ability study: experience and experience per level of art, story, */        \
    /* technique and music. */                                                     \
    X(int, Meishu_Current, 0, 0)                                                   \
    X(int, Meishu_Max, 100, 100)                                                   \
    X(int, Juqing_Current, 0, 0)                                                   \
    X(int, Juqing_Max, 100, 100)                                                   \
    X(int, Jiqiao_Current, 0, 0)                                                   \
    X(int, Jiqiao_Max, 100, 100)                                                   \
    X(int, Yinyue_Current, 0, 0)                                                   \
    X(int, Yinyue_Max, 100, 100)                                                   \
    /* The allocation last made in each genre (role-playing, shooting, */          \
    /* action, casual, racing), one field per ability. */                          \
    X(int, Juesebanyan_meishu_fenshu, 0, 0)                                        \
    X(int, Juesebanyan_juqing_fenshu, 0, 0)                                        \
    X(int, Juesebanyan_yinyue_fenshu, 0, 0)                                        \
    X(int, Juesebanyan_jiqiao_fenshu, 0, 0)                                        \
    X(int, Sheji_meishu_fenshu, 0, 0)                                              \
    X(int, Sheji_juqing_fenshu, 0, 0)                                              \
    X(int, Sheji_yinyue_fenshu, 0, 0)                                              \
    X(int, Sheji_jiqiao_fenshu, 0, 0)                                              \
    X(int, Dongzuo_meishu_fenshu, 0, 0)                                            \
    X(int, Dongzuo_juqing_fenshu, 0, 0)                                            \
    X(int, Dongzuo_yinyue_fenshu, 0, 0)                                            \
    X(int, Dongzuo_jiqiao_fenshu, 0, 0)                                            \
    X(int, Xiuxian_meishu_fenshu, 0, 0)                                            \
    X(int, Xiuxian_juqing_fenshu, 0, 0)                                            \
    X(int, Xiuxian_yinyue_fenshu, 0, 0)                                            \
    X(int, Xiuxian_jiqiao_fenshu, 0, 0)                                            \
    X(int, Jingsu_meishu_fenshu, 0, 0)                                             \
    X(int, Jingsu_juqing_fenshu, 0, 0)                                             \
    X(int, Jingsu_yinyue_fenshu, 0, 0)                                             \
    X(int, Jingsu_jiqiao_fenshu, 0, 0)                                             \
    /* The title in hand's state: a development run is under way, its bar */       \
    /* has filled, the title is on sale. */                                        \
    X(bool, DevelopingGames, false, false)                                         \
    X(bool, Yanfajindutiaoshifouwancheng, false, false)                            \
    X(bool, ShiFouZhengZaiFaShou, false, false)                                    \
    /* Items held (key -> count), goals reached (key -> done), genre mastery */    \
    /* levels (key -> level). */                                                   \
    X(IntMap, Inventory, OrderedMap<int>{}, std::nullopt)                          \
    X(BoolMap, Achievement, OrderedMap<bool>{}, std::nullopt)                      \
    X(IntMap, MainTypeInformation, OrderedMap<int>{}, std::nullopt)                \
    /* The archive number of the last title archived; whether the record */        \
    /* has been played before (its first genres are entered). */                   \
    X(int, GamesaveNum, 0, 0)                                                      \
    X(bool, FirstStudy, false, false)                                              \
    /* The archive of finished titles, and the title in hand's entry before */     \
    /* it is archived (LINSHI_*; LINSHI_saveNum is no longer used). */             \
    X(InfoList, mInfoList, InfoList{}, InfoList{})                                 \
    X(int, LINSHI_saveNum, 0, 0)                                                   \
    X(NullableString, LINSHI_GameName, std::nullopt, std::nullopt)                 \
    X(double, LINSHI_GamePingFen, 0.0, 0.0)                                        \
    X(NullableString, LINSHI_MainType, std::nullopt, std::nullopt)                 \
    X(NullableString, LINSHI_SecondType, std::nullopt, std::nullopt)               \
    X(NullableString, LINSHI_Jiangxiang, "银牌", "银牌")                           \
    X(NullableString, LINSHI_PingTai, std::nullopt, std::nullopt)                  \
    X(NullableString, LINSHI_icon, std::nullopt, std::nullopt)                     \
    X(double, LINSHI_GetMoney, 0.0, 0.0)                                           \
    X(int64_t, LINSHI_GetFans, 0, 0)                                               \
    /* Statistics: in-game hours played (TotalCost and TotalGain are no */         \
    /* longer used); whether a level goal has been reached. */                     \
    X(int, TotalTime, 0, 0)                                                        \
    X(int, TotalCost, 0, 0)                                                        \
    X(int, TotalGain, 0, 0)                                                        \
    X(bool, ChengjiuYesorNo, false, false)                                         \
    /* The chosen platform's players, a factor of the first day's sales. */        \
    X(int, APlayerNum, 0, 0)                                                       \
    /* Study prices: the next level of each ability and of each genre. */          \
    X(double, Meishu_NeedMoney, 10000.0, 10000.0)                                  \
    X(double, JuQing_NeedMoney, 10000.0, 10000.0)                                  \
    X(double, JiQiao_NeedMoney, 10000.0, 10000.0)                                  \
    X(double, YinYue_NeedMoney, 10000.0, 10000.0)                                  \
    X(double, Juesebanyan_NeedMoney, 10000.0, 10000.0)                             \
    X(double, Shejimaoxian_NeedMoney, 10000.0, 10000.0)                            \
    X(double, Dongzuosheji_NeedMoney, 10000.0, 10000.0)                            \
    X(double, Xiuxian_NeedMoney, 10000.0, 10000.0)                                 \
    X(double, JingSu_NeedMoney, 10000.0, 10000.0)                                  \
    /* Half the chosen genre's mastery level (read nowhere now), and the */        \
    /* sales factor of the title's price for its rating. */                        \
    X(double, AMainTypeShowMai, 0.0, 0.0)                                          \
    X(double, AjiageDengji, 0.0, 0.0)

struct PlayerData {
    struct Info {
#define PLAYER_DATA_DECLARE_INFO(type, name) type name{};
        PLAYER_DATA_INFO_FIELDS(PLAYER_DATA_DECLARE_INFO)
#undef PLAYER_DATA_DECLARE_INFO

        template <class Visitor>
        void ForEachField(Visitor&& v) {
#define PLAYER_DATA_VISIT_INFO(type, name) v(#name, name);
            PLAYER_DATA_INFO_FIELDS(PLAYER_DATA_VISIT_INFO)
        }
        template <class Visitor>
        void ForEachField(Visitor&& v) const {
            PLAYER_DATA_INFO_FIELDS(PLAYER_DATA_VISIT_INFO)
#undef PLAYER_DATA_VISIT_INFO
        }

        bool operator==(const Info&) const = default;
    };

    using IntMap = std::optional<OrderedMap<int>>;
    using BoolMap = std::optional<OrderedMap<bool>>;
    using InfoList = std::vector<Info>;

    // The members start at the empty constructor's values; the new-player constructor overwrites them.
#define PLAYER_DATA_DECLARE(type, name, fresh, loaded) type name = loaded;
    PLAYER_DATA_FIELDS(PLAYER_DATA_DECLARE)
#undef PLAYER_DATA_DECLARE

    // Used when a save file is read: fields missing from the file keep these values.
    PlayerData();
    // A new player's record.
    explicit PlayerData(const std::string& playerName);

    // Calls v(const char* name, T& field) for every field in declaration order.
    template <class Visitor>
    void ForEachField(Visitor&& v) {
#define PLAYER_DATA_VISIT(type, name, fresh, loaded) v(#name, name);
        PLAYER_DATA_FIELDS(PLAYER_DATA_VISIT)
    }
    template <class Visitor>
    void ForEachField(Visitor&& v) const {
        PLAYER_DATA_FIELDS(PLAYER_DATA_VISIT)
#undef PLAYER_DATA_VISIT
    }

    bool operator==(const PlayerData&) const = default;

    void ShowDateTime(int amount);
    void CurrentTimeFunction(int amount);
    // True when Inventory holds Index with a count of at least Amount; a key never added gives false.
    bool IsEnough(const std::string& Index, int Amount) const;
    int GetItemAmount(const std::string& Index) const;  // 0 for a key never added
    void MainTypeC(int amount);
    void SecondTypeC(int amount);
    // The chosen genre's part of the rating: its mastery level times 1.5 (times 0.5 for the second) when the
    // key is known; an unknown key changes nothing.
    void MainTypePingFenQuZhi(const std::string& amount);
    void AMainTypeShowMaiFenShu(const std::string& amount);
};

// The archive number the title made or sold now will have: the one after the last archived (the last int at most).
int OnSaleNumber(const PlayerData& d);
