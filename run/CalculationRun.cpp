#include "run/CalculationRun.h"

#include <cmath>
#include <utility>

#include "calendar/CoordinateNotation.h"
#include "documents/CalendarFile.h"
#include "documents/DocumentSaving.h"
#include "documents/DocumentFile.h"
#include "documents/LargePrintDocument.h"
#include "documents/PdfYearTable.h"
#include "documents/SmallPrintDocument.h"
#include "documents/SpreadsheetFile.h"
#include "run/SaveMessages.h"
#include "run/ZoneEntry.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

// The messages of the refused entries (Windows-1252: "\xE4" is ä, "\xF6" ö,
// "\xFC" ü; a literal is split where a hex digit follows an escape).
constexpr const char* commaOrMinusText =
    "Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen";
constexpr const char* digitsText =
    "Wenn Sie sich f\xFCr (60er) statt f\xFCr (10er) bei der Eingabe entschieden haben, "
    "dann geben Sie bitte Zahlen unter 60' und 60'' ein.";
constexpr const char* missingEntryText =
    "Fehlende oder falsche Eingabe Jahr, Ort, L\xE4nge oder Breite.";

// The title and text of a refused entry.
struct Refusal {
    const char* title;
    const char* text;

    RunMessage message() const { return {title, text}; }
};

constexpr Refusal longitudeCommaOrMinus{"Achtung bei L\xE4nge Koordinaten !", commaOrMinusText};
constexpr Refusal latitudeCommaOrMinus{"Achtung bei Breite Koordinaten !", commaOrMinusText};
constexpr Refusal specialCharacter{
    "Achtung !",
    "Sonderzeichen wie \\ / : * ?  < > | # d\xFCrfen auf keinen Fall verwendet werden!"};
constexpr Refusal longitudeDigits{
    "Darstellung Stellen nach dem Punkt bei Koordinate L\xE4nge falsch !", digitsText};
constexpr Refusal latitudeDigits{
    "Darstellung Stellen nach dem Punkt bei Koordinate Breite falsch !", digitsText};
constexpr Refusal missingEntry{"Achtung !", missingEntryText};

// The same refusals for the companion, which names its options where the
// form's messages name its fields and choices.
constexpr Refusal longitudeCommaOrMinusOption{
    "Achtung bei --laengengrad !",
    "Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen, westliche "
    "L\xE4nge mit --west"};
constexpr Refusal latitudeCommaOrMinusOption{
    "Achtung bei --breitengrad !",
    "Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen, s\xFC"
    "dliche Breite mit --sued"};
constexpr const char* digitsOptionText =
    "Mit --system 60 (Vorgabe) folgen dem Punkt Minuten und Sekunden: bitte Zahlen unter 60' "
    "und 60'' angeben, oder Dezimalgrad mit --system 10.";
constexpr Refusal longitudeDigitsOption{
    "Darstellung Stellen nach dem Punkt bei --laengengrad falsch !", digitsOptionText};
constexpr Refusal latitudeDigitsOption{
    "Darstellung Stellen nach dem Punkt bei --breitengrad falsch !", digitsOptionText};
constexpr Refusal missingEntryOption{
    "Achtung !", "Fehlende oder falsche Angabe --jahr, --ortsname, --laengengrad oder --breitengrad."};

// The refusal as the run's messages name the entries.
const Refusal& named(const Refusal& formFields, const Refusal& options, EntryNames names) {
    return names == EntryNames::CompanionOptions ? options : formFields;
}
constexpr Refusal badTimeZone{
    "Achtung bei Zeitzone !",
    "Bitte die Zeitzone als Zahl der Stunden \xF6stlich von Greenwich eingeben, mit Punkt "
    "statt Komma, zum Beispiel 1 oder 5.5 (von -12 bis 14). Ein Minuszeichen davor nur f\xFCr "
    "Zonen westlich von Greenwich, zum Beispiel -5."};
