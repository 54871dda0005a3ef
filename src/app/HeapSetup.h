#pragma once

namespace App {

/// Readies the heap for a run that builds a whole battle scene at once (some eighteen thousand
/// objects, tens of megabytes in small blocks): the heap grows in large steps, and on Linux the
/// grown part asks for huge pages, so that start-up and exit pay for a few dozen page faults and
/// mappings instead of thousands. Call once, early in main, before the scene is built. It changes
/// where blocks lie, never what the program computes.
void PrepareHeapForScene();

}  // namespace App
