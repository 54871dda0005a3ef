// Cost of saving and loading the six progress sections: every write is an atomic replace (temporary
// file, flush, rename, folder flush) and a changed file keeps its predecessor as a backup
// generation. The argument is the number of owned summon cards (6 on a fresh install). The save
// folder is under the system's temporary folder, so the flushes reach a real disk there.
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "../tests/support/ProgressTables.h"
#include "dunvarra/common/UserData.h"
#include "engine/Application.h"
#include "engine/io/Log.h"
#include "kelvaro/core/SaveGenerations.h"

namespace {

namespace fs = std::filesystem;
using Dunvarra::Common::UserData;

// The test tables with `summons` summon cards in all.
std::map<std::string, std::string> Tables(int summons) {
    std::map<std::string, std::string> tables = TestSupport::ProgressTableTexts();
    std::string& cards = tables["SummonInfo"];
    cards.pop_back();  // the closing bracket
    for (int i = 6; i < summons; ++i)
        cards += ",{\"key\":\"A_X_Bench" + std::to_string(i) + "\",\"Rarity\":2,\"UnitId\":\"A_Death\"}";
    cards += "]";
    return tables;
}

// A played save in a scratch folder: gold in the dozens of digits, a level, `summons` owned cards.
class Scratch {
public:
    explicit Scratch(int summons) {
        std::string pattern = (fs::temp_directory_path() / "dunvarra-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _root = pattern;
        Engine::Log::SetEchoToStandardError(false);
        TestSupport::LoadProgressTables(_root / "tables", Tables(summons));
        fs::create_directories(_root / "saves");
        Engine::Application::SetPersistentDataPath((_root / "saves").string());
        UserData::Init();
        UserData::Currency().SetGold(*Engine::BigInt::Parse("98765432109876543210987654321098765432"));
        UserData::AddExp(3000);
        for (int i = static_cast<int>(UserData::Summon().OwnList().size()); i < summons; ++i)
            UserData::AddSummonCard("A_X_Bench" + std::to_string(i), 3);
        UserData::SaveAll();
    }
    ~Scratch() {
        UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

private:
    fs::path _root;
};

// Nothing changed since the last save: six atomic writes, no new backup generation.
void BM_SaveAll_Unchanged(benchmark::State& state) {
    const Scratch scratch(static_cast<int>(state.range(0)));
    for (auto _ : state)
        UserData::SaveAll();
}
BENCHMARK(BM_SaveAll_Unchanged)->Arg(6)->Arg(200)->Unit(benchmark::kMicrosecond);

// Every section changed: six atomic writes, six backup generations kept, the oldest ones removed.
void BM_SaveAll_EverySectionChanged(benchmark::State& state) {
    const Scratch scratch(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        ++round;
        UserData::Currency().SetGem(round);
        UserData::Battle().SetStage(round);
        UserData::Upgrade().SetLevel(Dunvarra::Common::E_UpgradeCategory::Atk, round);
        UserData::Weapon().OwnList().front().Count = round;
        UserData::Summon().OwnList().front().Count = round;
        UserData::Option().SetHaptic(round % 2 == 0);
        UserData::SaveAll();
    }
}
BENCHMARK(BM_SaveAll_EverySectionChanged)->Arg(6)->Arg(200)->Unit(benchmark::kMicrosecond);

// A start of the game: read, decode, parse and check the six files, assign them through the setters.
void BM_LoadAll(benchmark::State& state) {
    const Scratch scratch(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
        UserData::LoadAll();
    }
}
BENCHMARK(BM_LoadAll)->Arg(6)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
