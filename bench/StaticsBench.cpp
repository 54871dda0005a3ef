// Loading static tables into the store against a bare On-Demand walk over the same bytes: the
// walk visits every member and takes its text, which is the least any loader must do.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/VersionList.h"
#include "kelvaro/util/JsonRows.h"

namespace {

using Kelvaro::Statics::DataBase;

// Realistic shapes: stage anchors with big numbers in text, and the long sample curve.
std::string StageTable(int rows) {
    std::string text =
        R"([{"id":0,"key":"","EnemyAtk":"","EnemyHp":"","Stage":0,"TotalDropEXP":"","TotalDropGold":""})";
    for (int i = 1; i <= rows; ++i)
        text += fmt::format(
            R"(,{{"id":{0},"key":"","EnemyAtk":"{1}","EnemyHp":"{2}","Stage":{0},"TotalDropEXP":"{3}","TotalDropGold":"{4}"}})",
            i, 10 + i * 37, std::to_string(1000 + i * 411) + "123456789", 50 + i * 13,
            std::to_string(500 + i * 97) + "000");
    return text + "]";
}

std::string SampleTable(int rows) {
    std::string text = R"([{"id":0,"key":"","Value":""})";
    for (int i = 1; i <= rows; ++i)
        text +=
            fmt::format(R"(,{{"id":{},"key":"","Value":"{}"}})", i, std::to_string(i * i) + "000000000000");
    return text + "]";
}

const std::pair<std::string, std::string>& Tables() {
    static const std::pair<std::string, std::string> tables{StageTable(2000), SampleTable(1000)};
    return tables;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Tables().first.size() + Tables().second.size()));
}

// Each round also drops the previous round's records, as loading into a fresh store needs.
void BM_LoadTables(benchmark::State& state) {
    const auto& [stages, samples] = Tables();
    for (auto _ : state) {
        DataBase::Reset();
        DataBase::Parse<Kelvaro::Statics::StageInfo>(stages);
        DataBase::Parse<Kelvaro::Statics::PowSample>(samples);
        benchmark::DoNotOptimize(DataBase::GetCount<Kelvaro::Statics::StageInfo>());
    }
    SetBytes(state);
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

std::size_t Walk(simdjson::ondemand::parser& parser, std::string_view text) {
    namespace od = simdjson::ondemand;
    const simdjson::padded_string padded(text);
    od::document document;
    od::array rows;
    if (parser.iterate(padded).get(document) || document.get_array().get(rows)) return 0;
    std::size_t total = 0;
    for (auto row : rows) {
        od::object object;
        if (std::move(row).get_object().get(object)) return 0;
        for (auto result : object) {
            od::field field;
            std::string_view name;
            if (std::move(result).get(field) || field.unescaped_key().get(name)) return 0;
            od::value value = field.value();
            od::json_type type;
            if (value.type().get(type)) return 0;
            std::string_view token;
            if (type == od::json_type::string) {
                if (value.get_string().get(token)) return 0;
            } else {
                token = value.raw_json_token();
            }
            total += name.size() + token.size();
        }
    }
    return total;
}

void BM_BareOnDemandWalk(benchmark::State& state) {
    const auto& [stages, samples] = Tables();
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Walk(parser, stages));
        benchmark::DoNotOptimize(Walk(parser, samples));
    }
    SetBytes(state);
}
BENCHMARK(BM_BareOnDemandWalk)->Unit(benchmark::kMicrosecond);

// Every table the game ships, read once from the data folder as start-up names them.
struct ShippedTable {
    std::string name;
    std::string text;
};

const std::vector<ShippedTable>& Shipped() {
    static const std::vector<ShippedTable> tables = [] {
        std::vector<ShippedTable> read;
        const std::optional<std::string> list = Engine::Resources::LoadText("text/statics/versions");
        const auto versions = Kelvaro::Statics::VersionList::Read(list.value_or(""));
        if (!versions) return read;
        for (const Kelvaro::Statics::VersionList::Entry& entry : versions->Entries()) {
            std::string text;
            if (Kelvaro::Statics::Helper::LoadData(entry.name, entry.version, text))
                read.push_back({entry.name, std::move(text)});
        }
        return read;
    }();
    return tables;
}

void SetShippedBytes(benchmark::State& state) {
    std::int64_t bytes = 0;
    for (const ShippedTable& table : Shipped())
        bytes += static_cast<std::int64_t>(table.text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    state.counters["tables"] = static_cast<double>(Shipped().size());
}

// The parse of start-up's load, from texts already in memory, into a store emptied each round.
// Start-up fills an empty store once and never empties it, so emptying is not timed.
void BM_LoadShippedTables(benchmark::State& state) {
    Kelvaro::Statics::Parser parser;
    for (auto _ : state) {
        state.PauseTiming();
        DataBase::Reset();
        state.ResumeTiming();
        for (const ShippedTable& table : Shipped())
            parser.ParseStatic(table.name, table.text);
        benchmark::DoNotOptimize(DataBase::GetCount<Kelvaro::Statics::PowSample>());
    }
    SetShippedBytes(state);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

void BM_BareOnDemandWalkShippedTables(benchmark::State& state) {
    simdjson::ondemand::parser parser;
    for (auto _ : state)
        for (const ShippedTable& table : Shipped())
            benchmark::DoNotOptimize(Walk(parser, table.text));
    SetShippedBytes(state);
}
BENCHMARK(BM_BareOnDemandWalkShippedTables)->Unit(benchmark::kMicrosecond);

// The row reader alone, visiting every member of every table: the part of the load that the
// bare walk stands for; the rest of BM_LoadShippedTables is decoding and indexing.
void BM_ReadRowsOfShippedTables(benchmark::State& state) {
    for (auto _ : state)
        for (const ShippedTable& table : Shipped()) {
            std::size_t members = 0;
            Kelvaro::Util::ReadJsonRows(table.text,
                                        [&members](std::size_t, const Kelvaro::Util::JsonRow* row) {
                                            members += row != nullptr ? row->size() : 0;
                                        });
            benchmark::DoNotOptimize(members);
        }
    SetShippedBytes(state);
}
BENCHMARK(BM_ReadRowsOfShippedTables)->Unit(benchmark::kMicrosecond);

// Start-up's whole load as the game runs it: version list and table files read, then parsed.
void BM_HelperLoadShippedTables(benchmark::State& state) {
    for (auto _ : state) {
        DataBase::Reset();
        Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
        Kelvaro::Statics::Helper::Load(nullptr);
        benchmark::DoNotOptimize(DataBase::GetCount<Kelvaro::Statics::PowSample>());
    }
    SetShippedBytes(state);
}
BENCHMARK(BM_HelperLoadShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace
