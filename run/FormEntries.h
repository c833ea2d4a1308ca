#pragma once
// What the user typed into the main form's five edit fields and chose in it
// when "Berechnen" was clicked: what a calculation run starts from. The
// window's event loop reads it from the form (form/FormFields.h); the
// companion builds it from its arguments.
//
// Three records carry the five texts, each for a time of its own:
// - FormEntries: the texts as typed and the choices, at one click; the run
//   reads them and keeps nothing of the record.
// - FormValues (FormValues.h): the texts the form shows whenever it is
//   built, and today's date. The run stores what was typed there (the place
//   cut to 35 characters), so that a form rebuilt after a refusal shows it;
//   the choices are not kept, every build presets them.
// - RunParameters (calendar/RunParameters.h): the checked and converted
//   input of a run, the coordinates as signed degrees and 60er texts, which
//   the year table and the documents read.

#include <string>

#include "calendar/RunParameters.h"
#include "run/FormValues.h"

namespace varerazezidedev {

// The five edit fields, in the order in which the run looks for a character
// that Windows-1252 cannot hold.
enum class EntryField { Year, PlaceName, Longitude, Latitude, TimeZone };

struct FormEntries {
    // As the fields hold them, Windows-1252.
    std::string yearText;
    std::string placeName;
    std::string longitudeText;
    std::string latitudeText;
    std::string timeZoneText;
    // The choices, preset as the form shows them when it is built.
    CoordinateNotation notation = CoordinateNotation::Sexagesimal;
    bool south = false;
    bool west = false;
    bool summerTime = true;
    DocumentStyle style = DocumentStyle::SmallPrint;
};

// What a field keeps of a typed text: capitals for the letters of the
// place name (umlauts included), only the digits of the year, every
// character of the others. The form's edit fields type under the same
// rules (form/FormFields.h).
enum class EntryInput { AnyText, Capitals, DigitsOnly };
EntryInput entryInputOf(EntryField field);

// The entries of a freshly built form: the texts of `values`, the preset
// choices.
FormEntries presetEntries(const FormValues& values);

// Puts `cp1252Text` into a field as typing it into the form would: under
// the field's rule (a place name in capitals, a year of its digits).
void typeEntry(FormEntries& entries, EntryField field, const std::string& cp1252Text);

// The text of a field.
const std::string& entryText(const FormEntries& entries, EntryField field);

}  // namespace varerazezidedev
