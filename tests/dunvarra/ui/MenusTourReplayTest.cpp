#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/Scenes.h"
#include "content/menus/CardPagesView.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleStateDigest.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardKind.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/DrawRevealPopup.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/FrameLoop.h"
#include "engine/InputRecorder.h"
#include "engine/Time.h"
#include "engine/io/InputRecording.h"
#include "engine/io/JsonValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

// The shipped menus tour: a recorded short game that opens every menu page, draws a summon and a
// weapon and equips them through their detail popups, and buys stat upgrades by taps and a hold.
// The recording is made by the second test below from the real layout, on request; the first test
// replays the shipped file through the game's executable and reads what the saves then hold.
namespace {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::JsonValue;
namespace Cards = Content::Menus::CardPagesView;

const std::string ShippedTour = DUNVARRA_SOURCE_DIR "/tests/data/replays/menus-tour.replay.txt";

// The tour's plan. Until SpendFrame the taps only open and close pages while the auto battle earns
// gold; from there on the draws and upgrades spend it, within a few seconds.
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr std::int64_t SpendFrame = 2100;
constexpr int AtkTaps = 3;
constexpr double HpHoldSeconds = 1.5;
constexpr int DrawPrice = Dunvarra::UI::CardPage_Contents::GachaCost;

// The stats' price graphs, indexed like the saved stat levels.
const std::map<E_UpgradeCategory, const char*> PriceGraphs = {
    {E_UpgradeCategory::Atk, "PG_UPG_ATK"},
    {E_UpgradeCategory::AtkSpd, "PG_UPG_ATKSPD"},
    {E_UpgradeCategory::Hp, "PG_UPG_HP"},
    {E_UpgradeCategory::CritRate, "PG_UPG_CRITRATE"},
    {E_UpgradeCategory::CritDmg, "PG_UPG_CRITDMG"}};

// The game scene at the tour's screen size, playing itself as `--auto` makes it: the manager is
// switched to auto in the after-update of the first frame it has started in.
class MenusTourFixture : public MenuTestSupport::MenuFixture {
protected:
    void SetUp() override {
        Engine::UI::Screen::SetSize(ScreenWidth, ScreenHeight);
        MenuFixture::SetUp();
    }
    void PrepareSaves() override {
        _autoHook = Engine::FrameLoop::OnAfterUpdate().AddListener([this] {
            auto* manager = Dunvarra::Battle::BattleManager::Shared();
            if (_autoSet || manager == nullptr || !manager->HasStarted()) return;
            manager->SetIsAuto(true);
            _autoSet = true;
        });
    }
    void TearDown() override {
        Engine::FrameLoop::OnAfterUpdate().RemoveListener(_autoHook);
        MenuFixture::TearDown();
    }

    void Wait(double seconds) { RunSeconds(seconds); }

    /// Draws on an open card page until a card comes that is not equipped yet; its id.
    std::string DrawUnequippedCard(Dunvarra::UI::CardPage_Contents& page) {
        const Dunvarra::UI::CardKind& kind = page.Kind();
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::map<std::string, int> before;
            for (const auto& own : kind.allOwned())
                before[own.Id] = own.Count;
            Tap(*page.BTN_Cheat_Gacha);
            Wait(0.25);
            // The reveal: a tap finishes it, the next closes it.
            for (int tap = 0; tap < 3 && Cards::DrawReveal()->GetGameObject().ActiveSelf(); ++tap) {
                Tap(*Cards::DrawReveal());
                Wait(0.25);
            }
            for (const auto& own : kind.allOwned())
                if (own.Count > before[own.Id] && !kind.equipped(own.Id)) return own.Id;
        }
        ADD_FAILURE() << "no unequipped card came out of five draws";
        return {};
    }

