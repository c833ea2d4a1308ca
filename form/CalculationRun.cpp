#include "form/CalculationRun.h"

#include <utility>

#include "calendar/CoordinateNotation.h"
#include "documents/CalendarFile.h"
#include "documents/DocumentSaving.h"
#include "documents/HorizonTexts.h"
#include "documents/LargePrintDocument.h"
#include "documents/PdfYearTable.h"
#include "documents/SmallPrintDocument.h"
#include "documents/SpreadsheetFile.h"
#include "form/SaveMessages.h"
#include "form/ZoneEntry.h"
#include "platform/Cp1252.h"
#include "toolkit/ControlIds.h"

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

struct Refusal {
    const char* title;
    const char* text;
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

// The end of a saved run: the progress bar goes on from where the year
// table's build left it, 30 ms a step, after a short rise and fall of tones.
constexpr int firstProgressStep = 330;
constexpr int lastProgressStep = 365;
constexpr int progressPauseMs = 30;
const std::vector<Tone> savedTones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};

// Characters that a file name cannot hold.
constexpr const char* forbiddenPlaceCharacters = "\\/:*?<>#|";
constexpr std::size_t longestPlaceName = 35;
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

RunOutcome refuse(Toolkit& toolkit, const Refusal& refusal) {
    toolkit.messageBox(refusal.title, refusal.text);
    return RunOutcome::Abandoned;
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
};

// The calendar file of the run's year, with the reminders asked for. Where
// the format cannot write some events of an edge year, the file holds the
// others and the state names those left out.
RunDocument saveRunCalendar(CalendarForm form, std::optional<int> reminderMinutes,
                            CalculationState& state, const std::string& fileName,
                            const DocumentTarget& target, Platform& platform) {
    ComposedCalendar calendar =
        composeCalendar(state, platform.utcSecondsSince1970(), form, reminderMinutes);
    if (calendar.events == 0) {
        return RunDocument(calendar.leftOut.empty() ? noRiseOrSet : outsideCalendar);
    }
    SaveResult saved = saveDocumentBytes(calendar.text, fileName, target);
    if (saved.saved()) state.calendarLeftOut = std::move(calendar.leftOut);
    return saved;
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

// What the user is told of the saved documents: the tones, the notice of
// where they went (the folder's front left out where a long folder would push
// the file names out of its line) and the rest of the progress bar. Without
// pauses the tones and the pauses are left out.
void announceSaved(const SaveFolder& folder, const std::string& fileNames, bool withPauses,
                   Toolkit& toolkit, Platform& platform) {
    if (withPauses) platform.playTones(savedTones);
    toolkit.setText(ids::HintLine3, fittedSaveNotice(toolkit, ids::HintLine3, hintLineWidth, folder,
                                                     fileNames));
    for (int step = firstProgressStep; step <= lastProgressStep; ++step) {
        toolkit.setState(ids::ProgressBar, step);
        if (withPauses) platform.pause(progressPauseMs);
    }
}

}  // namespace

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

RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, const FormEntries& entries,
                          FormValues& formValues, CalculationState& state,
                          const RunSettings& settings) {
    RunParameters& run = state.parameters;

    // The entries; a year keeps the low 16 bits of its number.
    const std::string& yearText = entries.yearText;
    const long long yearNumber = readInteger(yearText);
    run.year = static_cast<std::int16_t>(static_cast<std::uint16_t>(yearNumber & 0xFFFF));
    run.placeName = entries.placeName.substr(0, longestPlaceName);
    const std::string& longitudeText = entries.longitudeText;
    const std::string& latitudeText = entries.latitudeText;
    const std::string& timeZoneText = entries.timeZoneText;
    run.timeZone = readDecimal(timeZoneText);

    // What was typed survives a rebuilt form.
    formValues.yearText = yearText;
    formValues.placeName = run.placeName;
    formValues.longitudeText = longitudeText;
    formValues.latitudeText = latitudeText;
    formValues.timeZoneText = timeZoneText;

    // The altitude of the sun's centre at rise and set, and the summer time.
    run.horizon = settings.horizon;
    run.sunAltitude = sunAltitudeOf(settings.horizon);
    run.summerTime = entries.summerTime;

    // A character lost on the way into the program comes first: the checks
    // after it would judge a text that is not the one typed.
    const UnrepresentableCharacter lost = findUnrepresentableCharacter(formValues);
    if (lost.position != 0) {
        toolkit.messageBox(unrepresentableTitle, unrepresentableText(lost, settings.entryNames));
        return RunOutcome::Abandoned;
    }

    // The checks of the coordinates' characters and of the place name, then
    // the 60er digits, with the hemisphere signs in between.
    const EntryNames names = settings.entryNames;
    if (!checkCoordinateText(longitudeText)) {
        return refuse(toolkit, named(longitudeCommaOrMinus, longitudeCommaOrMinusOption, names));
    }
    if (!checkCoordinateText(latitudeText)) {
        return refuse(toolkit, named(latitudeCommaOrMinus, latitudeCommaOrMinusOption, names));
    }
    if (run.placeName.find_first_of(forbiddenPlaceCharacters) != std::string::npos) {
        return refuse(toolkit, specialCharacter);
    }
    if (const std::size_t invisible = findInvisibleCharacter(run.placeName); invisible != 0) {
        toolkit.messageBox("Achtung !", invisibleCharacterText(invisible, names));
        return RunOutcome::Abandoned;
    }
    // A name that Windows reserves for a device, before any file is made.
    const std::string documentName = runDocumentFileName(run, settings.format);
    if (const std::string device = reservedDeviceName(documentName); !device.empty()) {
        toolkit.messageBox("Achtung !", reservedNameText(device, documentName, names));
        return RunOutcome::Abandoned;
    }
    run.notation = entries.notation;
    const bool sexagesimal = run.notation == CoordinateNotation::Sexagesimal;
    if (sexagesimal && !checkSexagesimalDigits(longitudeText)) {
        return refuse(toolkit, named(longitudeDigits, longitudeDigitsOption, names));
    }
    run.longitudeSign = entries.west ? -1 : 1;
    if (sexagesimal && !checkSexagesimalDigits(latitudeText)) {
        return refuse(toolkit, named(latitudeDigits, latitudeDigitsOption, names));
    }
    run.latitudeSign = entries.south ? -1 : 1;

    // Both coordinates as decimal degrees and as 60er texts.
    float longitudeValue = 0;
    float latitudeValue = 0;
    if (sexagesimal) {
        run.longitudeSexagesimal = normaliseSexagesimalText(longitudeText);
        longitudeValue = sexagesimalToDecimal(run.longitudeSexagesimal);
        run.latitudeSexagesimal = normaliseSexagesimalText(latitudeText);
        latitudeValue = sexagesimalToDecimal(run.latitudeSexagesimal);
    } else {
        const DecimalCoordinate longitude = decimalToSexagesimalText(longitudeText);
        const DecimalCoordinate latitude = decimalToSexagesimalText(latitudeText);
        longitudeValue = longitude.value;
        run.longitudeSexagesimal = longitude.sexagesimalText;
        latitudeValue = latitude.value;
        run.latitudeSexagesimal = latitude.sexagesimalText;
    }
    run.longitude = static_cast<float>(run.longitudeSign * longitudeValue);
    run.latitude = static_cast<float>(run.latitudeSign * latitudeValue);

    // The check for missing entries, then the entries that would otherwise
    // be read silently into wrong values: a year that does not fit, a place
    // that does not exist, a time zone that is not a number of hours.
    const bool placeIsBlank = run.placeName.find_first_not_of(' ') == std::string::npos;
    if (longitudeText.empty() || latitudeText.empty() || placeIsBlank || run.year == 0) {
        return refuse(toolkit, named(missingEntry, missingEntryOption, names));
    }
    if (yearNumber < firstYear || yearNumber > lastYear) return refuse(toolkit, named(missingEntry, missingEntryOption, names));
    if (latitudeValue > highestLatitude || longitudeValue > highestLongitude) {
        return refuse(toolkit, named(missingEntry, missingEntryOption, names));
    }
    std::optional<TimeZoneRules> zone;
    run.timeZoneName.clear();
    if (!isTimeZoneAcceptable(timeZoneText, run.timeZone)) {
        if (!looksLikeZoneName(timeZoneText)) return refuse(toolkit, badTimeZone);
        ZoneEntry entry = readZoneEntry(timeZoneText, timeZoneFolder(platform.programFolder()));
        if (!entry.rules) {
            toolkit.messageBox(badTimeZone.title, entry.refusal);
            return RunOutcome::Abandoned;
        }
        zone = std::move(entry.rules);
        // The zone's own periods replace the box and the hours.
        run.timeZoneName = timeZoneText;
        run.timeZone = 0;
        run.summerTime = false;
    }

    // Calendar rules and the status line.
    state.leap = determineLeapYear(run.year);
    const DstResult summerTime = determineDstPeriod(run.year, state.leap, run.summerTime);
    state.period = summerTime.period;
    state.statusLine = summerTime.statusLine;
    if (zone) {
        run.zoneSummerTime = zoneSummerTimeText(*zone, run.year);
        state.statusLine = state.leap.leapText + " " + run.zoneSummerTime;
    }
    toolkit.setText(ids::HintLine2, state.statusLine);

    // The year table, with the progress bar following the days.
    const ProgressSink progress = [&toolkit](int position) { toolkit.setState(ids::ProgressBar, position); };
    PauseFunction pause;
    if (settings.pauses) pause = [&platform](int milliseconds) { platform.pause(milliseconds); };
    if (zone) {
        buildZoneYearTable(run, state.leap, *zone, state.yearTable, state.civilOffsets, progress, pause);
    } else {
        buildYearTable(run, state.leap, state.period, state.yearTable, progress, pause);
    }

    // Today's times.
    toolkit.setText(ids::HintLine1, todayLine(formValues.todayText, state.yearTable));

    // The document of the chosen style, or the file the settings ask for,
    // and what the user is told of it.
    run.documentStyle = entries.style;
    state.savedDocument.clear();
    state.calendarLeftOut.clear();
    const DocumentTarget target{settings.documentFolder, settings.fallbackFolder};
    const RunDocument document = saveRunDocument(settings.format, settings.reminderMinutes, state, target, platform);
    if (document.refusal) return refuse(toolkit, *document.refusal);
    const SaveResult& saved = document.saved;
    if (!saved.saved()) {
        toolkit.messageBox("Achtung !", saveFailureText(saved.fileName, saved.failures));
        return RunOutcome::Abandoned;
    }
    state.savedDocument = saved.path;

    // The PDF of the same table beside the RTF, by the same rule; the user
    // is told of both at once. A PDF that cannot be saved leaves the RTF and
    // the finished run as they are.
    std::string fileNames = saved.fileName;
    std::optional<SaveResult> pdf;
    if (settings.format == DocumentFormat::Rtf && settings.pdfBesideRtf) {
        pdf = saveDocumentBytes(composePdfYearTable(state, platform.utcSecondsSince1970()),
                                runDocumentFileName(run, DocumentFormat::Pdf), target);
        if (pdf->saved()) fileNames = savedFileNames(saved.folder, saved.fileName, pdf->folder, pdf->fileName);
    }
    announceSaved(saved.folder, fileNames, settings.pauses, toolkit, platform);
    if (pdf && !pdf->saved()) {
        toolkit.messageBox("Achtung !", pdfFailureText(saved.fileName, pdf->fileName, pdf->failures));
    }
    return RunOutcome::Finished;
}

std::vector<std::string> finishedRunNotices(Toolkit& toolkit) {
    return {toolkit.getText(ids::HintLine2), toolkit.getText(ids::HintLine1),
            toolkit.getText(ids::HintLine3)};
}

}  // namespace varerazezidedev
