/*
 * Sets the form's start texts from a single clock reading, so the year and today's date agree even
 * around midnight.
 */
#include "run/FormValues.h"

#include <cstdio>

namespace varerazezidedev {

void resetFormValues(FormValues& values, Platform& platform) {
    const LocalDateTime today = platform.localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d,%02d,%02d", today.year, today.month, today.day);
    values.todayText = text;
    // The padding to four digits makes the first four characters the year.
    values.yearText = values.todayText.substr(0, 4);
    values.placeName.clear();
    values.latitudeText.clear();
    values.longitudeText.clear();
    values.timeZoneText = "1";
}

}  // namespace varerazezidedev
