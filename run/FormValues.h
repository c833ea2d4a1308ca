#pragma once
// The texts that the main form shows in its five edit fields whenever it is
// built, and today's date. Windows-1252. (How they differ from FormEntries
// and RunParameters: FormEntries.h.)

#include <string>

#include "platform/Platform.h"

namespace varerazezidedev {

struct FormValues {
    std::string placeName;        // PlaceNameField
    std::string yearText;         // YearField
    std::string latitudeText;     // LatitudeField
    std::string longitudeText;    // LongitudeField
    std::string timeZoneText;     // TimeZoneField
    std::string todayText;        // "yyyy,mm,dd", read at start and at "Neustart"
};

// Sets the form's texts to their defaults (this year, time zone "1", the
// others empty), reading today's date once.
void resetFormValues(FormValues& values, Platform& platform);

}  // namespace varerazezidedev
