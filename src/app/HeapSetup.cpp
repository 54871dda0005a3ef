#include "app/HeapSetup.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace App {

#if defined(__linux__) && defined(__GLIBC__)

namespace {
constexpr std::size_t HugePage = std::size_t{2} << 20;
// About what a battle scene takes: one step of the heap holds all of it.
constexpr int GrowthStep = 48 << 20;
}  // namespace

void PrepareHeapForScene() {
    if (mallopt(M_TOP_PAD, GrowthStep) == 0) return;
    // Blocks are taken until the heap grows by the step, then given back, so that the advice
    // below covers the part that the scene's blocks will fill.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::array<void*, 8> blocks{};
    for (void*& block : blocks) {
        block = std::malloc(64 * 1024);
        if (reinterpret_cast<std::uintptr_t>(sbrk(0)) != before) break;
    }
    for (void* block : blocks)
        std::free(block);
    const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + HugePage - 1) & ~(HugePage - 1);
    if (from >= top) return;
    // Only advice: a kernel without transparent huge pages keeps small pages.
    madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
}

#else

void PrepareHeapForScene() {}

#endif

}  // namespace App
