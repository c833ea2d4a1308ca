// CPU time of looking up a place by its name in DatenA/Orte.dat: opening
// (mapping) the file, finding the places and ranking them, as the first
// lookup of a run pays it, and a search alone, as every later one does.

#include <benchmark/benchmark.h>

#include <string>

#include "gazetteer/Gazetteer.h"
#include "platform/MappedFile.h"

namespace varerazezidedev {
namespace {

const std::string gazetteerFile = std::string(DATA_FOLDER) + "/Orte.dat";

void BM_FirstLookup(benchmark::State& state, const char* typed) {
    for (auto _ : state) {
        auto bytes = mapWholeFile(gazetteerFile, Gazetteer::largestFileSize);
        if (!bytes) {
            state.SkipWithError("DatenA/Orte.dat cannot be read");
            return;
        }
        const Gazetteer gazetteer(std::move(bytes));
        benchmark::DoNotOptimize(gazetteer.search(typed));
    }
}
BENCHMARK_CAPTURE(BM_FirstLookup, Koeln, "K\xF6ln")->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state, const char* typed) {
    const Gazetteer gazetteer(mapWholeFile(gazetteerFile, Gazetteer::largestFileSize));
    for (auto _ : state) benchmark::DoNotOptimize(gazetteer.search(typed));
}
BENCHMARK_CAPTURE(BM_Search, Koeln, "K\xF6ln")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, FrankfurtListed, "Frankfurt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, PrefixSpr, "Spr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, LimaPeru, "Lima, PE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, PrefixSa, "Sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, SimilarMuechen, "M\xFC" "chen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, NotFound, "Xqzwy")->Unit(benchmark::kMillisecond);

void BM_NearestPlaces(benchmark::State& state) {
    const Gazetteer gazetteer(mapWholeFile(gazetteerFile, Gazetteer::largestFileSize));
    for (auto _ : state) benchmark::DoNotOptimize(gazetteer.nearestPlaces(50.9333, 6.95, 5));
}
BENCHMARK(BM_NearestPlaces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varerazezidedev

BENCHMARK_MAIN();
