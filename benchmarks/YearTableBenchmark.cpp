// CPU time of the computation behind one year table, without the pauses,
// and of writing its PDF, which must cost less.

#include <benchmark/benchmark.h>

#include "calendar/CalendarRules.h"
#include "calendar/YearTable.h"
#include "documents/PdfYearTable.h"
#include "solar/RiseSet.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev {
namespace {

RunParameters berlin2026() {
    return testing::runParametersOf({"BERLIN", 52.516666f, 13.4f, 1.0f, "52.3100", "13.2400"}, 2026, true);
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

void BM_ComposePdf(benchmark::State& state, DocumentStyle style) {
    CalculationState run;
    run.parameters = berlin2026();
    run.parameters.documentStyle = style;
    run.leap = determineLeapYear(run.parameters.year);
    run.period = determineDstPeriod(run.parameters.year, run.leap, true).period;
    buildYearTable(run.parameters, run.leap, run.period, run.yearTable, {}, {});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = composePdfYearTable(run, 1199606703);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_ComposePdf, SmallPrint, DocumentStyle::SmallPrint)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComposePdf, LargePrint, DocumentStyle::LargePrint)->Unit(benchmark::kMicrosecond);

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
