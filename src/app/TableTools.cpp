/*
 * Runs the two command-line jobs on the static tables and turns their outcome into exit statuses.
 * Both load the tables from the options' resource folder. The check then prints row counts and
 * problems, while the balance sheet has its range approved before it loads anything.
 */
#include "app/TableTools.h"

#include <optional>
#include <string>
#include <tuple>

#include "dunvarra/tools/BalanceSheet.h"
#include "dunvarra/tools/TableChecker.h"
#include "dunvarra/tools/TableLoad.h"
#include "engine/io/Log.h"

namespace App {

using Dunvarra::Tools::BalanceSheet;
using Dunvarra::Tools::TableChecker;

int RunTableCheck(const LaunchOptions& options, std::ostream& out) {
    // Every error logged while loading becomes a problem line; echoing it as well would say it twice.
    Engine::Log::SetEchoToStandardError(false);
    const TableChecker checker = TableChecker::LoadAndCheck(options.resourcesDir);
    // The checker holds its problems by now, so later log lines may be echoed again.
    Engine::Log::SetEchoToStandardError(true);
    for (const TableChecker::Count& count : TableChecker::Counts())
        out << count.table << ": " << count.rows << " rows\n";
    // A problem quotes what the tables hold, which may carry the token or terminal controls.
    for (const TableChecker::Problem& problem : checker.Problems())
        out << Engine::Log::Cleaned(problem.Text()) << '\n';
    out << checker.Problems().size() << (checker.Problems().size() == 1 ? " problem\n" : " problems\n");
    return checker.Clean() ? 0 : 1;
}

int RunBalanceSheet(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
    BalanceSheet::Range range;
    // An option that was not given leaves the range's own default in place; a pair of 5 and 20
    // sets the first stage to 5 and the last to 20.
    if (options.sheetStages) std::tie(range.firstStage, range.lastStage) = *options.sheetStages;
    if (options.sheetLevels) range.levels = *options.sheetLevels;
    // Refused before the load, and with a status of its own, so a bad range can be told from bad
    // tables.
    if (const std::optional<std::string> refusal = BalanceSheet::Refusal(range)) {
        err << "dunvarra: " << *refusal << '\n';
        return 2;
    }
    const Dunvarra::Tools::TableLoad load = Dunvarra::Tools::TableLoad::Run(options.resourcesDir);
    if (!load.Loaded()) {
        err << "dunvarra: the static tables could not be loaded: the version list is missing or broken\n";
        return 1;
    }
    BalanceSheet::Write(out, range);
    // The sheet is already written here; logged errors only add a line on `err` and change the
    // status.
    if (load.Errors().empty()) return 0;
    err << "dunvarra: " << load.Errors().size() << " errors were logged while loading; see --check-tables\n";
    return 1;
}

}  // namespace App
