/*
 * Turns a typed time-zone name into either parsed rules or a German refusal text. The load's
 * status drives everything: loaded bytes go through the TZif parser, whose failure changes the
 * status, and one switch then picks the message. A caller tells the outcomes apart by whether the
 * rules hold a value.
 */
#include "run/ZoneEntry.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/ShownText.h"

namespace varerazezidedev {

bool looksLikeZoneName(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Plain ASCII ranges keep the test independent of the locale: "-3.5" gives false, "1e3"
        // gives true because of the e.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

ZoneEntry readZoneEntry(const std::string& typed, const std::string& folder, const char* where) {
    ZoneEntry entry;
    const std::string quoted = quotedEntry(typed);
    const TimeZoneLoad load = loadTimeZone(folder, typed);
    // A copy, since load is const and a failed parse must still be able to redirect the switch
    // below.
    TimeZoneLoad::Status status = load.status;
    if (status == TimeZoneLoad::Status::Loaded) {
        entry.rules = TimeZoneRules::fromTzif(load.bytes);
        // A file that is no zone file is told like one that cannot be read.
        if (!entry.rules) status = TimeZoneLoad::Status::Unreadable;
    }
    switch (status) {
        // Reached only with rules set, so the refusal stays empty. A new status without a case
        // would leave both members empty.
        case TimeZoneLoad::Status::Loaded: break;
        case TimeZoneLoad::Status::UnknownName:
            entry.refusal =
                "Die Zeitzone \"" + quoted + "\" kennt die Zeitzonen-Datenbank nicht. Bitte " + where +
                " die Stunden \xF6stlich von Greenwich eingeben (zum Beispiel 1 oder -3.5) oder den Namen "
                "einer Zone genau so, wie die Datenbank ihn schreibt (Gro\xDF- und Kleinbuchstaben z\xE4hlen), zum Beispiel "
                "Europe/Berlin oder America/St_Johns.";
            break;
        case TimeZoneLoad::Status::MissingIndex:
            entry.refusal = "Die Zeitzonen-Datenbank fehlt: Die Datei " + utf8ToCp1252(load.file) +
                            " kann nicht gelesen werden. Bitte die Zeitzone als Zahl der Stunden "
                            "\xF6stlich von Greenwich eingeben, zum Beispiel 1.";
            break;
        case TimeZoneLoad::Status::DamagedIndex:
            // The literal is split after \xE4 because a hex escape takes every hex digit that
            // follows, and the d of "digt" is one.
            entry.refusal = "Die Zeitzonen-Datenbank ist besch\xE4" "digt: Ihr Verzeichnis der Zonen, die Datei " +
                            utf8ToCp1252(load.file) +
                            ", ist leer oder kann nicht gelesen werden. Bitte die Zeitzone als Zahl der Stunden "
                            "\xF6stlich von Greenwich eingeben, zum Beispiel 1.";
            break;
        case TimeZoneLoad::Status::Unreadable:
            entry.refusal = "Die Datei " + utf8ToCp1252(load.file) + " der Zeitzone " + quoted +
                            " kann nicht gelesen werden oder ist keine Zeitzonen-Datei.";
            break;
    }
    return entry;
}

}  // namespace varerazezidedev
