/*
 * Checks how JSON tables become typed records and how those are found again by id or by key. Each
 * test passes a text to Parse for one record type and reads the result back through static
 * lookups, so there is no store object to create. The first row is a header and no record: the
 * columns it names decide which indexes the table gets. The store lasts from one Parse to the next
 * and merges what it is given, so tests of the same record type share records.
 */
#include "kelvaro/statics/DataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/LogCapture.h"

namespace {

using Kelvaro::Statics::BulletInfo;
using Kelvaro::Statics::DataBase;
using Kelvaro::Statics::StageInfo;
using Kelvaro::Statics::SummonInfo;
using Kelvaro::Statics::UnitInfo;
using TestSupport::LogCapture;
using TYPE_BY = DataBase::TYPE_BY;

// T is deduced from the vector's pointers and must have a Name member. The order is kept, so
// callers can compare the order of an index and not just its content.
template <typename T>
std::vector<std::string> Names(const std::vector<const T*>& records) {
    std::vector<std::string> names;
    for (const T* record : records)
        names.push_back(record->Name);
    return names;
}

TEST(DataBaseTest, AKeyOnlyTableIsReachableByKeyOnly) {
    DataBase::Parse<UnitInfo>(R"([{"key": "", "AtkRange": ""},
                                  {"id": 5, "key": "Player", "AtkRange": 2.5},
                                  {"id": 6, "key": "E_Melee", "AtkRange": 1}])");
    // The header names key but not id, so ids 5 and 6 build no index. GetCount counts the id index
    // and gives 0 although two records exist.
    EXPECT_EQ(DataBase::Get<UnitInfo>(5), nullptr);
    EXPECT_EQ(DataBase::GetCount<UnitInfo>(), 0);
    EXPECT_TRUE(DataBase::GetIds<UnitInfo>().empty());
    EXPECT_TRUE(DataBase::GetValues<UnitInfo>(TYPE_BY::ID).empty());
    ASSERT_NE(DataBase::Get<UnitInfo>("Player"), nullptr);
    EXPECT_EQ(DataBase::Get<UnitInfo>("Player")->AtkRange, 2.5f);
    EXPECT_EQ(DataBase::Get<UnitInfo>("Player")->id, 5);  // the field is filled even without the index
    EXPECT_EQ(DataBase::GetKeys<UnitInfo>(), (std::vector<std::string>{"Player", "E_Melee"}));
    EXPECT_EQ(DataBase::GetValues<UnitInfo>(TYPE_BY::KEY).size(), 2u);
}

TEST(DataBaseTest, DuplicatesReplaceInPlaceAndEarlierRecordsKeepTheirOtherIndex) {
    DataBase::Parse<SummonInfo>(R"([{"id": 0, "key": ""},
                                    {"id": 1, "key": "A_N_IceMage", "Name": "first"},
                                    {"id": 2, "key": "A_N_Death", "Name": "second"},
                                    {"id": 1, "key": "A_N_Icicle", "Name": "third"},
                                    {"id": 0, "key": "A_S_Death", "Name": "keyed only"},
                                    {"id": -4, "key": "", "Name": "unreachable"}])");
    // Two rows have id 1: "third" takes the slot of "first" in the id index, so the order stays 1,
    // 2, while A_N_IceMage still leads to "first". The row with id 0 is reachable by key only, the
    // one with id -4 and an empty key not at all.
    EXPECT_EQ(DataBase::Get<SummonInfo>(1)->Name, "third");
    EXPECT_EQ(DataBase::GetIds<SummonInfo>(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Names(DataBase::GetValues<SummonInfo>(TYPE_BY::ID)),
              (std::vector<std::string>{"third", "second"}));
    EXPECT_EQ(DataBase::Get<SummonInfo>("A_N_IceMage")->Name, "first");
    EXPECT_EQ(Names(DataBase::GetValuesToList<SummonInfo>(TYPE_BY::KEY)),
              (std::vector<std::string>{"first", "second", "third", "keyed only"}));
    EXPECT_EQ(DataBase::Get<SummonInfo>(0), nullptr);
    EXPECT_EQ(DataBase::Get<SummonInfo>(-4), nullptr);
    EXPECT_EQ(DataBase::Get<SummonInfo>(""), nullptr);
    EXPECT_EQ(DataBase::GetCount<SummonInfo>(), 2);

    // A second parse merges: same ids and keys in place, new ones appended.
    DataBase::Parse<SummonInfo>(R"([{"id": 0, "key": ""},
                                    {"id": 2, "key": "A_N_Death", "Name": "second again"},
                                    {"id": 9, "key": "A_M_Death", "Name": "new"}])");
    EXPECT_EQ(Names(DataBase::GetValues<SummonInfo>(TYPE_BY::ID)),
              (std::vector<std::string>{"third", "second again", "new"}));
    EXPECT_EQ(Names(DataBase::GetValues<SummonInfo>(TYPE_BY::KEY)),
              (std::vector<std::string>{"first", "second again", "third", "keyed only", "new"}));
}

