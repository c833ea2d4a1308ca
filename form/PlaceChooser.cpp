#include "form/PlaceChooser.h"

#include <algorithm>

#include "form/CalculationRun.h"
#include "form/PlaceLookup.h"
#include "platform/Cp1252.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// The chooser's size at 96 DPI: wide enough for a row of name, region,
// country, coordinates, zone and population of most places.
constexpr int chooserWidth = 640;
constexpr int chooserHeight = 290;

// The characters the run refuses in a place name: such a name is not looked
// up, so that the run's own message names the fault.
bool runRefusesName(const std::string& name) {
    return name.find_first_of(forbiddenPlaceCharacters) != std::string::npos ||
           std::any_of(name.begin(), name.end(), isControlByte);
}

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The window "Ort wählen": the places, the most populous first, the first
// one selected. Returns the row chosen, or -1 when the user left it.
int choosePlace(Toolkit& toolkit, const std::string& typed, const std::vector<Place>& places,
                CoordinateNotation notation) {
    using namespace ids;
    toolkit.setInputEnabled(MainWindow, false);
    int chosen = -1;
    if (toolkit.openWindow(PlaceChooserWindow, 0, 0, chooserWidth, chooserHeight,
                           "Ort w\xE4hlen", WindowKind::Dialog)) {
        toolkit.createLabel(PlaceChooserLabel, 10, 10, chooserWidth - 20, 20,
                            "\x84" + typed + "\x93 passt auf " + std::to_string(places.size()) +
                                " Orte. Bitte w\xE4hlen Sie einen:",
                            LabelAlignment::Left);
        toolkit.createChoiceList(PlaceChooserList, 10, 35, chooserWidth - 20, chooserHeight - 80);
        toolkit.setAccessibleName(PlaceChooserList, "Orte");
        for (const Place& place : places) toolkit.addLine(PlaceChooserList, placeLine(place, notation));
        toolkit.createButton(PlaceChooserAccept, chooserWidth - 220, chooserHeight - 35, 100, 25,
                             "\xDC" "bernehmen");
        toolkit.createButton(PlaceChooserCancel, chooserWidth - 110, chooserHeight - 35, 100, 25,
                             "Abbrechen");
        for (;;) {
            const EventKind event = toolkit.waitEvent();
            if (event == EventKind::CloseRequest) break;
            if (event != EventKind::ControlEvent) continue;
            const int control = toolkit.eventControl();
            if (control == PlaceChooserCancel) break;
            if (control == PlaceChooserAccept || control == PlaceChooserList) {
                chosen = toolkit.selectedLine(PlaceChooserList);
                if (chosen >= 0 && chosen < static_cast<int>(places.size())) break;
                chosen = -1;
            }
        }
    }
    // The form takes input again before the chooser goes, so that the
    // system gives it the activation.
    toolkit.setInputEnabled(MainWindow, true);
    toolkit.closeWindow(PlaceChooserWindow);
    return chosen;
}

// Whether the fields hold what the last lookup put there, for another name
// than the one they were filled for: the user typed a new name over the old.
bool nameChangedOverFilledPlace(const std::optional<FilledPlace>& filled, const FormEntries& entries) {
    return filled && entries.placeName != filled->name && entries.latitudeText == filled->latitudeText &&
           entries.longitudeText == filled->longitudeText && entries.timeZoneText == filled->timeZoneText &&
           entries.south == filled->south && entries.west == filled->west;
}

// The place in the entries and in the form's fields and options, and named
// in the line above the coordinates.
void showPlace(Toolkit& toolkit, FormEntries& entries, const Place& place) {
    typeEntry(entries, EntryField::PlaceName, documentPlaceName(place));
    fillPlaceEntries(entries, place);
    toolkit.setText(ids::PlaceNameField, entries.placeName);
    toolkit.setText(ids::LatitudeField, entries.latitudeText);
    toolkit.setText(ids::LongitudeField, entries.longitudeText);
    toolkit.setText(ids::TimeZoneField, entries.timeZoneText);
    toolkit.setState(entries.south ? ids::SouthOption : ids::NorthOption, 1);
    toolkit.setState(entries.west ? ids::WestOption : ids::EastOption, 1);
    toolkit.setText(ids::ExampleLabel, placeUsedText(place));
}

}  // namespace

PlaceLookup lookUpTypedPlace(Toolkit& toolkit, ProgramState& state, FormEntries& entries) {
    PlaceLookup lookup;
    const std::string typed = entries.placeName.substr(0, longestPlaceName);
    if (isBlank(typed) || runRefusesName(typed)) return lookup;
    if (nameChangedOverFilledPlace(state.filledPlace, entries)) {
        // The old place's coordinates are no entry of the user's: the new
        // name is looked up as if they had never been filled in.
        entries.latitudeText.clear();
        entries.longitudeText.clear();
    }
    if (!entries.latitudeText.empty() || !entries.longitudeText.empty()) return lookup;
    std::string failedFile;
    const Gazetteer* gazetteer = gazetteerOf(state.gazetteer, state.startup.dataFolder, failedFile);
    if (gazetteer == nullptr) {
        lookup.outcome = PlaceLookupOutcome::NotFound;
        lookup.missingEntryNote = " Das Ortsverzeichnis " + failedFile +
                                  " l\xE4sst sich nicht lesen; geben Sie Breiten- und L\xE4ngengrad ein.";
        return lookup;
    }
    const Gazetteer::Search search = gazetteer->search(typed);
    if (search.places.empty()) {
        lookup.outcome = PlaceLookupOutcome::NotFound;
        lookup.missingEntryNote =
            " Den Ort gibt es im Ortsverzeichnis nicht; geben Sie Breiten- und L\xE4ngengrad ein.";
        return lookup;
    }
    int chosen = 0;
    if (search.places.size() > 1) {
        chosen = choosePlace(toolkit, typed, search.places, entries.notation);
        if (chosen < 0) {
            lookup.outcome = PlaceLookupOutcome::Cancelled;
            return lookup;
        }
    }
    showPlace(toolkit, entries, search.places[static_cast<std::size_t>(chosen)]);
    state.filledPlace = FilledPlace{entries.placeName, entries.latitudeText, entries.longitudeText,
                                    entries.timeZoneText, entries.south, entries.west};
    lookup.outcome = PlaceLookupOutcome::Filled;
    return lookup;
}

}  // namespace varerazezidedev