    /// Opens the card's detail popup, presses Equip and then the slot.
    void EquipThroughItsPopup(Dunvarra::UI::CardPage_Contents& page, Dunvarra::UI::CardDetailPopup& popup,
                              const std::string& id, int slot) {
        Dunvarra::UI::ItemCard* card = nullptr;
        for (auto* shown : page.ShownOwnItemCards())
            if (shown->Id() == id) card = shown;
        ASSERT_NE(card, nullptr) << id;
        Tap(*card->BTN_ItemCard());
        Wait(0.25);
        ASSERT_TRUE(popup.GetGameObject().ActiveSelf()) << "the card's tap missed it: " << id;
        ASSERT_EQ(popup.Contents()->CurOwnInfo()->Id, id);
        Tap(*popup.Contents()->BTN_Equip);
        Wait(0.25);
        Tap(*page.EquipItemCards()[static_cast<std::size_t>(slot)]->BTN_ItemCard());
        Wait(0.25);
        ASSERT_TRUE(page.Kind().equipped(id)) << id;
    }

    Dunvarra::UI::UI_UpgradeSlot& UpgradeSlot(E_UpgradeCategory category) const {
        for (auto* slot : Root().Page_Upgrade()->Contents()->Slots())
            if (slot->UpgCate() == category) return *slot;
        throw std::logic_error("no slot");
    }

    /// The whole tour, played through the pointer.
    void PlayTour() {
        Wait(1.0);
        for (Engine::UI::Button* entry : {Menus().BTN_Upgrades, Menus().BTN_Weapons, Menus().BTN_Summons,
                                          Menus().BTN_Dungeons, Menus().BTN_Shop}) {
            Tap(*entry);
            Wait(1.0);
        }
        ASSERT_TRUE(Cards::SummonPage() != nullptr);
        Tap(*Menus().BTN_X);
        RunUntil([] { return Engine::Time::FrameCount() >= SpendFrame - 1; }, 120.0);
        ASSERT_GE(UserData::Currency().Gold(), BigInt(4 * DrawPrice)) << "start spending later";

        Tap(*Menus().BTN_Summons);
        Wait(0.25);
        auto& summons = *Cards::SummonPage()->Contents();
        const std::string summon = DrawUnequippedCard(summons);
        EquipThroughItsPopup(summons, *Cards::SummonDetail(), summon, 0);

        Tap(*Menus().BTN_Weapons);
        Wait(0.25);
        auto& weapons = *Cards::WeaponPage()->Contents();
        const std::string weapon = DrawUnequippedCard(weapons);
        EquipThroughItsPopup(weapons, *Cards::WeaponDetail(), weapon, 1);

        Tap(*Menus().BTN_Upgrades);
        Wait(0.25);
        for (int tap = 0; tap < AtkTaps; ++tap) {
            Tap(*UpgradeSlot(E_UpgradeCategory::Atk).BTN_Upgrade);
            Wait(0.25);
        }
        Hold(*UpgradeSlot(E_UpgradeCategory::Hp).BTN_Upgrade, HpHoldSeconds, [] {});
        Release(*UpgradeSlot(E_UpgradeCategory::Hp).BTN_Upgrade);
        EXPECT_EQ(UserData::GetCurLevel(E_UpgradeCategory::Atk), 1 + AtkTaps);
        EXPECT_GT(UserData::GetCurLevel(E_UpgradeCategory::Hp), 2);
        Tap(*Menus().BTN_X);
        Wait(1.0);
        EXPECT_TRUE(UserData::CheckSummonEquipped(summon) && UserData::CheckWeaponEquipped(weapon))
            << "the battle took a drawn card out again";
    }

private:
    Engine::ListenerId _autoHook = 0;
    bool _autoSet = false;
};

// --- Reading what the executable left behind -------------------------------------------------

std::optional<JsonValue> LastLineJson(const std::string& out) {
    const std::size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return std::nullopt;
    const std::size_t start = out.rfind('\n', end);
    return JsonValue::Parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1)));
}

/// --check-save of `folder`: every section must be sound; the sections' values.
JsonValue CheckedSaves(const std::string& folder) {
    const TestSupport::GameRun check = TestSupport::RunGame({"--check-save", "--data-dir", folder});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    std::optional<JsonValue> report = LastLineJson(check.out);
    EXPECT_TRUE(report.has_value()) << check.out;
    if (!report) return {};
    const JsonValue* sections = report->Find("sections");
    if (sections == nullptr) return {};
    for (const auto& [name, section] : sections->Members())
        EXPECT_EQ(section.Find("state")->Text(), "ok") << name;
    return *sections;
}

