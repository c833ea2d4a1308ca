#pragma once
// "Berechnen" with a place name and no coordinates: the place is looked up
// in the gazetteer, and its coordinates, hemispheres and zone fill the form
// before the run; where several places bear the name, the window "Ort
// wählen" lets the user choose one.

#include "run/FormEntries.h"
#include "form/ProgramState.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

enum class PlaceLookupOutcome {
    NotLookedUp,  // a coordinate was typed, or no place name: the run as ever
    Filled,       // one place found or chosen: the entries and the form hold it
    NotFound,     // no place of the name, or no gazetteer: missingEntryNote says why
    Cancelled,    // the chooser was left with "Abbrechen": the form is as it was, no run
};

struct PlaceLookup {
    PlaceLookupOutcome outcome = PlaceLookupOutcome::NotLookedUp;
    // Windows-1252, for RunSettings::missingEntryNote: begins with a blank.
    std::string missingEntryNote;
};

// Looks the typed place up where both coordinate fields are empty and a
// place name is typed (one that the run will not refuse for its
// characters), and also where the name is not the one that the last lookup
// filled the fields for while they, their hemispheres and the zone still
// hold what it put there (state.filledPlace): a new name typed over the old
// one. A field the user has edited counts as typed. One place: its German
// name in capitals, its coordinates in the entries' notation, its
// hemispheres and its zone's name go into `entries` and into the form's
// fields, and the line above the coordinates names it with its region and
// country. Several: the chooser decides. The gazetteer is read from the data
// folder on first use and kept in `state`.
PlaceLookup lookUpTypedPlace(Toolkit& toolkit, ProgramState& state, FormEntries& entries);

}  // namespace varerazezidedev
