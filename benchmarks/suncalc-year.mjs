// The peer's year: suncalc 2.0.2 (npm) computing the same 730 events as the
// year table, trimmed to the one rise and set pair at the program's altitude
// (+0.002444 degrees, the sun's centre at the true horizon) with its own
// addTime, for Berlin 2026. Run by benchmarks/compare.py, which installs
// suncalc into a temporary folder; prints the median microseconds of a year.
//
// Usage:  node suncalc-year.mjs SUNCALC_INDEX_JS [LATITUDE LONGITUDE]

const suncalc = await import(process.argv[2]);
suncalc.times.length = 0;
suncalc.addTime(0.002444, 'rise', 'set');
const latitude = Number(process.argv[3] ?? 52.516666);
const longitude = Number(process.argv[4] ?? 13.4);

function year() {
    let sum = 0;
    for (let day = 0; day < 365; day++) {
        const times = suncalc.getTimes(new Date(Date.UTC(2026, 0, 1 + day, 12)), latitude, longitude);
        sum += times.rise - times.set;
    }
    return sum;
}

for (let i = 0; i < 2000; i++) year();  // the JIT's warm-up
const runs = [];
for (let round = 0; round < 15; round++) {
    const years = 200;
    const start = process.hrtime.bigint();
    for (let i = 0; i < years; i++) year();
    runs.push(Number(process.hrtime.bigint() - start) / years / 1000);
}
runs.sort((a, b) => a - b);
console.log(runs[Math.floor(runs.length / 2)].toFixed(1));
