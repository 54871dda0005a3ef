// libFuzzer entry point over the section loader; see SaveLoaderFuzzCase.h for the input format.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "SaveLoaderFuzzCase.h"

namespace {
SaveFuzz::Environment* environment = nullptr;
std::filesystem::path scratch;

void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every input writes a few files; a memory-backed folder keeps that from dominating the run.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "dunvarra-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch = pattern;
    std::atexit(RemoveScratch);
    environment = new SaveFuzz::Environment(scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = SaveFuzz::RunInput(*environment, data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "save loader: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
