/*
 * Picks the solver's sun altitude: -0.8333 degrees for Published, 0.002444 for anything else.
 */
#include "calendar/Horizon.h"

#include "calendar/RunParameters.h"

namespace varerazezidedev {

float sunAltitudeOf(HorizonConvention horizon) {
    return horizon == HorizonConvention::Published ? publishedSunAltitude : runSunAltitude;
}

}  // namespace varerazezidedev
