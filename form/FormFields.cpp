/*
 * Carries the form's controls over to the run: buildMainForm asks here for each edit field's
 * typing rule, and a click on "Berechnen" copies texts and choices, unchecked, into entries that
 * the place lookup may still change.
 */
#include "form/FormFields.h"

#include "toolkit/ControlIds.h"

namespace varerazezidedev {

EditRule editRuleOf(EntryField field) {
    switch (entryInputOf(field)) {
        case EntryInput::Capitals: return EditRule::UpperCase;
        case EntryInput::DigitsOnly: return EditRule::DigitsOnly;
        case EntryInput::AnyText: break;
    }
    // AnyText breaks out to here, as would a value outside the enumeration, so every path returns
    // a rule.
    return EditRule::AnyText;
}

FormEntries readFormEntries(Toolkit& toolkit) {
    FormEntries entries;
    entries.yearText = toolkit.getText(ids::YearField);
    entries.placeName = toolkit.getText(ids::PlaceNameField);
    entries.longitudeText = toolkit.getText(ids::LongitudeField);
    entries.latitudeText = toolkit.getText(ids::LatitudeField);
    entries.timeZoneText = toolkit.getText(ids::TimeZoneField);
    // Only one button of each pair is read: any state but 1 means its counterpart, here decimal.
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