const JsonValue& Values(const JsonValue& sections, const char* section) {
    static const JsonValue none;
    const JsonValue* found = sections.Find(section);
    return found != nullptr && found->Find("values") != nullptr ? *found->Find("values") : none;
}

std::vector<std::string> Texts(const JsonValue* list) {
    std::vector<std::string> texts;
    if (list != nullptr)
        for (const JsonValue& item : list->Items())
            texts.push_back(item.Text());
    return texts;
}

/// The cards a collection owns (id -> count) and the ids in its equip slots.
struct Collection {
    std::map<std::string, int> owned;
    std::vector<std::string> equipped;
};

Collection CollectionOf(const JsonValue& values) {
    Collection collection;
    if (const JsonValue* own = values.Find("OwnList"))
        for (const JsonValue& card : own->Items())
            collection.owned[card.Find("Id")->Text()] = std::stoi(card.Find("Count")->Text());
    collection.equipped = Texts(values.Find("EquipList"));
    return collection;
}

/// The cards the tour added that sit in an equip slot they did not sit in before.
std::vector<std::string> DrawnAndEquipped(const Collection& before, const Collection& after) {
    std::vector<std::string> ids;
    for (std::size_t slot = 0; slot < after.equipped.size(); ++slot) {
        const std::string& id = after.equipped[slot];
        if (id.empty() || (slot < before.equipped.size() && before.equipped[slot] == id)) continue;
        const auto had = before.owned.find(id);
        const auto has = after.owned.find(id);
        if (has != after.owned.end() && has->second > (had == before.owned.end() ? 0 : had->second))
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> StatLevels(const JsonValue& sections) {
    std::vector<int> levels;
    for (const std::string& level : Texts(Values(sections, "Upgrade").Find("StatLevels")))
        levels.push_back(std::stoi(level));
    return levels;
}

BigInt Gold(const JsonValue& sections) {
    return BigInt::Parse(Values(sections, "Currency").Find("Gold")->Text()).value_or(BigInt(-1));
}

/// What the stat levels `from` -> `to` cost, level by level as the tables price them.
BigInt PriceOfStats(const std::vector<int>& from, const std::vector<int>& to) {
    BigInt sum;
    for (const auto& [category, graph] : PriceGraphs) {
        const auto index = static_cast<std::size_t>(category);
        for (int level = from.at(index); level < to.at(index); ++level)
            sum += Dunvarra::Common::LocalDataManager::SamplePowGraph(graph, level);
    }
    return sum;
}

// The tables are loaded by the fixture, for the stat prices; the game itself runs as a process.
using MenusTourReplayTest = MenusTourFixture;

TEST_F(MenusTourReplayTest, TheShippedTourReplaysAndTheSavesHoldItsDrawsEquipsAndUpgrades) {
    const TestSupport::TempDirectory folder;
    const std::string fresh = (folder.Path() / "fresh").string();
    const std::string beforeSpending = (folder.Path() / "before-spending").string();
    const std::string toured = (folder.Path() / "toured").string();

    // The tour, and the same start stopped just before the first spend and at once; the two long
    // runs side by side.
    const auto replayed = [](const std::string& data, std::int64_t frames) {
        return std::async(std::launch::async, [data, frames] {
            std::vector<std::string> arguments = {"--headless", "--data-dir", data, "--replay", ShippedTour};
            if (frames > 0) arguments.insert(arguments.end(), {"--frames", std::to_string(frames)});
            return TestSupport::RunGame(arguments);
        });
    };
    auto tourRun = replayed(toured, 0);
    auto beforeRun = replayed(beforeSpending, SpendFrame - 1);
    ASSERT_EQ(replayed(fresh, 1).get().status, 0);
    ASSERT_EQ(beforeRun.get().status, 0);
    const TestSupport::GameRun run = tourRun.get();
    ASSERT_EQ(run.status, 0) << run.err;
    const std::optional<JsonValue> report = LastLineJson(run.out);
    ASSERT_TRUE(report.has_value()) << run.out;
    const JsonValue* replay = report->Find("replay");
    ASSERT_NE(replay, nullptr) << run.out;
    EXPECT_TRUE(replay->Find("matched")->BoolValue()) << run.out;
    std::string error;
    const std::optional<Engine::InputRecording> tour = Engine::InputRecording::Load(ShippedTour, error);
    ASSERT_TRUE(tour.has_value()) << error;
    EXPECT_EQ(replay->Find("checkpoints")->Text(), std::to_string(tour->checkpoints.size()));

    const JsonValue start = CheckedSaves(fresh);
    const JsonValue before = CheckedSaves(beforeSpending);
    const JsonValue after = CheckedSaves(toured);

    // Against the saves just before the spending: the battle's own weapon drops come earlier.
    const std::vector<std::string> summons =
        DrawnAndEquipped(CollectionOf(Values(before, "Summon")), CollectionOf(Values(after, "Summon")));
    const std::vector<std::string> weapons =
        DrawnAndEquipped(CollectionOf(Values(before, "Weapon")), CollectionOf(Values(after, "Weapon")));
    EXPECT_EQ(summons.size(), 1u) << "a drawn summon card, owned and in a slot";
    EXPECT_EQ(weapons.size(), 1u) << "a drawn weapon card, owned and in a slot";

    const std::vector<int> freshLevels = StatLevels(start);
    const std::vector<int> levels = StatLevels(after);
    ASSERT_EQ(levels.size(), freshLevels.size());
    ASSERT_GT(levels.size(), static_cast<std::size_t>(E_UpgradeCategory::Hp));
    EXPECT_EQ(StatLevels(before), freshLevels) << "nothing bought before the spending";
    EXPECT_EQ(levels[static_cast<std::size_t>(E_UpgradeCategory::Atk)],
              freshLevels[static_cast<std::size_t>(E_UpgradeCategory::Atk)] + AtkTaps);
    EXPECT_GT(levels[static_cast<std::size_t>(E_UpgradeCategory::Hp)],
              freshLevels[static_cast<std::size_t>(E_UpgradeCategory::Hp)] + 1)
        << "the hold bought several levels";

    // The battle went on earning while the tour spent: the gold fell, by no more than the prices.
    const BigInt spent = BigInt(2 * DrawPrice) + PriceOfStats(freshLevels, levels);
    EXPECT_LT(Gold(after), Gold(before));
    EXPECT_GE(Gold(after) + spent, Gold(before));
    EXPECT_NE(Values(before, "Battle").Find("OnBoardingProgress")->Text(), "0")
        << "the first openings of the pages advance the onboarding";
}

// Writes the tour's recording when DUNVARRA_WRITE_MENUS_TOUR names the file to write (see
// docs/controls.md); otherwise it is skipped before the scene is built.
class MenusTourRecording : public MenusTourFixture {
protected:
    void SetUp() override {
        if (OutputPath().empty()) GTEST_SKIP() << "set DUNVARRA_WRITE_MENUS_TOUR to the file to write";
        MenusTourFixture::SetUp();
    }
    static std::string OutputPath() {
        const char* path = std::getenv("DUNVARRA_WRITE_MENUS_TOUR");
        return path != nullptr ? path : "";
    }
};

TEST_F(MenusTourRecording, IsWrittenWhenAsked) {
    Engine::InputRecording header;
    header.seed = Seed();
    header.scene = Content::BattleSceneIndex;
    header.autoPlay = true;
    const Engine::InputRecorder recorder(header, Dunvarra::Battle::BattleStateDigest, 30);
    PlayTour();
    ASSERT_FALSE(HasFailure());
    Engine::InputRecording recording = recorder.Finish(Engine::Time::FrameCount());
    // The scene was laid out for this screen from its first frame on.
    recording.screenSizes = {{1, ScreenWidth, ScreenHeight}};
    std::string text = recording.ToText();
    text.insert(text.find('\n') + 1,
                "# The menus tour: every menu page, a summon and a weapon drawn and equipped, stat upgrades\n"
                "# by taps and a hold. Written by battle_tests' MenusTourRecording.IsWrittenWhenAsked\n"
                "# (docs/controls.md says how to write it again).\n");
    TestSupport::WriteFile(OutputPath(), text);
}

}  // namespace
