#include "form/CalculationRun.h"

#include "calendar/CoordinateNotation.h"
#include "documents/CalendarFile.h"
#include "documents/SpreadsheetFile.h"
#include "documents/YearDocuments.h"
#include "form/ControlIds.h"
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
constexpr Refusal badTimeZone{
    "Achtung bei Zeitzone !",
    "Bitte die Zeitzone als Zahl der Stunden \xF6stlich von Greenwich eingeben, mit Punkt "
    "statt Komma, zum Beispiel 1 oder 5.5 (von -12 bis 14). Ein Minuszeichen davor nur f\xFCr "
    "Zonen westlich von Greenwich, zum Beispiel -5."};
constexpr const char* unrepresentableTitle = "Achtung, Zeichen nicht darstellbar !";

// Characters that a file name cannot hold.
constexpr const char* forbiddenPlaceCharacters = "\\/:*?<>#|";
constexpr std::size_t longestPlaceName = 35;
constexpr float highestLatitude = 90.0f;
constexpr float highestLongitude = 180.0f;

// The field as the message names it, in the genitive.
std::string fieldName(int field) {
    switch (field) {
        case ids::YearField: return "des Jahres";
        case ids::PlaceNameField: return "des Ortsnamens";
        case ids::LongitudeField: return "der L\xE4nge";
        case ids::LatitudeField: return "der Breite";
        default: return "der Zeitzone";
    }
}

