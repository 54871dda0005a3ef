// libFuzzer entry point over the input-recording reader; see RecordingReaderFuzzCase.h.
#include <cstdio>
#include <cstdlib>

#include "RecordingReaderFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = RecordingFuzz::RunInput(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "recording reader: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
