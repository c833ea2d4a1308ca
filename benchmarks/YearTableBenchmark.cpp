// CPU time of the computation behind one year table, without the pauses,
// and of writing its PDF, which must cost less.
//
// The peer: suncalc 2.0.2 (npm), trimmed to the one rise and set pair at
// +0.002444 degrees, computes Berlin's 730 events of 2026 in 642 us; Berlin's
// table here took 695 us (1.08x) in the same run of benchmarks/compare.py
// (Release build), which installs suncalc into a temporary folder and holds
// the table to at most 1.15x. A polar year (Tromso, Longyearbyen: weeks of
// polar day and night) costs about twice Berlin's table and a third more as
// a whole run: the days without a crossing are told apart by the sun's
// altitude at their culminations.

#include <benchmark/benchmark.h>

#include "calendar/CalendarRules.h"
#include "calendar/YearTable.h"
#include "documents/CalendarFile.h"
#include "documents/PdfYearTable.h"
#include "documents/SmallPrintDocument.h"
#include "solar/RiseSet.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev {
namespace {

RunParameters berlin2026() {
    return testing::runParametersOf({"BERLIN", 52.516666f, 13.4f, 1.0f, "52.3100", "13.2400"}, 2026, true);
}

// A place of 2026 in decimal degrees, north and east positive, summer time on.
RunParameters place2026(const char* name, float latitude, float longitude) {
    RunParameters run = berlin2026();
    run.placeName = name;
    run.latitude = latitude;
    run.longitude = longitude;
    return run;
}

void BM_BuildYearTable(benchmark::State& state, RunParameters run) {
    const LeapYear leap = determineLeapYear(run.year);
    const DstPeriod period = determineDstPeriod(run.year, leap, run.summerTime).period;
    YearTable table;
    for (auto _ : state) {
        buildYearTable(run, leap, period, table, {}, {});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK_CAPTURE(BM_BuildYearTable, Berlin, berlin2026())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildYearTable, Tromso, place2026("TROMSOE", 69.6492f, 18.9553f))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildYearTable, Longyearbyen, place2026("LONGYEARBYEN", 78.2232f, 15.6267f))
    ->Unit(benchmark::kMicrosecond);

void BM_ComposePdf(benchmark::State& state, DocumentStyle style) {
    CalculationState run;
    run.parameters = berlin2026();
    run.parameters.documentStyle = style;
    run.leap = determineLeapYear(run.parameters.year);
    // The literal true repeats summerTime of berlin2026; the two must agree, or the period
    // contradicts the parameters.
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

// The calendar file of a year beside the RTF of the same year.
CalculationState berlinRun() {
    CalculationState run;
    run.parameters = berlin2026();
    run.leap = determineLeapYear(run.parameters.year);
    run.period = determineDstPeriod(run.parameters.year, run.leap, true).period;
    buildYearTable(run.parameters, run.leap, run.period, run.yearTable, {}, {});
    return run;
}

void BM_ComposeRtf(benchmark::State& state) {
    CalculationState run = berlinRun();
    for (auto _ : state) {
        const std::string rtf = composeSmallPrintDocument(run);
        benchmark::DoNotOptimize(rtf.data());
    }
}
BENCHMARK(BM_ComposeRtf)->Unit(benchmark::kMicrosecond);

void BM_ComposeCalendar(benchmark::State& state) {
    CalculationState run = berlinRun();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ComposedCalendar calendar = composeCalendar(run, 1199606703, CalendarForm::Events, std::nullopt);
        bytes = calendar.text.size();
        benchmark::DoNotOptimize(calendar.text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComposeCalendar)->Unit(benchmark::kMicrosecond);

// Times a single day, 21 June 2026, where BM_BuildYearTable times the whole table. The place is
// derived once, outside the loop.
void BM_SolveRiseSet(benchmark::State& state) {
    const PlaceSettings place = berlin2026().place();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveRiseSet(place, 2026, 6, 21));
    }
}
BENCHMARK(BM_SolveRiseSet);

}  // namespace
}  // namespace varerazezidedev

// Defines main, so this benchmark cannot be linked into one program with another source that does
// the same.
BENCHMARK_MAIN();
