#include "form/FormEntries.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// The field's text, to read or to write.
template <typename Entries>
auto& textOf(Entries& entries, EntryField field) {
    switch (field) {
        case EntryField::Year: return entries.yearText;
        case EntryField::PlaceName: return entries.placeName;
        case EntryField::Longitude: return entries.longitudeText;
        case EntryField::Latitude: return entries.latitudeText;
        case EntryField::TimeZone: break;
    }
    return entries.timeZoneText;
}

}  // namespace

EditRule editRuleOf(EntryField field) {
    switch (field) {
        case EntryField::Year: return EditRule::DigitsOnly;
        case EntryField::PlaceName: return EditRule::UpperCase;
        default: return EditRule::AnyText;
    }
}

FormEntries presetEntries(const FormValues& values) {
    FormEntries entries;
    entries.yearText = values.yearText;
    entries.placeName = values.placeName;
    entries.longitudeText = values.longitudeText;
    entries.latitudeText = values.latitudeText;
    entries.timeZoneText = values.timeZoneText;
    return entries;
}

void typeEntry(FormEntries& entries, EntryField field, const std::string& cp1252Text) {
    std::string typed = cp1252Text;
    switch (editRuleOf(field)) {
        case EditRule::UpperCase: typed = upperCaseCp1252(typed); break;
        case EditRule::DigitsOnly:
            typed.erase(std::remove_if(typed.begin(), typed.end(),
                                       [](char c) { return c < '0' || c > '9'; }),
                        typed.end());
            break;
        case EditRule::AnyText: break;
    }
    textOf(entries, field) = typed;
}

const std::string& entryText(const FormEntries& entries, EntryField field) {
    return textOf(entries, field);
}

FormEntries readFormEntries(Toolkit& toolkit) {
    FormEntries entries;
    entries.yearText = toolkit.getText(ids::YearField);
    entries.placeName = toolkit.getText(ids::PlaceNameField);
    entries.longitudeText = toolkit.getText(ids::LongitudeField);
    entries.latitudeText = toolkit.getText(ids::LatitudeField);
    entries.timeZoneText = toolkit.getText(ids::TimeZoneField);
    entries.notation = toolkit.getState(ids::SexagesimalOption) == 1 ? CoordinateNotation::Sexagesimal
                                                                     : CoordinateNotation::Decimal;
    entries.south = toolkit.getState(ids::SouthOption) == 1;
    entries.west = toolkit.getState(ids::WestOption) == 1;
    entries.summerTime = toolkit.getState(ids::SummerTimeBox) == 1;
    entries.style = toolkit.getState(ids::LargePrintOption) == 1 ? DocumentStyle::LargePrint
                                                                 : DocumentStyle::SmallPrint;
    return entries;
}

}  // namespace varerazezidedev