constexpr const char* unrepresentableTitle = "Achtung, Zeichen nicht darstellbar !";
// The year reaches beyond what a calendar file can write.
constexpr Refusal outsideCalendar{
    "Achtung !",
    "Eine Kalenderdatei kann nur Zeiten vom 1.1.1 bis 31.12.9999 des gregorianischen "
    "Kalenders aufnehmen, dieses Jahr reicht dar\xFC"
    "ber hinaus. Bitte die Tabelle mit --format rtf, pdf oder csv speichern."};
// A calendar file of events at the times would hold none: the sun neither
// rises nor sets all year.
constexpr Refusal noRiseOrSet{
    "Achtung !",
    "An diesem Ort geht die Sonne im ganzen Jahr weder auf noch unter, eine Kalenderdatei "
    "h\xE4tte keinen Termin. Die ganzt\xE4gigen Termine (--ganztags) oder die Tabelle "
    "(--format rtf, pdf oder csv) zeigen jeden Tag."};

// A hemisphere letter of a typed coordinate against the option chosen.
constexpr Refusal latitudeLetter{
    "Achtung bei Breite Koordinaten !",
    "Die Breite nennt mit N die n\xF6rdliche Halbkugel, gew\xE4hlt ist aber \x84s\xFC" "d\x93. Bitte "
    "den Buchstaben oder die Wahl \xE4ndern."};
constexpr Refusal longitudeLetter{
    "Achtung bei L\xE4nge Koordinaten !",
    "Die L\xE4nge nennt mit O (E) die \xF6stliche Halbkugel, gew\xE4hlt ist aber \x84west\x93. Bitte "
    "den Buchstaben oder die Wahl \xE4ndern."};
constexpr Refusal latitudeLetterOption{
    "Achtung bei --breitengrad !",
    "--breitengrad nennt mit N die n\xF6rdliche Halbkugel, gegeben ist aber --sued."};
constexpr Refusal longitudeLetterOption{
    "Achtung bei --laengengrad !",
    "--laengengrad nennt mit O (E) die \xF6stliche Halbkugel, gegeben ist aber --west."};
constexpr Refusal noNearestZone{
    "Achtung bei Zeitzone !",
    "Ohne Ortsverzeichnis l\xE4sst sich die Zeitzone nicht nach dem n\xE4" "chsten Ort w\xE4hlen. Bitte "
    "die Stunden \xF6stlich von Greenwich eingeben (zum Beispiel 1) oder den Namen der Zone, zum "
    "Beispiel Europe/Berlin."};

constexpr float highestLatitude = 90.0f;
constexpr float highestLongitude = 180.0f;

// The field as the message names it, in the genitive ("des Ortsnamens"),
// or the companion's option ("von --ortsname").
std::string fieldName(EntryField field, EntryNames names) {
    if (names == EntryNames::CompanionOptions) {
        switch (field) {
            case EntryField::Year: return "von --jahr";
            case EntryField::PlaceName: return "von --ortsname";
            case EntryField::Longitude: return "von --laengengrad";
            case EntryField::Latitude: return "von --breitengrad";
            case EntryField::TimeZone: break;
        }
        return "von --zeitzone";
    }
    switch (field) {
        case EntryField::Year: return "des Jahres";
        case EntryField::PlaceName: return "des Ortsnamens";
        case EntryField::Longitude: return "der L\xE4nge";
        case EntryField::Latitude: return "der Breite";
        case EntryField::TimeZone: break;
    }
    return "der Zeitzone";
}

// "Das 3. Zeichen des Ortsnamens gibt es im Zeichensatz Windows-1252 nicht ..."
std::string unrepresentableText(const UnrepresentableCharacter& found, EntryNames names) {
    return "Das " + std::to_string(found.position) + ". Zeichen " + fieldName(found.field, names) +
           " gibt es im Zeichensatz Windows-1252 nicht, in dem das Programm die Tabelle "
           "schreibt. Bitte ersetzen Sie es, einen Buchstaben zum Beispiel durch denselben "
           "ohne Akzent.";
}

