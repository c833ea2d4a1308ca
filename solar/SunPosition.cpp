#include "solar/SunPosition.h"

#include <cmath>

#include "solar/DateAngle.h"
#include "solar/DegreeTrigonometry.h"
#include "solar/SolarConstants.h"

namespace varerazezidedev {
namespace {

// Arc tangent of a single-precision argument, rounded to single precision.
float atanSingle(double x) { return static_cast<float>(std::atan(static_cast<double>(static_cast<float>(x)))); }

// A mean anomaly: rate (degrees per century) x T1 + angle at 1900.0, the sum
// stored in single precision before the reduction.
float meanAnomaly(float rate, float angleAt1900, float T1) {
    return normalizeDegrees(static_cast<float>(static_cast<double>(rate) * T1 + angleAt1900));
}

}  // namespace

SunPosition sunPosition(float T) {
    // Longitude of the Moon's ascending node.
    const float omega = static_cast<float>(125.045f - 1934.136f * static_cast<double>(T));
    // True obliquity of the ecliptic.
    const float epsilon = static_cast<float>((-46.815f * static_cast<double>(T) + 9.2f * cosDeg(omega)) / 3600.0 + 23.439291f);
    // Its cosine and sine.
    const float cosEpsilon = static_cast<float>(cosDeg(epsilon));
    const float sinEpsilon = static_cast<float>(sinDeg(epsilon));
    // Julian centuries since 1900.0.
    const float T1 = static_cast<float>(static_cast<double>(T) + 1.0);
    const double t1 = T1;
    // Long-period terms, degrees.
    const float P = static_cast<float>((1.882f * sinDeg(150.27f * t1 + 57.24f) + 6.4f * sinDeg(20.2f * t1 + 231.19f)) / 3600.0);
    // Mean longitude of the sun.
    const float L = normalizeDegrees(static_cast<float>(36000.77f * t1 + 0.0003f * t1 * t1 + P + 279.6966f));
    // Mean anomalies of the sun, Venus, Mars and Jupiter; mean elongation of the Moon.
    const float G = meanAnomaly(35999.05f, 358.4758f, T1);
    const float G2 = meanAnomaly(58517.492f, 212.45f, T1);
    const float G4 = meanAnomaly(19139.977f, 319.58f, T1);
    const float G5 = normalizeDegrees(static_cast<float>(3034.583f * t1 + 225.28f + 0.361f * sinDeg(39.804f * t1 + 133.775f)));
    const float D = meanAnomaly(445267.12f, 350.73f, T1);
    const double g = G, g2 = G2, g4 = G4, g5 = G5;
    // Equation of the centre, seconds of arc.
    const float C = static_cast<float>((6910.057f - 17.24f * t1) * sinDeg(g) + 72.338f * sinDeg(2.0 * g) + 1.054f * sinDeg(3.0 * g));
    // Perturbations, seconds of arc.
    const float V1 = static_cast<float>(4.838f * cosDeg(g2 - g + 299.102f) + 5.526f * cosDeg(2.0 * g2 - 2.0 * g + 148.313f));
    const float V2 = static_cast<float>(2.497f * cosDeg(2.0 * g2 - 3.0 * g + 315.943f) + 1.559f * cosDeg(3.0 * g2 - 4.0 * g + 345.253f));
    const float V3 = static_cast<float>(1.024f * cosDeg(3.0 * g2 - 5.0 * g + 318.15f));
    const float V = static_cast<float>(static_cast<double>(V1) + V2 + V3);
    const float M = static_cast<float>(2.043f * cosDeg(2.0 * g - 2.0 * g4 + 343.888f) + 1.77f * cosDeg(g - 2.0 * g4 + 200.402f));
    const float J1 = static_cast<float>(7.208f * cosDeg(g - g5 + 179.532f) + 2.6f * cosDeg(263.217f - g5));
    const float J2 = static_cast<float>(2.731f * cosDeg(2.0 * g - 2.0 * g5 + 87.145f) + 1.61f * cosDeg(g - 2.0 * g5 + 109.493f));
    const float J = static_cast<float>(static_cast<double>(J1) + J2);
    const float K = static_cast<float>(6.454f * sinDeg(D));
    // Apparent longitude; -17.2 x sin Omega is the nutation in longitude.
    const float lambda = normalizeDegrees(static_cast<float>(
        L + (static_cast<double>(C) + V + M + J + K - 17.2f * sinDeg(omega)) / 3600.0));
    // Sine and cosine of the apparent longitude.
    const float sinLambda = static_cast<float>(sinDeg(lambda));
    const float cosLambda = static_cast<float>(cosDeg(lambda));
    // The sun's direction on the axes of the equator: y and z, and rho, the
    // cosine of the declination.
    const float y = static_cast<float>(static_cast<double>(cosEpsilon) * sinLambda);
    const float z = static_cast<float>(static_cast<double>(sinEpsilon) * sinLambda);
    const float rho = static_cast<float>(std::sqrt(1.0 - static_cast<double>(z) * z));

    SunPosition position;
    position.apparentLongitude = lambda;
    // Declination, degrees.
    position.declination = static_cast<float>((360.0 / twoPi) * atanSingle(static_cast<double>(z) / rho));
    // Right ascension, hours, from the half-angle form: twice the arc
    // tangent is the right ascension in radians. The divisor may be exactly 0.
    float alpha = static_cast<float>((48.0 / twoPi) * atanSingle(y / (static_cast<double>(cosLambda) + rho)));
    if (alpha < 0.0f) alpha = static_cast<float>(alpha + 24.0);
    position.rightAscension = alpha;
    return position;
}

SiderealDay siderealDay(std::int32_t N) {
    // Centuries since J2000.0 at 0 h UT of the day.
    const float T0 = static_cast<float>((static_cast<double>(static_cast<float>(N)) - j2000DayNumber) / daysPerJulianCentury);
    const double t0 = T0;
    SiderealDay day;
    // Greenwich mean sidereal time at 0 h UT less its constant, hours.
    day.centuries = t0 * (8640185.0f + t0 * (0.093104f - 6.2e-6f * t0)) / 3600.0;
    // Longitude of the Moon's ascending node.
    const float omega0 = static_cast<float>(125.045f - 1934.136f * t0);
    // Equation of the equinoxes, hours: nutation in longitude x cos of a
    // fixed obliquity, divided by 15 x 3600.
    day.equinoxes = static_cast<float>(sinDeg(omega0) * -17.2f * 0.91748f / 54000.0);
    return day;
}

float localSiderealTime(const SiderealDay& day, float t, double longitudeHours) {
    // Mean sidereal time at the day's UT hour t, hours: its value at 0 h
    // and the sidereal hours elapsed since.
    const float s1 = static_cast<float>(1.0027379f * static_cast<double>(t) + 6.6973743f);
    // Greenwich mean sidereal time, hours, not yet reduced.
    const float s2 = static_cast<float>(s1 + day.centuries);
    // Local apparent sidereal time in days: with the equation of the
    // equinoxes and the longitude in hours.
    const float x = static_cast<float>((static_cast<double>(s2) + day.equinoxes + longitudeHours) / 24.0);
    // Its fraction of a day, in hours.
    return static_cast<float>(static_cast<double>(fractionalPart(x)) * 24.0);
}

float localSiderealTime(std::int32_t N, float t, float longitude) {
    return localSiderealTime(siderealDay(N), t, longitude / 15.0);
}

}  // namespace varerazezidedev
