#pragma once
// What a calculation run leaves for the document writers and the form: one
// object for the life of the program, overwritten by each run.

#include <string>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/RunParameters.h"
#include "calendar/YearTable.h"
#include "calendar/ZoneYearTable.h"

namespace varerazezidedev {

struct CalculationState {
    RunParameters parameters;
    LeapYear leap;
    DstPeriod period;
    std::string statusLine;
    YearTable yearTable;
    // With a named zone (parameters.timeZoneName): the offsets in which the
    // table's times are written, for the calendar file's UT instants.
    CivilOffsetTable civilOffsets{};
};

}  // namespace varerazezidedev