// The position (from 1) of the first character of a place name that a file
// name and a printed heading cannot show: a control character (tab, line
// break, ...) or one of the five bytes that Windows-1252 leaves undefined.
// 0 when there is none.
std::size_t findInvisibleCharacter(const std::string& placeName) {
    for (std::size_t i = 0; i < placeName.size(); ++i) {
        if (isControlByte(placeName[i])) return i + 1;
    }
    return 0;
}

std::string invisibleCharacterText(std::size_t position, EntryNames names) {
    return "Das " + std::to_string(position) + ". Zeichen " +
           fieldName(EntryField::PlaceName, names) +
           " ist ein unsichtbares Steuerzeichen (etwa ein Tabulator "
           "oder Zeilenumbruch), das weder im Dateinamen noch in der Tabelle stehen kann. Bitte "
           "l\xF6schen Sie es.";
}

// "Den Namen „CON“ reserviert Windows ...": a document file name that
// stands for a device (reservedDeviceName).
std::string reservedNameText(const std::string& device, const std::string& fileName,
                             EntryNames names) {
    const std::string entry =
        names == EntryNames::CompanionOptions ? "--ortsname" : "den Ortsnamen";
    return "Den Namen \x84" + device + "\x93 reserviert Windows f\xFCr ein Ger\xE4t, auch mit "
           "einer Endung wie in " + fileName + ": eine Datei dieses Namens l\xE4sst sich dort "
           "weder speichern noch \xF6" "ffnen. Bitte " + entry + " \xE4ndern oder erg\xE4nzen.";
}

// A whole number (so neither empty nor "1,5" nor "abc") within the zones of
// the world.
bool isTimeZoneAcceptable(const std::string& text, float timeZone) {
    return isWholeDecimalNumber(text) && timeZone >= westernmostTimeZone &&
           timeZone <= easternmostTimeZone;
}

// "heute,  6.1.  SA SU = " and the year table's text of the same calendar day
// in the run's year. todayText is "yyyy,mm,dd".
std::string todayLine(const std::string& todayText, const YearTable& table) {
    const int month = static_cast<int>(readInteger(todayText.substr(5, 2)));
    const int day = static_cast<int>(readInteger(todayText.substr(todayText.size() - 2)));
    return "heute,  " + std::to_string(day) + "." + std::to_string(month) + ".  SA SU = " +
           table[month * 100 + day];
}

// The run's file composed and saved, or why it was not even tried.
struct RunDocument {
    RunDocument(SaveResult result) : saved(std::move(result)) {}
    explicit RunDocument(const Refusal& why) : refusal(&why) {}

    SaveResult saved;
    const Refusal* refusal = nullptr;  // a calendar file without any event: nothing saved
    // The events that a saved calendar file could not hold.
    std::vector<std::string> calendarLeftOut;
};

// The calendar file of the run's year, with the reminders asked for. Where
// the format cannot write some events of an edge year, the file holds the
// others and the document names those left out.
RunDocument saveRunCalendar(CalendarForm form, std::optional<int> reminderMinutes,
                            const CalculationState& state, const std::string& fileName,
                            const DocumentTarget& target, Platform& platform) {
    ComposedCalendar calendar =
        composeCalendar(state, platform.utcSecondsSince1970(), form, reminderMinutes);
    if (calendar.events == 0) {
        return RunDocument(calendar.leftOut.empty() ? noRiseOrSet : outsideCalendar);
    }
    RunDocument document = saveDocumentBytes(calendar.text, fileName, target);
    if (document.saved.saved()) document.calendarLeftOut = std::move(calendar.leftOut);
    return document;
}

