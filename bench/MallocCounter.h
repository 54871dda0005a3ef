#pragma once

// Counts the heap allocations of the whole program, C and C++ alike (the physics library and the
// standard containers allocate through malloc), by standing in for glibc's allocation functions
// and passing each call on to glibc's own. Include it in one benchmark source only: it defines
// the functions for the whole program.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace BenchSupport {

inline std::atomic<std::uint64_t> mallocCalls{0};

/// Allocations made so far (malloc, calloc, realloc, the aligned ones; frees not counted).
inline std::uint64_t MallocCount() {
    return mallocCalls.load(std::memory_order_relaxed);
}

namespace Detail {
inline void CountOne() {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

}  // namespace BenchSupport

extern "C" {
void* malloc(std::size_t size) {
    BenchSupport::Detail::CountOne();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    BenchSupport::Detail::CountOne();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    BenchSupport::Detail::CountOne();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    BenchSupport::Detail::CountOne();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    BenchSupport::Detail::CountOne();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    BenchSupport::Detail::CountOne();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) return 12;  // ENOMEM
    *out = pointer;
    return 0;
}
void free(void* pointer) {
    __libc_free(pointer);
}
}
