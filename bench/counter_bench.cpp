// One step of the counter on the in-memory panel, against a baseline that
// increments a plain integer and writes it as nine digit characters. The
// counter runs from 0 up to 1 000 000 and back, crossing every kind of carry
// and borrow; the program prints the ratio of the two per-step times.
#include "memory_counter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kSpan = 1'000'000;

void BM_CounterStep(benchmark::State& state)
{
    compteur::MemoryCounter counter;
    counter.RazClick();
    counter.zeroClick();
    counter.ValiderClick();
    for (auto _ : state) {
        for (int i = 0; i < kSpan; ++i)
            counter.SuivantSP();
        for (int i = 0; i < kSpan; ++i)
            counter.RetrancherSP();
        benchmark::DoNotOptimize(counter.cells);
    }
    if (counter.display() != "0" || !counter.popups.empty())
        state.SkipWithError("the counter did not come back to 0");
    state.SetItemsProcessed(state.iterations() * 2 * kSpan);
}

void BM_BaselineIntegerToDigits(benchmark::State& state)
{
    char digits[9];
    for (auto _ : state) {
        for (int step = 0; step < 2 * kSpan; ++step) {
            int value = step < kSpan ? step + 1 : 2 * kSpan - step - 1;
            benchmark::DoNotOptimize(value);
            for (int p = 8; p >= 0; --p) {
                digits[p] = static_cast<char>('0' + value % 10);
                value /= 10;
            }
            benchmark::DoNotOptimize(digits);
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kSpan);
}

BENCHMARK(BM_CounterStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BaselineIntegerToDigits)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints as usual and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    std::map<std::string, double> perIteration;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto step = reporter.perIteration.find("BM_CounterStep");
    const auto base = reporter.perIteration.find("BM_BaselineIntegerToDigits");
    if (step == reporter.perIteration.end() || base == reporter.perIteration.end())
        return 0;
    const double ns = 1e6 / (2.0 * kSpan);
    std::printf("step %.2f ns, baseline %.2f ns, ratio step/baseline %.2f (goal <= 5)\n",
                step->second * ns, base->second * ns, step->second / base->second);
    benchmark::Shutdown();
    return 0;
}