// The run's file composed and saved: the RTF table of the run's style, or
// the calendar or spreadsheet file of the same year table.
RunDocument saveRunDocument(DocumentFormat format, std::optional<int> reminderMinutes,
                            CalculationState& state, const DocumentTarget& target,
                            Platform& platform) {
    const std::string fileName = runDocumentFileName(state.parameters, format);
    switch (format) {
        case DocumentFormat::Calendar:
        case DocumentFormat::AllDayCalendar:
            return saveRunCalendar(format == DocumentFormat::AllDayCalendar ? CalendarForm::AllDay
                                                                            : CalendarForm::Events,
                                   reminderMinutes, state, fileName, target, platform);
        case DocumentFormat::Spreadsheet:
            return saveDocumentBytes(composeSpreadsheet(state), fileName, target);
        case DocumentFormat::Pdf:
            return saveDocumentBytes(composePdfYearTable(state, platform.utcSecondsSince1970()),
                                     fileName, target);
        case DocumentFormat::Rtf: break;
    }
    return composeAndSaveDocument(state, fileName, target,
                                  state.parameters.documentStyle == DocumentStyle::LargePrint
                                      ? composeLargePrintDocument
                                      : composeSmallPrintDocument);
}

// What the entries' checks came to: the refusal, or the zone the time-zone
// field names (none where it holds hours).
struct CheckedEntries {
    std::optional<RunMessage> refusal;
    std::optional<TimeZoneRules> zone;
};

CheckedEntries refusedFor(const Refusal& refusal) { return {refusal.message(), std::nullopt}; }

// The entries read into the run's parameters as they are typed, before any
// check: the year keeps the low 16 bits of its number, the place its first
// 35 characters, the time zone what readDecimal makes of it. What was typed
// goes into the form's values, so that it survives a rebuilt form.
void readEntries(const FormEntries& entries, const RunSettings& settings, FormValues& formValues,
                 RunParameters& run) {
    const long long yearNumber = readInteger(entries.yearText);
    run.year = static_cast<std::int16_t>(static_cast<std::uint16_t>(yearNumber & 0xFFFF));
    run.placeName = entries.placeName.substr(0, longestPlaceName);
    run.timeZone = readDecimal(entries.timeZoneText);

    formValues.yearText = entries.yearText;
    formValues.placeName = run.placeName;
    formValues.longitudeText = entries.longitudeText;
    formValues.latitudeText = entries.latitudeText;
    formValues.timeZoneText = entries.timeZoneText;

    // The altitude of the sun's centre at rise and set, and the summer time.
    run.horizon = settings.horizon;
    run.sunAltitude = sunAltitudeOf(settings.horizon);
    run.summerTime = entries.summerTime;
}

// The coordinates read strictly (readCoordinateText), the longitude first:
// degrees, minutes and seconds become the notation's own text, a hemisphere
// letter sets its option where the other is not chosen, and a text that is
// no coordinate is refused as a missing entry.
std::optional<RunMessage> readCoordinates(FormEntries& entries, const RunSettings& settings,
                                          RunResult& result) {
    const EntryNames names = settings.entryNames;
    struct Coordinate {
        std::string& text;
        bool& negative;
        bool latitude;
        HemisphereLetter positiveLetter, negativeLetter;
        const Refusal& digits;
        const Refusal& letter;
    };
    const Coordinate coordinates[] = {
        {entries.longitudeText, entries.west, false, HemisphereLetter::East, HemisphereLetter::West,
         named(longitudeDigits, longitudeDigitsOption, names), named(longitudeLetter, longitudeLetterOption, names)},
        {entries.latitudeText, entries.south, true, HemisphereLetter::North, HemisphereLetter::South,
         named(latitudeDigits, latitudeDigitsOption, names), named(latitudeLetter, latitudeLetterOption, names)},
    };
    for (const Coordinate& c : coordinates) {
        const CoordinateReading reading = readCoordinateText(c.text, entries.notation, c.latitude);
        switch (reading.status) {
            case CoordinateReading::Status::NotANumber:
                return named(missingEntry, missingEntryOption, names).message();
            case CoordinateReading::Status::SixtyOrMore: return c.digits.message();
            case CoordinateReading::Status::Plain:
            case CoordinateReading::Status::Converted: break;
        }
        if (reading.letter == c.positiveLetter && c.negative) return c.letter.message();
        if (reading.letter == c.negativeLetter) c.negative = true;
        c.text = reading.text;
    }
    result.coordinatesRead = true;
    result.latitudeText = entries.latitudeText;
    result.longitudeText = entries.longitudeText;
    result.south = entries.south;
    result.west = entries.west;
    return std::nullopt;
}

