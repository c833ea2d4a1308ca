// CPU time of the computation behind one year table, without the pauses.

#include <benchmark/benchmark.h>

#include "calendar/CalendarRules.h"
#include "calendar/YearTable.h"
#include "solar/RiseSet.h"

namespace varerazezidedev {
namespace {

RunParameters berlin2026() {
    RunParameters run;
    run.year = 2026;
    run.latitude = 52.516666f;
    run.longitude = 13.4f;
    run.timeZone = 1.0f;
    run.sunAltitude = runSunAltitude;
    run.summerTime = true;
    return run;
}

void BM_BuildYearTable(benchmark::State& state) {
    const RunParameters run = berlin2026();
    const LeapYear leap = determineLeapYear(run.year);
    const DstPeriod period = determineDstPeriod(run.year, leap, run.summerTime).period;
    YearTable table;
    for (auto _ : state) {
        buildYearTable(run, leap, period, table, {}, {});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_BuildYearTable)->Unit(benchmark::kMicrosecond);

void BM_SolveRiseSet(benchmark::State& state) {
    const PlaceSettings place = berlin2026().place();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveRiseSet(place, 2026, 6, 21));
    }
}
BENCHMARK(BM_SolveRiseSet);

}  // namespace
}  // namespace varerazezidedev

BENCHMARK_MAIN();
