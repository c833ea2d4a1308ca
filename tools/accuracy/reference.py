"""Reference sunrise and sunset from ERFA, the routines behind astropy.

The same definition as the program: the instant at which the centre of the
sun stands at a given true geocentric altitude, no refraction. The altitude
comes from the sun's apparent geocentric right ascension and declination
(true equator and equinox of date, aberration included) and the local
apparent sidereal time; there is no topocentric parallax.

Everything is computed offline: the Earth's position is ERFA's built-in
VSOP2000 abridgement (epv00, astropy's ephemeris 'builtin'), precession and
nutation IAU 2006/2000A (pnm06a), the sidereal time gst06a. `check_against_astropy`
shows that this path gives astropy's get_sun() -> TETE exactly.

Times: the program's clock times are read as UT1 + zone (UT1 - UTC stays
below 0.9 s and lies outside both). The ephemeris needs TT = UT1 + Delta T,
taken from the Espenak-Meeus polynomials; an error of a few seconds in
Delta T moves a sunrise by hundredths of a second.
"""

import numpy as np
import erfa

MJD_ZERO = 2400000.5
AU_PER_DAY_IN_C = 173.1446326846693  # speed of light in au per day


def delta_t_seconds(year):
    """TT - UT1 in seconds for a decimal year (Espenak & Meeus, NASA)."""
    y = float(year)
    if 1941 <= y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t * t / 233 + t ** 3 / 2547
    if 1961 <= y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t * t / 260 - t ** 3 / 718
    if 1986 <= y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t ** 2 + 0.0017275 * t ** 3
                + 0.000651814 * t ** 4 + 0.00002373599 * t ** 5)
    if 2005 <= y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t * t
    if 2050 <= y < 2150:
        return -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y)
    u = (y - 1820) / 100
    return -20 + 32 * u * u


def apparent_sun(mjd_tt):
    """Apparent geocentric RA and Dec of the sun (radians), true equator and
    equinox of date, for TT given as modified Julian days (array)."""
    mjd_tt = np.asarray(mjd_tt, dtype=float)
    helio, bary = erfa.epv00(MJD_ZERO, mjd_tt)
    earth = helio["p"]
    velocity = bary["v"] / AU_PER_DAY_IN_C
    distance = np.sqrt((earth ** 2).sum(-1))
    earth_direction = earth / distance[..., None]
    inverse_lorentz = np.sqrt(1 - (velocity ** 2).sum(-1))
    sun_direction = -erfa.ab(earth_direction, -velocity, distance, inverse_lorentz)
    true_of_date = erfa.rxp(erfa.pnm06a(MJD_ZERO, mjd_tt), sun_direction)
    ra, dec = erfa.c2s(true_of_date)
    return erfa.anp(ra), dec


def altitude_deg(mjd_ut1, latitude_deg, longitude_deg, delta_t):
    """True geocentric altitude of the sun's centre in degrees at UT1 instants
    (modified Julian days, array); longitude east positive."""
    mjd_ut1 = np.asarray(mjd_ut1, dtype=float)
    mjd_tt = mjd_ut1 + delta_t / 86400.0
    ra, dec = apparent_sun(mjd_tt)
    gast = erfa.gst06a(MJD_ZERO, mjd_ut1, MJD_ZERO, mjd_tt)
    hour_angle = gast + np.radians(longitude_deg) - ra
    phi = np.radians(latitude_deg)
    sin_alt = np.sin(phi) * np.sin(dec) + np.cos(phi) * np.cos(dec) * np.cos(hour_angle)
    return np.degrees(np.arcsin(np.clip(sin_alt, -1, 1)))


class SunTrack:
    """The sun's apparent RA, Dec and the apparent sidereal time at Greenwich,
    computed exactly with ERFA at hourly nodes between mjd_start and mjd_end
    (UT1, modified Julian days) and interpolated linearly between them. Over
    one hour the interpolation errs by far less than 0.01 arcsecond (under a
    millisecond of a rise or set) and makes a year of searches cheap."""

    def __init__(self, mjd_start, mjd_end, delta_t):
        self.nodes = np.arange(mjd_start - 1 / 24, mjd_end + 2 / 24, 1 / 24)
        tt = self.nodes + delta_t / 86400.0
        ra, self.dec = apparent_sun(tt)
        self.ra = np.unwrap(ra)
        self.gast = np.unwrap(erfa.gst06a(MJD_ZERO, self.nodes, MJD_ZERO, tt))

    def altitude_deg(self, mjd_ut1, latitude_deg, longitude_deg):
        ra = np.interp(mjd_ut1, self.nodes, self.ra)
        dec = np.interp(mjd_ut1, self.nodes, self.dec)
        gast = np.interp(mjd_ut1, self.nodes, self.gast)
        hour_angle = gast + np.radians(longitude_deg) - ra
        phi = np.radians(latitude_deg)
        sin_alt = np.sin(phi) * np.sin(dec) + np.cos(phi) * np.cos(dec) * np.cos(hour_angle)
        return np.degrees(np.arcsin(np.clip(sin_alt, -1, 1)))


def crossings(latitude, longitude, altitude, mjd_start, mjd_end, delta_t, step_minutes=2.0):
    """All instants (UT1, modified Julian days) between mjd_start and mjd_end
    at which the sun's centre crosses `altitude` degrees upward (rises) and
    downward (sets). A grid of step_minutes finds the brackets, bisection
    refines them to well under a millisecond. A day on which the sun stays
    above or below the altitude for less than the grid step may be missed;
    that happens only on the last days before polar night or midnight sun."""
    track = SunTrack(mjd_start, mjd_end, delta_t)
    grid = np.arange(mjd_start, mjd_end, step_minutes / 1440.0)
    above = track.altitude_deg(grid, latitude, longitude) >= altitude
    upward = np.nonzero(~above[:-1] & above[1:])[0]
    downward = np.nonzero(above[:-1] & ~above[1:])[0]

    def refine(index, rising):
        low, high = grid[index].copy(), grid[index + 1].copy()
        for _ in range(36):
            middle = 0.5 * (low + high)
            is_above = track.altitude_deg(middle, latitude, longitude) >= altitude
            before = ~is_above if rising else is_above
            low = np.where(before, middle, low)
            high = np.where(before, high, middle)
        return 0.5 * (low + high)

    return refine(upward, True), refine(downward, False)


def check_against_astropy():
    """Largest difference (arcseconds) between apparent_sun and astropy's
    get_sun() transformed to TETE, at a few instants."""
    from astropy.utils import iers
    iers.conf.auto_download = False
    import warnings
    from astropy.time import Time
    from astropy.coordinates import get_sun, TETE
    mjd = np.array([33282.3, 54466.3, 61212.5, 69807.75])  # 1950, 2008, 2026, 2050
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        times = Time(mjd, format="mjd", scale="tt")
        theirs = get_sun(times).transform_to(TETE(obstime=times))
        ra, dec = apparent_sun(mjd)
        d_ra = (np.degrees(ra) - theirs.ra.deg + 180) % 360 - 180
        d_dec = np.degrees(dec) - theirs.dec.deg
    return 3600 * float(np.max(np.hypot(d_ra * np.cos(dec), d_dec)))