// The checks of the texts' characters: a character lost on the way into the
// program first (the checks after it would judge a text that is not the one
// typed), then the coordinates' characters and their reading, and the place
// name (and a file name that Windows reserves for a device, before any file
// is made), then the 60er digits, with the hemisphere signs set in between.
std::optional<RunMessage> checkCharacters(FormEntries& entries, const FormValues& formValues,
                                          const RunSettings& settings, RunParameters& run,
                                          RunResult& result) {
    const EntryNames names = settings.entryNames;
    const UnrepresentableCharacter lost = findUnrepresentableCharacter(formValues);
    if (lost.position != 0) return RunMessage{unrepresentableTitle, unrepresentableText(lost, names)};

    if (!checkCoordinateText(entries.longitudeText)) {
        return named(longitudeCommaOrMinus, longitudeCommaOrMinusOption, names).message();
    }
    if (!checkCoordinateText(entries.latitudeText)) {
        return named(latitudeCommaOrMinus, latitudeCommaOrMinusOption, names).message();
    }
    if (std::optional<RunMessage> refusal = readCoordinates(entries, settings, result)) return refusal;
    if (run.placeName.find_first_of(forbiddenPlaceCharacters) != std::string::npos) {
        return specialCharacter.message();
    }
    if (const std::size_t invisible = findInvisibleCharacter(run.placeName); invisible != 0) {
        return RunMessage{"Achtung !", invisibleCharacterText(invisible, names)};
    }
    const std::string documentName = runDocumentFileName(run, settings.format);
    if (const std::string device = reservedDeviceName(documentName); !device.empty()) {
        return RunMessage{"Achtung !", reservedNameText(device, documentName, names)};
    }
    run.notation = entries.notation;
    const bool sexagesimal = run.notation == CoordinateNotation::Sexagesimal;
    if (sexagesimal && !checkSexagesimalDigits(entries.longitudeText)) {
        return named(longitudeDigits, longitudeDigitsOption, names).message();
    }
    run.longitudeSign = entries.west ? -1 : 1;
    if (sexagesimal && !checkSexagesimalDigits(entries.latitudeText)) {
        return named(latitudeDigits, latitudeDigitsOption, names).message();
    }
    run.latitudeSign = entries.south ? -1 : 1;
    return std::nullopt;
}

// The unsigned values of both coordinates, as typed.
struct CoordinateValues {
    float longitude = 0;
    float latitude = 0;
};

// Both coordinates as signed decimal degrees and as 60er texts.
CoordinateValues convertCoordinates(const FormEntries& entries, RunParameters& run) {
    CoordinateValues values;
    if (run.notation == CoordinateNotation::Sexagesimal) {
        run.longitudeSexagesimal = normaliseSexagesimalText(entries.longitudeText);
        values.longitude = sexagesimalToDecimal(run.longitudeSexagesimal);
        run.latitudeSexagesimal = normaliseSexagesimalText(entries.latitudeText);
        values.latitude = sexagesimalToDecimal(run.latitudeSexagesimal);
    } else {
        const DecimalCoordinate longitude = decimalToSexagesimalText(entries.longitudeText);
        const DecimalCoordinate latitude = decimalToSexagesimalText(entries.latitudeText);
        values.longitude = longitude.value;
        run.longitudeSexagesimal = longitude.sexagesimalText;
        values.latitude = latitude.value;
        run.latitudeSexagesimal = latitude.sexagesimalText;
    }
    run.longitude = static_cast<float>(run.longitudeSign) * values.longitude;
    run.latitude = static_cast<float>(run.latitudeSign) * values.latitude;
    return values;
}

