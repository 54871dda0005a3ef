#pragma once

namespace App {

/// Flushes what the program wrote to stdout and checks that all of it was written (a full disk,
/// a closed pipe, /dev/full). Returns `status`, or 1 with a line on stderr when some output was
/// lost and `status` said success: a report or a CSV that never arrived is a failed run.
int CheckStandardOutput(int status);

}  // namespace App
