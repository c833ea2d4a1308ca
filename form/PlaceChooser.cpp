#include "form/PlaceChooser.h"

#include <algorithm>

#include "run/CalculationRun.h"
#include "run/PlaceLookup.h"
#include "platform/Cp1252.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// The chooser's size at 96 DPI: wide enough for the columns of most
// places; the table scrolls sideways for the others.
constexpr int chooserWidth = 760;
constexpr int chooserHeight = 330;
// The rows the chooser shows at most, the most populous first: more are
// found by naming the country or region.
constexpr std::size_t chooserRows = 200;

// The characters the run refuses in a place name: such a name is not looked
// up, so that the run's own message names the fault.
bool runRefusesName(const std::string& name) {
    return name.find_first_of(forbiddenPlaceCharacters) != std::string::npos ||
           std::any_of(name.begin(), name.end(), isControlByte);
}

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The window "Ort wählen": the headline, the places in a table, the most
// populous first (at most chooserRows of them, with a line that says how to
// find the others), the first one selected. Returns the row chosen, or -1
// when the user left it.
int choosePlace(Toolkit& toolkit, const std::string& headline, const std::string& typed,
                const std::vector<Place>& places) {
    using namespace ids;
    toolkit.setInputEnabled(MainWindow, false);
    int chosen = -1;
    const std::size_t shown = std::min(places.size(), chooserRows);
    if (toolkit.openWindow(PlaceChooserWindow, 0, 0, chooserWidth, chooserHeight,
                           "Ort w\xE4hlen", WindowKind::Dialog)) {
        toolkit.createLabel(PlaceChooserLabel, 10, 10, chooserWidth - 20, 20,
                            headline, LabelAlignment::Left);
        toolkit.createChoiceTable(PlaceChooserList, 10, 35, chooserWidth - 20, chooserHeight - 105,
                                  placeColumnHeadings());
        toolkit.setAccessibleName(PlaceChooserList, "Orte");
        for (std::size_t i = 0; i < shown; ++i) toolkit.addRow(PlaceChooserList, placeCells(places[i]));
        toolkit.createLabel(PlaceChooserQualifyLabel, 10, chooserHeight - 65, chooserWidth - 20, 20,
                            qualifyLine(typed), LabelAlignment::Left);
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
                if (chosen >= 0 && chosen < static_cast<int>(shown)) break;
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
    if (search.damaged) {
        lookup.outcome = PlaceLookupOutcome::NotFound;
        lookup.missingEntryNote = " Das Ortsverzeichnis " + state.startup.dataFolder + gazetteerFileName +
                                  " ist besch\xE4" "digt; geben Sie Breiten- und L\xE4ngengrad ein.";
        return lookup;
    }
    // A name that only begins place names, or is a few letters from
    // them, is never taken without asking.
    using Kind = Gazetteer::Search::Kind;
    std::vector<Place> offered = search.places;
    std::string label = chooserHeadline(typed, std::max(search.total, offered.size()),
                                        std::min(offered.size(), chooserRows));
    if (search.kind == Kind::Prefix || (search.kind == Kind::None && !search.otherQualifier)) {
        offered.insert(offered.end(), search.suggestions.begin(), search.suggestions.end());
        label = "\x84" + typed + "\x93 ist kein Ortsname. Meinten Sie einen dieser Orte?";
        if (search.total > chooserRows) {
            label += " Hier die " + std::to_string(chooserRows) + " mit den meisten Einwohnern.";
        }
    }
    if (offered.empty() || search.otherQualifier) {
        lookup.outcome = PlaceLookupOutcome::NotFound;
        const PlaceQuery query = splitPlaceQuery(typed);
        lookup.missingEntryNote =
            search.otherQualifier
                ? " \x84" + query.name + "\x93 gibt es im Ortsverzeichnis, aber nicht in \x84" +
                      query.qualifier + "\x93; geben Sie Breiten- und L\xE4ngengrad ein."
                : " Den Ort gibt es im Ortsverzeichnis (den Orten mit 500 Einwohnern oder mehr) "
                  "nicht; geben Sie Breiten- und L\xE4ngengrad ein.";
        return lookup;
    }
    int chosen = 0;
    if (offered.size() > 1 || search.kind != Kind::Exact) {
        chosen = choosePlace(toolkit, label, typed, offered);
        if (chosen < 0) {
            lookup.outcome = PlaceLookupOutcome::Cancelled;
            return lookup;
        }
    }
    showPlace(toolkit, entries, offered[static_cast<std::size_t>(chosen)]);
    state.filledPlace = FilledPlace{entries.placeName, entries.latitudeText, entries.longitudeText,
                                    entries.timeZoneText, entries.south, entries.west};
    lookup.outcome = PlaceLookupOutcome::Filled;
    return lookup;
}

}  // namespace varerazezidedev