TEST(DataBaseTest, EmptyOrDamagedTablesLogWhyAndKeepWhatTheStoreHad) {
    LogCapture log;
    DataBase::Parse<StageInfo>(R"([{"id": 0}, {"id": 1, "Stage": 1, "EnemyHp": "10"}])");
    // The message says in Korean that StageInfo is empty. It is expected for a header without rows
    // and for an array without a header.
    const std::string empty = "Static - StageInfo이 비어있습니다.";
    const std::string damaged = "Static - StageInfo cannot be read: ";
    struct Case {
        std::string text;
        std::string error;
    };
    // Byte positions count from 0. For a text that ends too early the position is its length, 34;
    // for a bad token it is where the token starts, as with the t of tru at 31. In the last case
    // the brackets start at byte 31, two levels deep already, so 30 more fit and the one at byte
    // 61 is level 33.
    const Case cases[] = {
        {R"([{"id": 0, "Stage": 0}])", empty},
        {"[]", empty},
        {"{}", damaged + "the JSON value is of another kind at byte 0"},
        {"", damaged + "the text holds no JSON value at byte 0"},
        {" ?not json", damaged + "the text is no JSON at byte 1"},
        {R"([{"id": 0}, {"id": 2, "Stage": 2},)",
         damaged + "the text ends inside an array, object or string at byte 34"},
        {R"([{"id": 0}, {"id": 2, "Stage": "tw)",
         damaged + "the text ends inside an array, object or string at byte 34"},
        {R"([{"id": 0}, {"id": 3, "Stage": tru}])",
         damaged + "Problem while parsing an atom starting with the letter 't' at byte 31"},
        {R"([{"id": 0}, {"id": 3, "Stage": NaN}])", damaged + "The JSON document has an improper structure"},
        {"[{\"id\": 0}, {\"id\": 3, \"EnemyHp\": \"1\xff\"}]",
         damaged + "the text is not valid UTF-8 at byte 35"},
        {R"([{"id": 0}, {"id": 3}] {"id": 4})",
         damaged + "more text after the end of the JSON value at byte 23"},
        {std::string(3000, '[') + std::string(3000, ']'),
         damaged + "nested deeper than 32 levels at byte 32"},
        {R"([{"id": 0}, {"id": 3, "Stage": )" + std::string(40, '[') + std::string(40, ']') + "}]",
         damaged + "nested deeper than 32 levels at byte 61"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(DataBase::Parse<StageInfo>(c.text));
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(log.Errors().size(), 1u) << c.text.substr(0, 60);
        EXPECT_TRUE(log.Errors().front().starts_with(c.error)) << log.Errors().front() << "\n" << c.error;
    }
    // Some damaged texts hold a complete row ahead of the damage, such as id 2 before the cut.
    // That only id 1 is listed shows that a damaged table stores none of its rows.
    EXPECT_EQ(DataBase::GetIds<StageInfo>(), std::vector<int>{1});
    EXPECT_EQ(DataBase::Get<StageInfo>(1)->EnemyHp, "10");

    log.Clear();
    // An absent text is not an empty one: it logs nothing, where "" logged an error.
    DataBase::Parse<StageInfo>(std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(DataBase::GetCount<StageInfo>(), 1);
}

TEST(DataBaseTest, AByteOrderMarkIsSkipped) {
    LogCapture log;
    EXPECT_TRUE(DataBase::Parse<StageInfo>("\xEF\xBB\xBF[{\"id\": 0}, {\"id\": 7, \"Stage\": 7}]"));
    EXPECT_EQ(DataBase::Get<StageInfo>(7)->Stage, 7);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST(DataBaseTest, ABrokenLargeTableLeavesEarlierRecordsInPlace) {
    // Builds a header and count rows but leaves the array open, so that the caller ends it well
    // with "]" or badly with ", oops]". rows(301, 700) gives ids 301 to 1000.
    const auto rows = [](int first, int count) {
        std::string text = R"([{"id": 0})";
        for (int id = first; id < first + count; ++id)
            text += R"(, {"id": )" + std::to_string(id) + R"(, "Stage": )" + std::to_string(id) + "}";
        return text;
    };
    DataBase::Parse<StageInfo>(rows(1, 300) + "]");
    // Held across the next two parses to show that a record keeps its address when a parse fails
    // and when the store grows from 300 to 1000.
    const StageInfo* kept = DataBase::Get<StageInfo>(300);
    LogCapture log;
    DataBase::Parse<StageInfo>(rows(301, 700) + ", oops]");
    EXPECT_EQ(log.CountErrors(), 1);
    // None of the 700 good rows before the bad token is stored. Ids 1 and 7 from the tests above
    // lie within 1 to 300 and do not change the count.
    EXPECT_EQ(DataBase::GetCount<StageInfo>(), 300);
    EXPECT_EQ(DataBase::Get<StageInfo>(300), kept);
    EXPECT_EQ(kept->Stage, 300);
    DataBase::Parse<StageInfo>(rows(301, 700) + "]");
    EXPECT_EQ(DataBase::GetCount<StageInfo>(), 1000);
    EXPECT_EQ(DataBase::Get<StageInfo>(1000)->Stage, 1000);
    EXPECT_EQ(DataBase::Get<StageInfo>(300), kept);
}

TEST(DataBaseTest, RowsThatAreNotObjectsAreSkippedAndTheHeaderDecidesTheIndexes) {
    LogCapture log;
    // The header names "key" only through a non-object first row: no index at all.
    DataBase::Parse<BulletInfo>(R"([5, {"id": 1, "key": "B_Pistol"}])");
    EXPECT_TRUE(DataBase::GetValues<BulletInfo>(TYPE_BY::KEY).empty());
    // Here the header is an object, and naming key is enough even with a null value. The
    // non-object rows in between are passed over without an error.
    DataBase::Parse<BulletInfo>(R"([{"key": null}, 3, "x", [], {"key": "B_Rifle", "Speed": 4}])");
    EXPECT_EQ(DataBase::GetKeys<BulletInfo>(), std::vector<std::string>{"B_Rifle"});
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST(DataBaseTest, ColumnsConvertByFieldKind) {
    DataBase::Parse<BulletInfo>(R"([{"id": 0, "key": ""},
        {"key": "a", "PoolCapacity": "1.0", "IsAttatch": "TRUE", "Penetration": "false", "IsCircularKnockBack": "0"},
        {"key": "b", "PoolCapacity": 12, "IsAttatch": "", "Penetration": true, "IsCircularKnockBack": false,
         "DamageMult": "1.5", "Speed": 3e1, "PoolPath": "Bullets/B", "AnchorPoint": 7},
        {"key": "c", "PoolCapacity": " 4 ", "IsAttatch": "yes", "KnockBack": {"x": 1}, "HitFx": [1]}])");
    const BulletInfo* a = DataBase::Get<BulletInfo>("a");
    const BulletInfo* b = DataBase::Get<BulletInfo>("b");
    const BulletInfo* c = DataBase::Get<BulletInfo>("c");
    ASSERT_TRUE(a && b && c);
    // An int field reads text only if it is a whole number, spaces around it allowed: " 4 " gives
    // 4, but "1.0" gives 0.
    EXPECT_EQ(a->PoolCapacity, 0);
    EXPECT_TRUE(a->IsAttatch);
    EXPECT_FALSE(a->Penetration);
    // Text makes a bool false when it is empty or "false"; the other texts here, "0" among them,
    // make it true. A JSON false stays false.
    EXPECT_TRUE(a->IsCircularKnockBack);
    EXPECT_EQ(a->Speed, 0.0f);  // missing float column
    EXPECT_EQ(a->PoolPath, "");
    EXPECT_EQ(b->PoolCapacity, 12);
    EXPECT_FALSE(b->IsAttatch);
    EXPECT_TRUE(b->Penetration);
    EXPECT_FALSE(b->IsCircularKnockBack);
    EXPECT_EQ(b->DamageMult, 1.5f);
    EXPECT_EQ(b->Speed, 30.0f);
    EXPECT_EQ(b->PoolPath, "Bullets/B");
    EXPECT_EQ(b->AnchorPoint, "7");
    EXPECT_EQ(c->PoolCapacity, 4);
    EXPECT_TRUE(c->IsAttatch);
    // An object or array does not convert, so the field keeps its zero or empty value.
    EXPECT_EQ(c->KnockBack, 0.0f);
    EXPECT_EQ(c->HitFx, "");
}

// Which field a member's place fills is learnt from one row: rows that order their members
// otherwise, name an unknown member in a learnt place or repeat a member must still fill the
// fields of the members' names.
TEST(DataBaseTest, RowsMayOrderTheirMembersDifferently) {
    DataBase::Parse<BulletInfo>(R"([{"id": 0, "key": ""},
        {"key": "a", "Speed": 1, "PoolPath": "P"},
        {"PoolPath": "Q", "key": "b", "Speed": 2},
        {"key": "c", "Unknown": 5, "Speed": 3, "Speed": 4},
        {"key": "d", "Speed": 5, "PoolPath": "R"}])");
    // Row c has Unknown where row a has Speed, then gives Speed twice: the last value, 4, wins.
    // Row d returns to the order of row a and must still be read correctly after the odd rows.
    const struct {
        const char* key;
        float speed;
        const char* path;
    } expected[] = {{"a", 1, "P"}, {"b", 2, "Q"}, {"c", 4, ""}, {"d", 5, "R"}};
    for (const auto& row : expected) {
        const BulletInfo* record = DataBase::Get<BulletInfo>(row.key);
        ASSERT_NE(record, nullptr) << row.key;
        EXPECT_EQ(record->Speed, row.speed) << row.key;
        EXPECT_EQ(record->PoolPath, row.path) << row.key;
    }
}

TEST(DataBaseTest, ASelectorThatIsNoIndexListsNothing) {
    // The table has a record under both indexes, so an empty list can only come from the selector.
    DataBase::Parse<SummonInfo>(R"([{"id": 0, "key": ""}, {"id": 1, "key": "A_N_IceMage"}])");
    for (int selector : {-1, 2, 99}) {
        EXPECT_TRUE(DataBase::GetValues<SummonInfo>(static_cast<TYPE_BY>(selector)).empty()) << selector;
        EXPECT_TRUE(DataBase::GetValuesToList<SummonInfo>(static_cast<TYPE_BY>(selector)).empty())
            << selector;
    }
}

TEST(DataBaseTest, ResetEmptiesEveryTableAndClearsTheFlag) {
    DataBase::Parse<SummonInfo>(R"([{"id": 0, "key": ""}, {"id": 1, "key": "A_N_IceMage"}])");
    DataBase::SetInitialized();
    EXPECT_TRUE(DataBase::Initialized());
    DataBase::Reset();
    EXPECT_FALSE(DataBase::Initialized());
    // The count looks at the id index and the lookup after it at the key index, so both must have
    // been emptied.
    EXPECT_EQ(DataBase::GetCount<SummonInfo>(), 0);
    EXPECT_EQ(DataBase::Get<SummonInfo>("A_N_IceMage"), nullptr);
}

}  // namespace
