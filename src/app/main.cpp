/*
 * Prints one fixed line and ends with status 0.
 */
#include <cstdio>

int main() {
    std::puts("dunvarra");
    return 0;
}
