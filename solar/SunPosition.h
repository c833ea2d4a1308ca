#pragma once
// The sun's apparent geocentric position and the local apparent sidereal time.

#include <cstdint>

namespace varerazezidedev {

struct SunPosition {
    float rightAscension = 0;     // alpha, hours, 0 <= alpha < 24
    float declination = 0;        // delta, degrees
    float apparentLongitude = 0;  // lambda, degrees, 0 <= lambda < 360
};

// Apparent geocentric right ascension and declination of the sun.
//
// Given:    T  Julian centuries of 36525 days since 2000 January 1.5,
//              single precision (the caller stores it before the call)
// Returns:  alpha in hours [0, 24), delta and lambda in degrees, single precision
// Notes:    every step ends in a single-precision value; sine and cosine take
//           degrees x degToRad formed in double; arc tangents take a
//           single-precision argument and their result is rounded to single
//           precision. Near the September equinox cos lambda + rho can be
//           exactly 0: the quotient is then meant to be +-infinity and the arc
//           tangent +-pi/2, which gives a right ascension of 12 h.
// Follows:  an abridgement of Newcomb's theory of the sun (mean elements of
//           1900.0, equation of the centre, perturbations by Venus, Mars,
//           Jupiter and the Moon, two long-period terms, nutation in longitude;
//           no aberration term), with the true obliquity of the ecliptic.
SunPosition sunPosition(float T);

// Local apparent sidereal time.
//
// Given:    N          modified Julian day number of the date (0 h UT)
//           t          Universal Time in hours from 0 h of the date, single
//                      precision, any value (also negative or above 24)
//           longitude  degrees, east positive, single precision
// Returns:  hours in [0, 24), single precision
// Follows:  the IAU 1982 expression for Greenwich mean sidereal time (with the
//           coefficient 8640184.812866 held in single precision as 8640185),
//           plus the equation of the equinoxes with a fixed obliquity.
float localSiderealTime(std::int32_t N, float t, float longitude);

// The terms of the sidereal time that depend on the date alone, for a caller
// that takes the sidereal time of one date again and again (the rise and set
// solver takes it in every pass).
struct SiderealDay {
    double centuries = 0;  // T0 (8640185 + T0 (0.093104 - 6.2e-6 T0)) / 3600, hours
    float equinoxes = 0;   // e, the equation of the equinoxes, hours
};

// Given:    N  modified Julian day number of the date (0 h UT)
// Returns:  the date's terms of localSiderealTime
SiderealDay siderealDay(std::int32_t N);

// localSiderealTime(N, t, longitude), bit for bit, from the date's terms.
//
// Given:    day             siderealDay(N)
//           t               as localSiderealTime
//           longitudeHours  the longitude (single precision) / 15, double
// Returns:  hours in [0, 24), single precision
float localSiderealTime(const SiderealDay& day, float t, double longitudeHours);

}  // namespace varerazezidedev
