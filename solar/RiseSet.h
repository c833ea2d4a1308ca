#pragma once
// The instants at which the centre of the sun crosses the run's altitude in
// the morning (rise) and in the evening (set).

#include <cmath>
#include <cstdint>

namespace varerazezidedev {

// The place and altitude of a calculation run, all single precision.
struct PlaceSettings {
    float latitude = 0;     // phi, degrees, north positive
    float longitude = 0;    // degrees, east positive, west negative
    float timeZone = 0;     // Z, hours east of Greenwich of local standard time
    float sunAltitude = 0;  // h0, degrees, altitude of the sun's centre at rise and set
};

// A place made ready for the solver: its settings and the sines, cosines and
// quotients of them that stay the same every day, taken once for a whole
// year. Every result is the same, bit for bit, as from the settings alone.
struct SolverPlace {
    explicit SolverPlace(const PlaceSettings& place);
    PlaceSettings settings;
    double sinLatitude;     // sin phi
    double cosLatitude;     // cos phi
    double sinAltitude;     // sin h0
    double longitudeHours;  // longitude / 15
};

// Rise and set of one day in decimal hours of local standard time (before
// any summer-time shift). A value is NaN when the sun does not cross the
// altitude that day (polar night, midnight sun, the poles); rise and set
// are absent independently: near the polar circles a day can have a rise
// whose set search finds no crossing.
struct RiseSet {
    float rise = NAN;
    float set = NAN;
    bool hasRise() const { return !std::isnan(rise); }
    bool hasSet() const { return !std::isnan(set); }
};

// Half the arc of the day: the hour angle at which the sun's centre stands
// at altitude h0.
//
// Given:    h0, latitude, declination  degrees, single precision
// Returns:  H in hours, single precision, in [0, 12]
// Notes:    c = (sin h0 - sin phi sin delta) / (cos phi cos delta) outside -1..1
//           (the sun stays above or below h0 all day) or a zero divisor (a
//           pole) gives NaN: the day has no crossing.
// Follows:  H = (90 - arcsin c) / 15, that is arccos c in hours; the arc sine
//           takes c rounded to single precision and its result is rounded too.
float semiDiurnalArc(float h0, float latitude, float declination);

// Rise and set of the sun's centre at place.sunAltitude on one date.
//
// Given:    place             latitude, longitude, time zone, altitude
//           year, month, day  the date
// Returns:  rise and set in decimal hours of local standard time, single
//           precision; NaN where the day has no crossing (see RiseSet)
// Notes:    a fixed-point iteration on the sun's hour angle started at 6 h
//           local standard time: three passes for the rise, two for the set
//           (seeded at the rise plus twice the half arc), with no convergence
//           test. The hour-angle difference is applied to the time directly,
//           without the factor between sidereal and solar time; the passes
//           make up for it, agreeing with the converged solution to well under
//           a thousandth of a second. NaN from a day without a crossing
//           propagates through the later passes.
RiseSet solveRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                     std::int8_t day);

// The rise and set that a day's row of the year table shows: the solver's,
// and where it finds none, the crossing that the day really has.
//
// Given:    place             latitude, longitude, time zone, altitude
//           year, month, day  the date
// Returns:  rise and set in decimal hours of local standard time, single
//           precision. Every time that solveRiseSet finds is returned as it
//           is, bit for bit. Where it finds no rise (or no set), the result
//           is the day's upward (downward) crossing of place.sunAltitude, or
//           NaN where the day has none.
// Notes:    the fixed-point iteration loses crossings near the polar day
//           and night: its half arc is taken at the declination of its own
//           estimate, which on the first day with a set after the midnight
//           sun (Tromso, 21 July: set 23:37) or on a day with minutes of sun
//           (Rothera, 8 July) lies beyond the polar limit although the sun
//           does cross.
//           The day is the solver's own: from the lower culmination before
//           the upper one that its passes aim at (the hour angle 0 reached
//           from 6 h local standard time) to the lower culmination after it,
//           so the days of a year follow each other without gap or overlap
//           and every time the solver finds lies in its own day. A set after
//           midnight stays with the evening before (24:20), a rise between
//           the lower culmination and midnight comes out negative; the year
//           table puts each on the row of its own civil date.
//           The search cannot miss a crossing: it takes the sun's altitude in
//           the same model (sunPosition, localSiderealTime, the same
//           single-precision steps) every 10 minutes, every 15 seconds
//           within a quarter of an hour of the culminations, between which
//           the altitude only rises or only falls, and bisects every change
//           of side to far below a second. The model's single-precision steps
//           can move a night of minutes at the lower culmination wholly to
//           one side of it; its crossing is then taken from the hour beyond
//           the day's edge. A day with two crossings of one kind keeps its
//           first rise and its last set.
// Follows:  the sine of the altitude sin phi sin delta + cos phi cos delta cos H
//           compared with sin h0, H the sun's hour angle as the solver's
//           passes form it.
RiseSet dayRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                   std::int8_t day);
// The same for a place made ready once (a year table's days).
RiseSet dayRiseSet(const SolverPlace& place, std::int16_t year, std::int8_t month, std::int8_t day);

}  // namespace varerazezidedev
