#pragma once
// The fixed lines of the year table's pages as they are printed, shared by
// the RTF and the PDF document: the month names above the columns and the
// two lines of column headings of each layout, and the fixed words of the
// footers. Windows-1252 ("\xE4" is ä, "\xF6" ö, "\xFC" ü).

#include "calendar/YearTable.h"

namespace varerazezidedev {

// Small print: six months a page.
constexpr const char* smallMonthNames[] = {
    "       Januar           Februar               M\xE4rz            April                Mai"
    "             Juni",
    "        Juli            August             September         Oktober            November"
    "         Dezember",
};
constexpr const char* smallColumnHeadings[] = {
    "Tag  SA       SU      SA       SU   Tag   SA       SU      SA       SU   Tag   SA"
    "       SU      SA       SU   Tag",
    "   h:mm'ss hh:mm'ss h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss h:mm'ss hh:mm'ss    h:mm'ss"
    " hh:mm'ss h:mm'ss hh:mm'ss",
};

// Large print: three months a page.
constexpr const char* largeMonthNames[] = {
    "       Januar              Februar              M\xE4rz",
    "        April                Mai                Juni",
    "        Juli               August             September",
    "       Oktober             November            Dezember",
};
constexpr const char* largeColumnHeadings[] = {
    "Tag  SA       SU   Tag   SA       SU   Tag   SA       SU   Tag",
    "   h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss",
};

// The footers' statement of the altitude and of the accuracy.
constexpr const char* horizonText = "Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont:";
constexpr const char* altitudeLabel = "H\xF6henwinkel = ";
constexpr const char* accuracyText = "Rechengenauigkeit ca. 2 Sec,";
// Before the two digits of the year and the sample day's times.
constexpr const char* sampleDayLabel = "zB: 17.05.";
// The year table's slot of that day, 17 May.
constexpr DayKey sampleDayKey = 517;

}  // namespace varerazezidedev
