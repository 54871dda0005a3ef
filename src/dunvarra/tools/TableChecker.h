#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Dunvarra::Tools {

class TableLoad;

/// Checks the static tables as the game reads them: what a load logged, the version list, rows the
/// store cannot reach, every cross-reference between tables, the keys the code names, sample and
/// stage order, draw rates, texts in every language and template paths. Problems are kept in the
/// order found.
class TableChecker {
public:
    /// One fault, precise enough to find the cell: the table, the row (its key, or "id N"; empty for
    /// the table as a whole), the field (empty for the whole row) and what is wrong.
    struct Problem {
        std::string table;
        std::string row;
        std::string field;
        std::string message;

        /// "Table[row].field: message", leaving out the parts that are empty, with control bytes
        /// escaped for a terminal.
        std::string Text() const;
    };

    struct Count {
        std::string_view table;
        int rows = 0;  // rows reachable through the table's index (by key when it has one, else by id)
    };

    /// Loads the tables under `resourceRoot` (empty: the shipped data) through the game's loader
    /// and checks them.
    static TableChecker LoadAndCheck(std::string_view resourceRoot);

    /// Turns what `load` logged, tables it could not find and rows it dropped into problems.
    void CheckLoad(const TableLoad& load);
    /// Runs every check over the tables now in the store.
    void CheckTables();

    const std::vector<Problem>& Problems() const { return _problems; }
    bool Clean() const { return _problems.empty(); }
    /// The rows of each of the parser's tables now in the store, in the parser's order.
    static std::vector<Count> Counts();

private:
    struct Step {
        int id = 0;  // the row's id
        std::int64_t value = 0;
    };

    void Add(std::string_view table, std::string_view row, std::string_view field, std::string message);
    void CheckVersionList();
    /// A problem for each data row of a table's text that no index of the store reaches.
    void CheckRowsReachable(std::string_view table, std::string_view text);
    /// The header row against the record's fields (missing, unknown columns, wrong kinds), then
    /// each data row's members against the record's fields and their kinds.
    void CheckColumns(std::string_view table, std::string_view text);
    void CheckNamedKeys();
    /// Every bounded setting whose value lies outside its range (or is no integer).
    void CheckSettingRanges();
    void CheckCardReferences();
    void CheckBulletChains();
    void CheckPoolPaths();
    void CheckSamples();
    void CheckGraphs();
    void CheckStages();
    void CheckRates();
    void CheckTexts();
    /// A problem for each id that does not follow the one before it in the run 1, 2, 3, ...
    void CheckIdsRunFromOne(std::string_view table, const std::vector<int>& ids);
    /// A problem for each value that is not above the one of the row before.
    void CheckRising(std::string_view table, std::string_view field, const std::vector<Step>& steps);

    std::vector<Problem> _problems;
};

}  // namespace Dunvarra::Tools
