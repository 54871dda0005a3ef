/*
 * Turns output lost on the way to stdout into a failing exit status; a status that already tells
 * of a failure passes through unchanged.
 */
#include "app/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace App {

int CheckStandardOutput(int status) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout) && std::cout.good()) return status;
    // Kept before fprintf, which may change errno itself.
    const int error = errno;
    std::fprintf(stderr, "dunvarra: cannot write to the standard output%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return status == 0 ? 1 : status;
}

}  // namespace App
