// Cost of the big-number helpers against GMP's full decimal conversion of the same value, at the
// sizes the game meets (a few digits early on, hundreds to two thousand late).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/BigInt.h"

namespace {

using Engine::BigInt;
namespace TorvinExtension = Dunvarra::TorvinExtension;

// "123456789123..." cut to `digits` characters.
std::string DigitText(int digits) {
    std::string text;
    // Digits cycle 1 to 9 without a zero, so the text never leads with one and its value has
    // exactly `digits` digits: 10 gives 1234567891.
    for (int i = 0; i < digits; ++i)
        text += static_cast<char>('1' + i % 9);
    return text;
}

BigInt ValueOf(int digits) {
    return *BigInt::Parse(DigitText(digits));
}

// A unit text whose value has `digits` digits, such as "1.23C" for 10.
std::string UnitText(int digits) {
    // One to three digits stand before the point, and each unit step covers three more. For 10
    // digits: (10 - 1) % 3 + 1 = 1 leading digit and unit index (10 - 1) / 3 - 1 = 2. For 2100: 3
    // leading digits and index 698. Fewer than 4 digits would give index -1.
    const int integerDigits = (digits - 1) % 3 + 1;
    const int unit = (digits - integerDigits) / 3 - 1;
    return DigitText(integerDigits) + ".45" + std::string(TorvinExtension::GetDigitUnit(unit));
}

void DigitCounts(benchmark::internal::Benchmark* benchmark) {
    // Every size must be at least 4, the smallest that UnitText can turn into a unit index.
    for (const int digits : {4, 10, 100, 700, 2100})
        benchmark->Arg(digits);
}

void BM_ToDigitString(benchmark::State& state) {
    // Built before the loop, so parsing the digits stays out of the measured time.
    const BigInt value = ValueOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TorvinExtension::ToDigitString(value));
}
BENCHMARK(BM_ToDigitString)->Apply(DigitCounts);

void BM_GmpFullConversion(benchmark::State& state) {
    const BigInt value = ValueOf(static_cast<int>(state.range(0)));
    // Allocated once, outside the timing. The two extra characters are the room mpz_get_str needs
    // for a sign and the terminating zero.
    std::vector<char> buffer(mpz_sizeinbase(value.Mpz().get_mpz_t(), 10) + 2);
    for (auto _ : state) {
        mpz_get_str(buffer.data(), 10, value.Mpz().get_mpz_t());
        benchmark::DoNotOptimize(buffer.data());
        // Makes the compiler treat the written characters as read, so the conversion cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GmpFullConversion)->Apply(DigitCounts);

void BM_ToBigIntPlain(benchmark::State& state) {
    const std::string text = DigitText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TorvinExtension::ToBigInt(text));
}
BENCHMARK(BM_ToBigIntPlain)->Apply(DigitCounts);

void BM_ToBigIntUnit(benchmark::State& state) {
    const std::string text = UnitText(static_cast<int>(state.range(0)));
    // Shows the parsed text beside the digit count in the results.
    state.SetLabel(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(TorvinExtension::ToBigInt(text));
}
BENCHMARK(BM_ToBigIntUnit)->Apply(DigitCounts);

void BM_EstimateMultiply(benchmark::State& state) {
    const BigInt value = ValueOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TorvinExtension::EstimateMultiply(value, 1.2345f));
}
BENCHMARK(BM_EstimateMultiply)->Apply(DigitCounts);

}  // namespace
