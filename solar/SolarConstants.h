#pragma once
// The constants that the whole solar computation shares.

namespace varerazezidedev {

// Degrees to radians, single precision: 0.017453289 (bit pattern 3C8EFA33).
// Deliberately not 0.017453292, the single-precision value nearest to pi/180:
// the printed seconds of the year table were fixed with this factor, and with
// the nearer one several percent of the days would print other seconds.
constexpr float degToRad = 0.017453289f;

// 2 pi in single precision (6.2831855). Radians are turned back into degrees
// with 360 / twoPi and into hours with 24 / twoPi, the quotients formed in
// double precision.
constexpr float twoPi = 6.2831855f;

// Day number of 2000 January 1.5 (J2000.0), the origin of the time arguments.
constexpr double j2000DayNumber = 51544.5;

// Days in a Julian century.
constexpr double daysPerJulianCentury = 36525.0;

}  // namespace varerazezidedev
