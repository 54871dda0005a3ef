/*
 * Pins down the column names and value kinds that the static-data records decode, and how
 * RemoteConfig turns its text values into numbers. Columns flattens a record's field table into
 * one string, which the first test compares with a written-out list for each record. The second
 * test parses a small RemoteConfig table into DataBase and reads it back through GetInt and
 * GetFloat. A renamed, reordered or retyped column therefore fails here even where no other test
 * reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/GachaRateInfo.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/StageHuddleInfo.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"
#include "support/LogCapture.h"

namespace {

using namespace Kelvaro::Statics;
using Kelvaro::Util::FieldKind;

// "name:kind" for every decodable field, so that a misspelt column or a wrong kind shows at once.
template <typename T>
std::string Columns() {
    std::string columns;
    for (const auto& field : T::Fields().Fields()) {
        // Indexed by the numeric value of FieldKind, so the order must match that enum. A kind
        // added or moved there has to be added or moved here too; a value past the end would read
        // outside the array.
        constexpr const char* kinds[] = {"bool", "int", "long", "float", "text", "enum"};
        columns += std::string(columns.empty() ? "" : " ") + std::string(field.name) + ":" +
                   kinds[static_cast<int>(field.Kind())];
    }
    return columns;
}

// Order counts as well as spelling, since whole strings are compared. Names are given exactly as
// the fields have them, "IsAttatch" included, so correcting one only here makes the test fail.
TEST(RecordsTest, EveryRecordDecodesItsColumnsByExactName) {
    // Every record's list begins with these two columns, ahead of its own.
    const std::string prefix = "id:int key:text ";
    // LifeTimeDeadBullet is text although LifeTime is a float, so the kind cannot be guessed from
    // a similar name.
    EXPECT_EQ(Columns<BulletInfo>(),
              prefix +
                  "AnchorPoint:text DamageMult:float HitBullet:text HitFx:text IsAttatch:bool "
                  "IsCircularKnockBack:bool KnockBack:float KnockBackJumpAdd:float LifeTime:float "
                  "LifeTimeDeadBullet:text Penetration:bool PoolCapacity:int PoolPath:text Speed:float "
                  "StartFx:text Stun:float");
    EXPECT_EQ(
        Columns<EffectInfo>(),
        prefix + "AnchorPoint:text IsAttatch:bool LifeTime:float PoolCapacity:int PoolPath:text Speed:float");
    EXPECT_EQ(Columns<GachaRateInfo>(), prefix + "Rate:int");
    EXPECT_EQ(Columns<LevelUpInfo_Summon>(), prefix + "RequireCardAmount:int");
    EXPECT_EQ(
        Columns<PowGraphInfo>(),
        prefix + "Add:int Sampling_EndLv:int Sampling_NewTotalLv:int Sampling_StartLv:int TotalMult:float");
    EXPECT_EQ(Columns<PowSample>(), prefix + "Value:text");
    EXPECT_EQ(Columns<RemoteConfig>(), prefix + "value:text");
    EXPECT_EQ(Columns<SkillInfo>(),
              prefix +
                  "Auto_BackShot:bool CoolTime:float IconPath:text PreviewRangeLength:float "
                  "PreviewRangeWidth:float PreviewType:text SkillIndex:int");
    EXPECT_EQ(Columns<StageBosses>(), prefix + "UnitId:text");
    EXPECT_EQ(Columns<StageHuddleInfo>(), prefix + "Rewards:text Stage:int");
    // Stage is the only number among this record's own columns; the other four are kept as text.
    EXPECT_EQ(Columns<StageInfo>(),
              prefix + "EnemyAtk:text EnemyHp:text Stage:int TotalDropEXP:text TotalDropGold:text");
    EXPECT_EQ(Columns<SummonInfo>(),
              prefix + "AtkRateAdd_Own:float DPS:text Name:text Rarity:int SkillId:text UnitId:text");
    EXPECT_EQ(Columns<UnitInfo>(),
              prefix +
                  "AtkRange:float AtkSpd:float BattleRange:float DeadBone:int DeadGold:int FacePath:text "
                  "HpBarSize:int IsRange:bool MoveSpeed:float PoolCapacity:int PoolPath:text");
    EXPECT_EQ(Columns<WeaponInfo>(),
              prefix +
                  "AtkRange:float AtkRateAdd:float AtkRateAdd_Own:float BA_AnimCount:int BA_CoolTime:float "
                  "BA_Id:text BattleRange:float DPS:text IconPath:text IsDuelWeapon:bool IsRange:bool "
                  "ModelPath:text Name:text Rarity:int Sk1_Id:text Sk2_Id:text Sk3_Id:text");
    // The last column is "id_" with an underscore, which keeps it apart from the integer "id" at
    // the front of the list.
    EXPECT_EQ(Columns<Locale>(),
              prefix +
                  "en:text zh_simp:text zh_trad:text ja:text ko:text de:text fr:text es:text "
                  "po:text ar:text it:text tu:text th:text id_:text");
}

// A value is stored as text and converted when it is asked for, so one setting can be read as
// either type.
TEST(RecordsTest, RemoteConfigReadsIntegersAndFloatsWithZeroForWhatDoesNotParse) {
    // The rows cover a quoted number, a bare number that has to be accepted into a text column,
    // and a row with no value.
    DataBase::Parse<RemoteConfig>(R"([{"key": ""}, {"key": "WeaponSwapCoolTime", "value": "2.5"},
                                      {"key": "SummonEquipMaxCount", "value": 4}, {"key": "Empty"}])");
    struct Case {
        std::string_view key;
        int asInt;
        float asFloat;
    };
    // "2.5" read as an integer gives 0 and not 2: text that is not wholly an integer is rejected,
    // not cut short. The value 4 reads as 4 and as 4.0.
    for (const Case& c : {Case{"WeaponSwapCoolTime", 0, 2.5f}, Case{"SummonEquipMaxCount", 4, 4.0f},
                          Case{"Empty", 0, 0.0f}}) {
        EXPECT_EQ(RemoteConfig::GetInt(c.key), c.asInt) << c.key;
        // An exact comparison is fine here, as 2.5, 4 and 0 have exact float forms.
        EXPECT_EQ(RemoteConfig::GetFloat(c.key), c.asFloat) << c.key;
    }
    // Capturing starts only now, so the log holds just what the unknown name causes. That lookup
    // also gives 0, but it logs an error naming the setting.
    TestSupport::LogCapture log;
    EXPECT_EQ(RemoteConfig::GetInt("Stat_PerLv_Atk"), 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"RemoteConfig: no setting named Stat_PerLv_Atk"});
}

}  // namespace
