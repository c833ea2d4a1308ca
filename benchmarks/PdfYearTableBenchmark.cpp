// CPU time of writing the PDF of one year table, beside the year table's
// own computation (year_table_benchmark): the document must cost less.

#include <benchmark/benchmark.h>

#include "calendar/CalendarRules.h"
#include "calendar/YearTable.h"
#include "documents/PdfYearTable.h"

namespace varerazezidedev {
namespace {

CalculationState berlin2026(DocumentStyle style) {
    CalculationState state;
    RunParameters& run = state.parameters;
    run.year = 2026;
    run.placeName = "BERLIN";
    // Degrees, then two digits each of minutes and seconds: 52.3100 is 52 + 31/60 = 52.516666 and
    // 13.2400 is 13 + 24/60 = 13.4. Nothing converts here, so both notations must be changed
    // together.
    run.latitudeSexagesimal = "52.3100";
    run.longitudeSexagesimal = "13.2400";
    run.latitude = 52.516666f;
    run.longitude = 13.4f;
    run.latitudeSign = 1;
    run.longitudeSign = 1;
    run.timeZone = 1.0f;
    run.sunAltitude = runSunAltitude;
    run.summerTime = true;
    run.documentStyle = style;
    // The order matters: the leap factor enters the period's days of the year, and the table is
    // built from both.
    state.leap = determineLeapYear(run.year);
    state.period = determineDstPeriod(run.year, state.leap, run.summerTime).period;
    buildYearTable(run, state.leap, state.period, state.yearTable, {}, {});
    return state;
}

void BM_ComposePdf(benchmark::State& state, DocumentStyle style) {
    // Built before the loop, so that the time measured is that of composing alone.
    CalculationState run = berlin2026(style);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = composePdfYearTable(run, 1199606703);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    // A plain counter, not a rate: the size of the last document composed.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_ComposePdf, SmallPrint, DocumentStyle::SmallPrint)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComposePdf, LargePrint, DocumentStyle::LargePrint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varerazezidedev

BENCHMARK_MAIN();
