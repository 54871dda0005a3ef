#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

namespace App {

/// --check-tables: loads the tables under the options' resource root (default: the shipped data)
/// through the game's loader, prints the rows of each table and then each problem on a line of its
/// own. 0 when there is no problem, 1 otherwise.
int RunTableCheck(const LaunchOptions& options, std::ostream& out);

/// --balance-sheet: loads the tables as above and prints the balance sheet as CSV to `out`. 2 (with
/// the reason on `err`) for a range that cannot be written; 1 when the version list is missing, or
/// when errors were logged while loading (the sheet is printed all the same); 0 otherwise.
int RunBalanceSheet(const LaunchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace App