// The check for missing entries, then the entries that would otherwise be
// read silently into wrong values: a year that does not fit, a place that
// does not exist, a time zone that is neither a number of hours nor a zone
// of the database. A zone's own periods replace the box and the hours.
CheckedEntries checkValues(FormEntries& entries, const CoordinateValues& values,
                           const RunSettings& settings, Platform& platform, RunParameters& run,
                           FormValues& formValues, RunResult& result) {
    const Refusal& missing = named(missingEntry, missingEntryOption, settings.entryNames);
    const long long yearNumber = readInteger(entries.yearText);
    const bool placeIsBlank = run.placeName.find_first_not_of(' ') == std::string::npos;
    if (entries.longitudeText.empty() || entries.latitudeText.empty() || placeIsBlank || run.year == 0) {
        return {RunMessage{missing.title, missing.text + settings.missingEntryNote}, std::nullopt};
    }
    if (yearNumber < firstYear || yearNumber > lastYear) return refusedFor(missing);
    if (values.latitude > highestLatitude || values.longitude > highestLongitude) {
        return refusedFor(missing);
    }
    CheckedEntries checked;
    run.timeZoneName.clear();
    if (settings.nearestZone && asksForNearestZone(entries.timeZoneText)) {
        NearestZone found = settings.nearestZone(run.latitude, run.longitude);
        if (found.zone.empty()) {
            if (found.failure.empty()) return refusedFor(noNearestZone);
            return {RunMessage{noNearestZone.title, found.failure}, std::nullopt};
        }
        entries.timeZoneText = found.zone;
        formValues.timeZoneText = found.zone;
        result.zoneFound = std::move(found);
    }
    const std::string& timeZoneText = entries.timeZoneText;
    if (!isTimeZoneAcceptable(timeZoneText, run.timeZone)) {
        if (!looksLikeZoneName(timeZoneText)) return refusedFor(badTimeZone);
        const bool options = settings.entryNames == EntryNames::CompanionOptions;
        ZoneEntry entry = readZoneEntry(timeZoneText, timeZoneFolder(platform.programFolder()),
                                        options ? zoneOption : zoneField);
        if (!entry.rules) return {RunMessage{badTimeZone.title, entry.refusal}, std::nullopt};
        checked.zone = std::move(entry.rules);
        run.timeZoneName = timeZoneText;
        run.timeZone = 0;
        run.summerTime = false;
    }
    return checked;
}

// The entries read and checked in their fixed order, the coordinates
// converted between the checks of their characters and of their values.
CheckedEntries readAndCheckEntries(const FormEntries& typed, const RunSettings& settings,
                                   FormValues& formValues, Platform& platform, RunParameters& run,
                                   RunResult& result) {
    readEntries(typed, settings, formValues, run);
    FormEntries entries = typed;
    if (std::optional<RunMessage> refusal = checkCharacters(entries, formValues, settings, run, result)) {
        return {std::move(refusal), std::nullopt};
    }
    const CoordinateValues values = convertCoordinates(entries, run);
    return checkValues(entries, values, settings, platform, run, formValues, result);
}

// The leap year and the summer time of the run's year, and the status line
// that states them; with a zone, its own periods.
void applyCalendarRules(const std::optional<TimeZoneRules>& zone, CalculationState& state) {
    RunParameters& run = state.parameters;
    state.leap = determineLeapYear(run.year);
    const DstResult summerTime = determineDstPeriod(run.year, state.leap, run.summerTime);
    state.period = summerTime.period;
    state.statusLine = summerTime.statusLine;
    if (zone) {
        run.zoneSummerTime = zoneSummerTimeText(*zone, run.year);
        state.statusLine = state.leap.leapText + " " + run.zoneSummerTime;
    }
}

// The year table, day by day, with the progress and the pauses of its build.
void buildYear(const std::optional<TimeZoneRules>& zone, const ProgressSink& progress,
               bool withPauses, Platform& platform, CalculationState& state) {
    PauseFunction pause;
    if (withPauses) pause = [&platform](int milliseconds) { platform.pause(milliseconds); };
    if (zone) {
        buildZoneYearTable(state.parameters, state.leap, *zone, state.yearTable, state.civilOffsets,
                           progress, pause);
    } else {
        buildYearTable(state.parameters, state.leap, state.period, state.yearTable, progress, pause);
    }
}

