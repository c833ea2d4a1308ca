#pragma once
// Sine and cosine of an angle in degrees, as the sun's position and the
// rise and set solver both take them.

#include <cmath>

#include "solar/SolarConstants.h"

namespace varerazezidedev {

// Given:    degrees  an angle, double precision
// Returns:  its sine or cosine, double precision
// Notes:    the radian argument is formed in double precision from the
//           single-precision factor degToRad, on which the printed seconds
//           depend (see SolarConstants.h).
inline double sinDeg(double degrees) { return std::sin(degrees * static_cast<double>(degToRad)); }
inline double cosDeg(double degrees) { return std::cos(degrees * static_cast<double>(degToRad)); }

}  // namespace varerazezidedev