// "Das 3. Zeichen des Ortsnamens gibt es im Zeichensatz Windows-1252 nicht ..."
std::string unrepresentableText(const UnrepresentableCharacter& found) {
    return "Das " + std::to_string(found.position) + ". Zeichen " + fieldName(found.field) +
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

std::string invisibleCharacterText(std::size_t position) {
    return "Das " + std::to_string(position) +
           ". Zeichen des Ortsnamens ist ein unsichtbares Steuerzeichen (etwa ein Tabulator "
           "oder Zeilenumbruch), das weder im Dateinamen noch in der Tabelle stehen kann. Bitte "
           "l\xF6schen Sie es.";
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

// The writer of the run's file: the RTF table of the run's style, or the
// calendar or spreadsheet file of the same year table.
bool writeRunDocument(DocumentFormat format, CalculationState& state, const DocumentTarget& target,
                      Toolkit& toolkit, Platform& platform) {
    switch (format) {
        case DocumentFormat::Calendar: return writeCalendarFile(state, target, toolkit, platform);
        case DocumentFormat::AllDayCalendar:
            return writeCalendarFile(state, target, toolkit, platform, CalendarForm::AllDay);
        case DocumentFormat::Spreadsheet: return writeSpreadsheetFile(state, target, toolkit, platform);
        case DocumentFormat::Rtf: break;
    }
    return state.parameters.documentStyle == DocumentStyle::LargePrint
               ? writeLargePrintDocument(state, target, toolkit, platform)
               : writeSmallPrintDocument(state, target, toolkit, platform);
}

}  // namespace

UnrepresentableCharacter findUnrepresentableCharacter(const FormValues& typed) {
    const std::pair<int, const std::string*> entries[] = {
        {ids::YearField, &typed.yearText},           {ids::PlaceNameField, &typed.placeName},
        {ids::LongitudeField, &typed.longitudeText}, {ids::LatitudeField, &typed.latitudeText},
        {ids::TimeZoneField, &typed.timeZoneText},
    };
    for (const auto& [field, text] : entries) {
        const std::size_t index = text->find(substituteCharacter);
        if (index != std::string::npos) return {field, index + 1};
    }
    return {};
}

RunOutcome runCalculation(Toolkit& toolkit, Platform& platform, FormValues& formValues,
                          CalculationState& state, const RunSettings& settings) {
    RunParameters& run = state.parameters;

    // 1-3. The entries; a year keeps the low 16 bits of its number.
    const std::string yearText = toolkit.getText(ids::YearField);
    const long long yearNumber = readInteger(yearText);
    run.year = static_cast<std::int16_t>(static_cast<std::uint16_t>(yearNumber & 0xFFFF));
    run.placeName = toolkit.getText(ids::PlaceNameField).substr(0, longestPlaceName);
    const std::string longitudeText = toolkit.getText(ids::LongitudeField);
    const std::string latitudeText = toolkit.getText(ids::LatitudeField);
    const std::string timeZoneText = toolkit.getText(ids::TimeZoneField);
    run.timeZone = readDecimal(timeZoneText);

    // 4. What was typed survives a rebuilt form.
    formValues.yearText = yearText;
    formValues.placeName = run.placeName;
    formValues.longitudeText = longitudeText;
    formValues.latitudeText = latitudeText;
    formValues.timeZoneText = timeZoneText;

    // 5-6.
    run.sunAltitude = runSunAltitude;
    run.summerTime = toolkit.getState(ids::SummerTimeBox) == 1;

    // A character lost on the way into the program comes first: the checks
    // after it would judge a text that is not the one typed.
    const UnrepresentableCharacter lost = findUnrepresentableCharacter(formValues);
    if (lost.field >= 0) {
        toolkit.messageBox(unrepresentableTitle, unrepresentableText(lost));
        return RunOutcome::Abandoned;
    }

    // 7-13. Checks A to E, with the hemisphere signs in between.
    if (!checkCoordinateText(longitudeText)) return refuse(toolkit, longitudeCommaOrMinus);
    if (!checkCoordinateText(latitudeText)) return refuse(toolkit, latitudeCommaOrMinus);
    if (run.placeName.find_first_of(forbiddenPlaceCharacters) != std::string::npos) {
        return refuse(toolkit, specialCharacter);
    }
    if (const std::size_t invisible = findInvisibleCharacter(run.placeName); invisible != 0) {
        toolkit.messageBox("Achtung !", invisibleCharacterText(invisible));
        return RunOutcome::Abandoned;
    }
    const bool sexagesimal = toolkit.getState(ids::SexagesimalOption) == 1;
    run.notation = sexagesimal ? CoordinateNotation::Sexagesimal : CoordinateNotation::Decimal;
    if (sexagesimal && !checkSexagesimalDigits(longitudeText)) return refuse(toolkit, longitudeDigits);
    run.longitudeSign = toolkit.getState(ids::WestOption) == 1 ? -1 : 1;
    if (sexagesimal && !checkSexagesimalDigits(latitudeText)) return refuse(toolkit, latitudeDigits);
    run.latitudeSign = toolkit.getState(ids::SouthOption) == 1 ? -1 : 1;

    // 14-15. Both coordinates as decimal degrees and as 60er texts.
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

    // 16. Check F, then the entries that would otherwise be read silently
    // into wrong values: a year that does not fit, a place that does not
    // exist, a time zone that is not a number of hours.
    const bool placeIsBlank = run.placeName.find_first_not_of(' ') == std::string::npos;
    if (longitudeText.empty() || latitudeText.empty() || placeIsBlank || run.year == 0) {
        return refuse(toolkit, missingEntry);
    }
    if (yearNumber < firstYear || yearNumber > lastYear) return refuse(toolkit, missingEntry);
    if (latitudeValue > highestLatitude || longitudeValue > highestLongitude) {
        return refuse(toolkit, missingEntry);
    }
    if (!isTimeZoneAcceptable(timeZoneText, run.timeZone)) return refuse(toolkit, badTimeZone);

    // 17. Calendar rules and the status line.
    state.leap = determineLeapYear(run.year);
    const DstResult summerTime = determineDstPeriod(run.year, state.leap, run.summerTime);
    state.period = summerTime.period;
    state.statusLine = summerTime.statusLine;
    toolkit.setText(ids::HintLine2, state.statusLine);

    // 18. The year table, with the progress bar following the days.
    const ProgressSink progress = [&toolkit](int position) { toolkit.setState(ids::ProgressBar, position); };
    PauseFunction pause;
    if (settings.pauses) pause = [&platform](int milliseconds) { platform.pause(milliseconds); };
    buildYearTable(run, state.leap, state.period, state.yearTable, progress, pause);

    // 19. Today's times.
    toolkit.setText(ids::HintLine1, todayLine(formValues.todayText, state.yearTable));

    // 20. The document of the chosen style, or the file the settings ask for.
    run.documentStyle = toolkit.getState(ids::LargePrintOption) == 1 ? DocumentStyle::LargePrint
                                                                     : DocumentStyle::SmallPrint;
    const DocumentTarget target{settings.documentFolder, settings.pauses, settings.fallbackFolder};
    const bool saved = writeRunDocument(settings.format, state, target, toolkit, platform);

    // 21.
    return saved ? RunOutcome::Finished : RunOutcome::Abandoned;
}

}  // namespace varerazezidedev