// The document of the chosen style, or the file the settings ask for, with
// the PDF of the same table beside an RTF by the same rule. A PDF that
// cannot be saved leaves the RTF and the saved run as they are.
void composeAndSave(const RunSettings& settings, Platform& platform, CalculationState& state,
                    RunResult& result) {
    const DocumentTarget target{settings.documentFolder, settings.fallbackFolder};
    RunDocument document =
        saveRunDocument(settings.format, settings.reminderMinutes, state, target, platform);
    if (document.refusal) {
        result.end = RunEnd::NotSaved;
        result.message = document.refusal->message();
        return;
    }
    if (!document.saved.saved()) {
        result.end = RunEnd::NotSaved;
        result.message = {"Achtung !", saveFailureText(document.saved.fileName, document.saved.failures)};
        return;
    }
    result.end = RunEnd::Saved;
    result.document = std::move(document.saved);
    result.calendarLeftOut = std::move(document.calendarLeftOut);
    if (settings.format == DocumentFormat::Rtf && settings.pdfBesideRtf) {
        result.pdf = saveDocumentBytes(composePdfYearTable(state, platform.utcSecondsSince1970()),
                                       runDocumentFileName(state.parameters, DocumentFormat::Pdf),
                                       target);
        if (result.pdf->saved()) return;
        result.message = {"Achtung !", pdfFailureText(result.document.fileName, result.pdf->fileName,
                                                      result.pdf->failures)};
    }
}

}  // namespace

bool asksForNearestZone(const std::string& timeZoneText) {
    std::string text = timeZoneText;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text == "auto";
}

std::string nearestZoneText(const NearestZone& found) {
    const long kilometres = std::lround(found.distanceKm);
    return "Zeitzone " + found.zone + " von " + found.placeName + ", " +
           (kilometres < 1 ? std::string("unter 1") : std::to_string(kilometres)) + " km";
}

UnrepresentableCharacter findUnrepresentableCharacter(const FormValues& typed) {
    const std::pair<EntryField, const std::string*> entries[] = {
        {EntryField::Year, &typed.yearText},           {EntryField::PlaceName, &typed.placeName},
        {EntryField::Longitude, &typed.longitudeText}, {EntryField::Latitude, &typed.latitudeText},
        {EntryField::TimeZone, &typed.timeZoneText},
    };
    for (const auto& [field, text] : entries) {
        const std::size_t index = text->find(substituteCharacter);
        if (index != std::string::npos) return {field, index + 1};
    }
    return {};
}

RunResult runCalculation(Platform& platform, const FormEntries& entries, FormValues& formValues,
                         CalculationState& state, const RunSettings& settings,
                         const RunProgress& progress) {
    RunResult result;
    CheckedEntries checked =
        readAndCheckEntries(entries, settings, formValues, platform, state.parameters, result);
    if (checked.refusal) {
        result.message = std::move(*checked.refusal);
        return result;
    }

    applyCalendarRules(checked.zone, state);
    result.statusLine = state.statusLine;
    if (progress.calendarKnown) progress.calendarKnown(result.statusLine);
    buildYear(checked.zone, progress.progress, settings.pauses, platform, state);
    result.todayLine = todayLine(formValues.todayText, state.yearTable);
    if (progress.todayKnown) progress.todayKnown(result.todayLine);

    state.parameters.documentStyle = entries.style;
    composeAndSave(settings, platform, state, result);
    return result;
}

NoticeFileNames savedFileNames(const RunResult& result) {
    const SaveResult& rtf = result.document;
    if (!result.pdf || !result.pdf->saved()) return rtf.fileName;
    return savedFileNames(rtf.folder, rtf.fileName, result.pdf->folder, result.pdf->fileName);
}

}  // namespace varerazezidedev
