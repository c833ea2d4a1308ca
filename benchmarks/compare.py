#!/usr/bin/python3
"""The year table beside its peer, and the runs of the companion beside each
other, measured in one run (not part of the tests).

suncalc 2.0.2 is installed with npm into a temporary folder (nothing is kept)
and its trimmed year (benchmarks/suncalc-year.mjs) timed alternately with
the year table's benchmark; then whole runs of the companion are timed by
the CPU time of their processes: a polar year against Berlin's, a named
zone against a numeric one, the calendar file against the RTF. Each ratio
is printed with the bound it is held to.

Usage:  benchmarks/compare.py BUILD_FOLDER
        (a build with -DVARERAZEZIDEDEV_BENCHMARKS=ON, best -DCMAKE_BUILD_TYPE=Release)
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROUNDS = 3
PROCESS_RUNS = 60

BERLIN = ["--breitengrad", "52.3100", "--laengengrad", "13.2400"]
LONGYEARBYEN = ["--breitengrad", "78.1324", "--laengengrad", "15.3736"]
# name, companion arguments, the run it is measured against, the bound
PROCESS_CASES = [
    ("Berlin 2026, RTF", BERLIN, None, None),
    ("Longyearbyen 2026, RTF (polar)", LONGYEARBYEN, "Berlin 2026, RTF", 1.8),
    ("Berlin 2026, --zeitzone Europe/Berlin", BERLIN + ["--zeitzone", "Europe/Berlin"], "Berlin 2026, RTF", 1.3),
    ("Berlin 2026, calendar file", BERLIN + ["--format", "ics"], "Berlin 2026, RTF", 1.6),
]


def suncalc_year(module):
    output = subprocess.run(["node", str(HERE / "suncalc-year.mjs"), str(module)], check=True,
                            capture_output=True, text=True).stdout
    return float(output.strip())


def table_years(benchmark):
    """The median microseconds of each year-table benchmark."""
    output = subprocess.run([str(benchmark), "--benchmark_filter=BuildYearTable", "--benchmark_format=json",
                             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                            check=True, capture_output=True, text=True).stdout
    return {entry["run_name"].split("/", 1)[1]: entry["cpu_time"]
            for entry in json.loads(output)["benchmarks"] if entry["aggregate_name"] == "median"}


def process_cpu_ms(companion, cases, folder):
    """The CPU time (user + system) of a whole run of the companion for each
    case, the cases taking turns so that the machine's load falls on all
    alike: the mean of the faster half of the runs, in milliseconds."""
    times = {name: [] for name, _, _, _ in cases}
    for _ in range(PROCESS_RUNS):
        for name, arguments, _, _ in cases:
            process = subprocess.Popen([str(companion), "--ortsname", "BENCH", "--jahr", "2026", "--ordner",
                                        str(folder)] + arguments, stdout=subprocess.DEVNULL)
            _, status, usage = os.wait4(process.pid, 0)
            if status != 0:
                sys.exit(f"the companion failed: {arguments}")
            times[name].append((usage.ru_utime + usage.ru_stime) * 1000)
    return {name: statistics.mean(sorted(runs)[:len(runs) // 2]) for name, runs in times.items()}


def main():
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as temporary:
        subprocess.run(["npm", "install", "--silent", "--no-save", "--prefix", temporary, "suncalc@2.0.2"],
                       check=True, capture_output=True)
        module = Path(temporary) / "node_modules" / "suncalc" / "index.js"
        peers, tables = [], []
        for _ in range(ROUNDS):
            peers.append(suncalc_year(module))
            tables.append(table_years(build / "bin" / "year_table_benchmark"))
        peer = statistics.median(peers)
        table = {name: statistics.median(t[name] for t in tables) for name in tables[0]}
        print(f"suncalc 2.0.2, trimmed year (Berlin 2026, 730 events): {peer:7.1f} us")
        for name, micros in table.items():
            print(f"year table {name:13s}                            {micros:7.1f} us  "
                  f"{micros / peer:.2f}x suncalc, {micros / table['Berlin']:.2f}x Berlin")
        print(f"bound: the Berlin table at most 1.15x suncalc: "
              f"{'held' if table['Berlin'] <= 1.15 * peer else 'MISSED'}")

        cpu = process_cpu_ms(build / "bin" / "varerazezidedev-tabelle", PROCESS_CASES, temporary)
        for name, _, against, bound in PROCESS_CASES:
            line = f"whole run {name:40s} {cpu[name]:6.2f} ms CPU"
            if against:
                ratio = cpu[name] / cpu[against]
                line += f"  {ratio:.2f}x (bound {bound}x: {'held' if ratio <= bound else 'MISSED'})"
            print(line)


if __name__ == "__main__":
    main()
