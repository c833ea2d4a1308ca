// CPU time of looking up a place by its name in DatenA/Orte.txt: reading the
// file, finding the places and ranking them, as the first lookup of a run
// pays it, and a search alone, as every later one does.

#include <benchmark/benchmark.h>

#include <string>

#include "run/PlaceLookup.h"
#include "gazetteer/Gazetteer.h"
#include "platform/FileNames.h"

namespace varerazezidedev {
namespace {

const std::string gazetteerFile = std::string(DATA_FOLDER) + "/Orte.txt";

void BM_FirstLookup(benchmark::State& state, const char* typed) {
    for (auto _ : state) {
        std::string bytes;
        if (readWholeFile(gazetteerFile, longestGazetteerFile, bytes) != FileRead::Read) {
            state.SkipWithError("DatenA/Orte.txt cannot be read");
            return;
        }
        const Gazetteer gazetteer(std::move(bytes));
        benchmark::DoNotOptimize(gazetteer.search(typed));
    }
}
BENCHMARK_CAPTURE(BM_FirstLookup, Koeln, "K\xF6ln")->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state, const char* typed) {
    std::string bytes;
    readWholeFile(gazetteerFile, longestGazetteerFile, bytes);
    const Gazetteer gazetteer(std::move(bytes));
    for (auto _ : state) benchmark::DoNotOptimize(gazetteer.search(typed));
}
BENCHMARK_CAPTURE(BM_Search, Koeln, "K\xF6ln")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, FrankfurtListed, "Frankfurt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, PrefixSpr, "Spr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, LimaPeru, "Lima, PE")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varerazezidedev

BENCHMARK_MAIN();
