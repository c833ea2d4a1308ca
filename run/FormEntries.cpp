/*
 * Holds the rules by which text enters the form's entries. Typed text is first reduced to what its
 * field keeps and only then stored, and both reading and writing find the field through one shared
 * switch, so they cannot disagree about which text a field means.
 */
#include "run/FormEntries.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

// The field's text, to read or to write.
template <typename Entries>
auto& textOf(Entries& entries, EntryField field) {
    // Entries deduces to const FormEntries for entryText and to FormEntries for typeEntry, so the
    // same switch yields a read-only or a writable reference.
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

EntryInput entryInputOf(EntryField field) {
    switch (field) {
        case EntryField::Year: return EntryInput::DigitsOnly;
        case EntryField::PlaceName: return EntryInput::Capitals;
        default: return EntryInput::AnyText;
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
    switch (entryInputOf(field)) {
        case EntryInput::Capitals: typed = upperCaseCp1252(typed); break;
        case EntryInput::DigitsOnly:
            // remove_if only moves the digits to the front; erase then cuts off what is left
            // behind them. "20a26" becomes "2026", and a text without digits becomes empty.
            typed.erase(std::remove_if(typed.begin(), typed.end(),
                                       [](char c) { return c < '0' || c > '9'; }),
                        typed.end());
            break;
        case EntryInput::AnyText: break;
    }
    textOf(entries, field) = typed;
}

const std::string& entryText(const FormEntries& entries, EntryField field) {
    return textOf(entries, field);
}

}  // namespace varerazezidedev
