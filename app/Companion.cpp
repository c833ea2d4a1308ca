#include "app/Companion.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "app/CompanionPlaces.h"
#include "documents/CalendarFile.h"
#include "documents/DocumentFile.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/ProgramLayout.h"
#include "platform/ShownText.h"
#include "run/CalculationRun.h"
#include "run/FormEntries.h"
#include "run/FormValues.h"
#include "run/PlaceLookup.h"
#include "run/SaveFolders.h"
#include "run/SaveMessages.h"

namespace varerazezidedev {
namespace {

// UTF-8: written to the terminal as it stands, no line longer than the 79
// characters that a console of 80 columns shows without wrapping.
constexpr const char* usageText =
    "Aufruf: varerazezidedev-tabelle --ortsname ORT --breitengrad B --laengengrad L\n"
    "                                [Optionen]\n"
    "        varerazezidedev-tabelle --ort NAME [Optionen]\n"
    "        varerazezidedev-tabelle --ortssuche NAME [--system 10|60]\n"
    "\n"
    "Berechnet Sonnenaufgang (SA) und Sonnenuntergang (SU) jedes Tages eines Jahres\n"
    "und speichert je Aufruf eine Datei, im Format von --format: die Jahrestabelle\n"
    "ORT.RTF (Vorgabe) oder ORT.pdf, dieselben Dokumente wie das Fensterprogramm,\n"
    "das beide zusammen speichert, oder ORT.ics für Kalender oder ORT.csv für\n"
    "Tabellenprogramme, die nur dieses Programm schreibt.\n"
    "\n"
    "  --ortsname TEXT      Ortsname (wird in Großbuchstaben geschrieben)\n"
    "  --jahr ZAHL          Jahr, nur Ziffern (Vorgabe: das laufende Jahr)\n"
    "  --breitengrad TEXT   Breite, positive Zahl mit Punkt, oder Grad, Minuten und\n"
    "                       Sekunden mit ihren Zeichen (\"50°56'12\\\"N\")\n"
    "  --laengengrad TEXT   Länge, ebenso (\"6°57'O\"; O/E oder W)\n"
    "  --ort NAME           der Ort aus dem Ortsverzeichnis (Orte ab 500\n"
    "                       Einwohnern, GeoNames): füllt Breite, Länge, Halbkugeln\n"
    "                       und Zeitzone; Ortsname ist der deutsche Name in\n"
    "                       Großbuchstaben, wo --ortsname fehlt; nicht zusammen\n"
    "                       mit --breitengrad/--laengengrad; --zeitzone geht vor.\n"
    "                       Passen mehrere Orte, werden bis zu 20 genannt und\n"
    "                       nichts gespeichert: dann Land oder Region nach einem\n"
    "                       Komma nennen (\"Lima, PE\", \"Köln, NRW\", \"London, UK\");\n"
    "                       hat der größte 20-mal so viele Einwohner wie jeder\n"
    "                       andere, gilt er. Ein Namensanfang gilt nie.\n"
    "  --ortssuche NAME     nennt die passenden Orte, einen je Zeile (bis 100); mit\n"
    "                       \"Breite,Länge\" in Dezimalgrad (Süd und West negativ,\n"
    "                       \"50.9333,6.95\") die 10 nächsten Orte mit Entfernung\n"
    "  --sued               südliche Breite\n"
    "  --west               westliche Länge\n"
    "  --system 10|60       Schreibweise der Koordinaten (Vorgabe: 60)\n"
    "  --zeitzone TEXT      Stunden östlich von Greenwich (Vorgabe: 1) oder der\n"
    "                       Name einer Zone der Zeitzonen-Datenbank wie\n"
    "                       Europe/Berlin: dann jede Zeit in der Uhrzeit, die dort\n"
    "                       an dem Tag galt, mit Sommerzeit; oder auto: die Zone\n"
    "                       des nächsten Orts im Ortsverzeichnis (nahe einer\n"
    "                       Grenze kann sie falsch sein)\n"
    "  --ohne-sommerzeit    keine Sommerzeitumstellung (mit einem Zonennamen ohne\n"
    "                       Wirkung)\n"
    "  --grosse-schrift     große Schrift, 4 Seiten hoch\n"
    "                       (Vorgabe: kleine Schrift, 2 Seiten quer)\n"
    "  --format rtf|ics|csv|pdf\n"
    "                       rtf: die Tabelle ORT.RTF (Vorgabe);\n"
    "                       ics: ORT.ics mit jedem Auf- und Untergang als Termin\n"
    "                       von einer Minute in Weltzeit, zum Einlesen in\n"
    "                       Kalenderprogramme;\n"
    "                       csv: ORT.csv mit Datum, Wochentag, beiden Zeiten und\n"
    "                       Tageslänge je Tag, für LibreOffice und Excel;\n"
    "                       pdf: die Tabelle als ORT.pdf, die jeder Browser öffnet\n"
    "                       und überall mit denselben Seiten druckt\n"
    "  --ganztags           nur mit --format ics: ein ganztägiger Termin je Tag\n"
    "                       mit beiden Zeiten im Titel (\"SA 8:07:55 · SU 16:16:36\")\n"
    "  --erinnerung MINUTEN nur mit --format ics: jeder Termin mit einer Erinnerung\n"
    "                       so viele Minuten vorher, ganze Minuten von 0 bis 180\n"
    "                       (0: zur Zeit selbst). khal, Thunderbird und die\n"
    "                       Kalender-Apps der Handys behalten die Vorlaufzeit,\n"
    "                       calcurse merkt sich nur, dass erinnert wird; manche\n"
    "                       Kalenderprogramme übernehmen Erinnerungen aus\n"
    "                       eingelesenen Dateien nicht, dann gelten ihre\n"
    "                       eigenen Einstellungen.\n"
    "  --horizont wahr|amtlich\n"
    "                       wahr: Mitte der Sonne am wahren Horizont, wie das\n"
    "                       Fensterprogramm (Vorgabe); amtlich: oberer Sonnenrand\n"
    "                       mit Lichtbrechung, die Zeiten der Kalender und\n"
    "                       Wetterdienste, in ORT-amtlich.RTF (.ics, .csv, .pdf)\n"
    "  --ordner ORDNER      Ordner für die Tabelle (Vorgabe: der aktuelle Ordner,\n"
    "                       und wo er nicht beschrieben werden darf, der\n"
    "                       Dokumente-Ordner)\n"
    "  --hilfe, --help      diese Hilfe\n"
    "\n"
    "Auch mit Umlaut und ß: --längengrad, --süd, --große-schrift.\n"
    "Drucken: ORT.pdf (oder ORT.RTF in Word oder LibreOffice Writer) auf A4 in\n"
    "tatsächlicher Größe (100 %), ohne Anpassen an die Seite.\n"
    "Die Kalenderdatei aufs Handy: ORT.ics dort öffnen (die Kalender-App liest sie\n"
    "ein) oder am Rechner in ein Kalenderkonto einlesen, das mit dem Handy\n"
    "abgleicht.\n"
    "Rückgabewert: 0 gespeichert, 1 Eingabe abgelehnt, Ort nicht gefunden oder\n"
    "nicht eindeutig, oder Tabelle nicht gespeichert, 2 falscher Aufruf.\n"
    "\n"
    "Beispiel, die Kalenderdatei BERLIN.ics (alles in einer Zeile):\n"
    "  varerazezidedev-tabelle --ortsname BERLIN --format ics\n"
    "                          --breitengrad 52.3100 --laengengrad 13.2400\n";

// The values of --format and the file each one asks for.
const std::map<std::string, DocumentFormat> formats = {
    {"rtf", DocumentFormat::Rtf}, {"ics", DocumentFormat::Calendar},
    {"csv", DocumentFormat::Spreadsheet}, {"pdf", DocumentFormat::Pdf},
};

// The values of --horizont and the convention each one asks for.
const std::map<std::string, HorizonConvention> horizons = {
    {"wahr", HorizonConvention::TrueCentre}, {"amtlich", HorizonConvention::Published},
};

// The options that take a text, and the field each one fills.
const std::map<std::string, EntryField> fieldOptions = {
    {"--ortsname", EntryField::PlaceName}, {"--jahr", EntryField::Year},
    {"--breitengrad", EntryField::Latitude}, {"--laengengrad", EntryField::Longitude},
    {"--längengrad", EntryField::Longitude}, {"--zeitzone", EntryField::TimeZone},
};

// The options that choose, and the choice each one makes.
using Choice = void (*)(FormEntries& entries);
const std::map<std::string, Choice> choiceOptions = {
    {"--sued", [](FormEntries& e) { e.south = true; }},
    {"--süd", [](FormEntries& e) { e.south = true; }},
    {"--west", [](FormEntries& e) { e.west = true; }},
    {"--ohne-sommerzeit", [](FormEntries& e) { e.summerTime = false; }},
    {"--grosse-schrift", [](FormEntries& e) { e.style = DocumentStyle::LargePrint; }},
    {"--große-schrift", [](FormEntries& e) { e.style = DocumentStyle::LargePrint; }},
};

struct Request {
    std::map<EntryField, std::string> fields;  // UTF-8 text of each field given
    std::vector<Choice> choices;
    bool decimal = false;      // --system 10
    std::string folder = ".";  // UTF-8
    bool folderGiven = false;
    DocumentFormat format = DocumentFormat::Rtf;
    bool allDay = false;
    std::optional<int> reminderMinutes;  // --erinnerung
    HorizonConvention horizon = HorizonConvention::TrueCentre;
    bool help = false;
    std::optional<std::string> place;        // --ort, UTF-8
    std::optional<std::string> placeSearch;  // --ortssuche, UTF-8
};

// Whether a text is a plain number of digits, as a year argument must be.
bool isPlainDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The minutes of --erinnerung: digits alone (leading zeros allowed), 0 to
// longestReminderMinutes. A sign is refused, "-0" and "+5" alike, as it
// would suggest a reminder after the start; so is anything but digits.
std::optional<int> reminderMinutes(const std::string& text) {
    if (!isPlainDigits(text)) return std::nullopt;
    const std::size_t firstNonZero = text.find_first_not_of('0');
    const std::string digits = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (digits.size() > 3) return std::nullopt;
    const int minutes = std::stoi(digits);
    if (minutes > longestReminderMinutes) return std::nullopt;
    return minutes;
}

// Reads the arguments; an empty result text means they are fine.
std::string parse(const std::vector<std::string>& arguments, Request& request) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--hilfe" || option == "--help") {
            request.help = true;
        } else if (fieldOptions.count(option)) {
            if (!hasValue) return "Zu " + option + " fehlt der Wert.";
            const EntryField field = fieldOptions.at(option);
            request.fields[field] = arguments[++i];
            // The year field drops whatever is not a digit, which suits
            // typing; an argument "-44" or "2O26" is not a year at all and
            // reaches the run as none, which refuses it with its message.
            if (field == EntryField::Year && !isPlainDigits(request.fields[field])) request.fields[field].clear();
        } else if (choiceOptions.count(option)) {
            request.choices.push_back(choiceOptions.at(option));
        } else if (option == "--system") {
            if (!hasValue) return "Zu --system fehlt der Wert.";
            const std::string& system = arguments[++i];
            if (system == "10") {
                request.decimal = true;
            } else if (system != "60") {
                return "--system erwartet 10 oder 60.";
            }
        } else if (option == "--format") {
            if (!hasValue) return "Zu --format fehlt der Wert.";
            const std::string& format = arguments[++i];
            if (!formats.count(format)) return "--format erwartet rtf, ics, csv oder pdf.";
            request.format = formats.at(format);
        } else if (option == "--ganztags") {
            request.allDay = true;
        } else if (option == "--erinnerung") {
            if (!hasValue) return "Zu --erinnerung fehlt der Wert.";
            request.reminderMinutes = reminderMinutes(arguments[++i]);
            if (!request.reminderMinutes) {
                return "--erinnerung erwartet ganze Minuten von 0 bis " +
                       std::to_string(longestReminderMinutes) + ".";
            }
        } else if (option == "--horizont") {
            if (!hasValue) return "Zu --horizont fehlt der Wert.";
            const std::string& horizon = arguments[++i];
            if (!horizons.count(horizon)) return "--horizont erwartet wahr oder amtlich.";
            request.horizon = horizons.at(horizon);
        } else if (option == "--ort" || option == "--ortssuche") {
            if (!hasValue) return "Zu " + option + " fehlt der Wert.";
            (option == "--ort" ? request.place : request.placeSearch) = arguments[++i];
        } else if (option == "--ordner") {
            if (!hasValue) return "Zu --ordner fehlt der Wert.";
            request.folder = arguments[++i];
            request.folderGiven = true;
        } else {
            return "Unbekannte Option: " + quotedArgument(option);
        }
    }
    if (request.place && (request.fields.count(EntryField::Latitude) ||
                          request.fields.count(EntryField::Longitude))) {
        return "--ort nennt Breite und L\xC3\xA4nge schon: nicht zusammen mit --breitengrad oder --laengengrad.";
    }
    if (request.place && request.placeSearch) return "--ort und --ortssuche schlie\xC3\x9F" "en einander aus.";
    if (request.allDay) {
        if (request.format != DocumentFormat::Calendar) return "--ganztags gilt nur mit --format ics.";
        request.format = DocumentFormat::AllDayCalendar;
    }
    if (request.reminderMinutes) {
        if (request.allDay) return "--erinnerung gilt nicht mit --ganztags.";
        if (request.format != DocumentFormat::Calendar) return "--erinnerung gilt nur mit --format ics.";
    }
    return {};
}

// What the user typed where the run found a character that Windows-1252
// cannot hold: the run's message names its place, this line the character.
// The run looks for such a character before any other check, so a refused
// run with one in its entries was refused for it.
std::string unrepresentableCharacterLine(const Request& request, const FormValues& typed) {
    const UnrepresentableCharacter lost = findUnrepresentableCharacter(typed);
    if (lost.position == 0 || !request.fields.count(lost.field)) return {};
    const std::vector<Utf8Character> characters = splitUtf8(request.fields.at(lost.field));
    if (lost.position > characters.size()) return {};
    const Utf8Character& character = characters[lost.position - 1];
    char code[32];
    if (!character.wellFormed) {
        std::snprintf(code, sizeof code, "%02X", static_cast<unsigned char>(character.bytes[0]));
        return std::string("An dieser Stelle steht kein gültiges UTF-8 (Byte ") + code + ").\n";
    }
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character.codePoint));
    const bool control = character.codePoint < 0x20 || (character.codePoint >= 0x7F && character.codePoint < 0xA0);
    if (control) return std::string("An dieser Stelle steht das Steuerzeichen ") + code + ".\n";
    return "An dieser Stelle steht \u201E" + character.bytes + "\u201C (" + code + ").\n";
}

// The note on the events that a calendar file of an edge year could not
// hold, a line each; empty when it holds them all.
std::string leftOutLines(const std::vector<std::string>& leftOut) {
    if (leftOut.empty()) return {};
    std::string text = "Nicht in der Kalenderdatei, weil iCalendar nur Zeiten vom 1.1.1 bis "
                       "31.12.9999 des gregorianischen Kalenders aufnehmen kann:\n";
    for (const std::string& event : leftOut) text += "  " + cp1252ToUtf8(event) + "\n";
    return text;
}

}  // namespace

int runCompanion(const std::vector<std::string>& arguments, Platform& platform, std::ostream& out,
                 std::ostream& err) {
    if (arguments.empty()) {
        // Started without a word (a double click): say how it is called.
        err << usageText;
        return companionUsageError;
    }
    Request request;
    const std::string usageError = parse(arguments, request);
    if (!usageError.empty()) {
        err << usageError << "\n\n" << usageText;
        return companionUsageError;
    }
    if (request.help) {
        out << usageText;
        return companionSaved;
    }
    const CoordinateNotation notation =
        request.decimal ? CoordinateNotation::Decimal : CoordinateNotation::Sexagesimal;
    const std::string dataFolder = findProgramLayout(platform.programFolder()).dataFolder;
    if (request.placeSearch) return listPlaces(*request.placeSearch, dataFolder, notation, out, err);
    std::error_code error;
    // Normal form: the path printed at the end reads /home/anna/KÖLN.RTF,
    // not /home/anna/./KÖLN.RTF.
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::u8path(request.folder), error).lexically_normal();
    if (error || !isFolder(folder.u8string())) {
        err << "Den Ordner " << quotedArgument(request.folder) << " gibt es nicht.\n";
        return companionUsageError;
    }

    // The entries of a fresh form, typed and chosen as the arguments say.
    FormValues formValues;
    resetFormValues(formValues, platform);
    FormEntries entries = presetEntries(formValues);
    for (const auto& [field, text] : request.fields) typeEntry(entries, field, utf8ToCp1252(text));
    for (const Choice choose : request.choices) choose(entries);
    if (request.decimal) entries.notation = CoordinateNotation::Decimal;
    if (request.place) {
        const std::optional<Place> place = findOnePlace(*request.place, dataFolder, notation, err);
        if (!place) return companionRefused;
        fillPlaceEntries(entries, *place);
        out << cp1252ToUtf8(placeUsedText(*place)) << "\n";
        if (request.fields.count(EntryField::TimeZone)) {
            typeEntry(entries, EntryField::TimeZone, utf8ToCp1252(request.fields.at(EntryField::TimeZone)));
        }
        if (!request.fields.count(EntryField::PlaceName)) {
            typeEntry(entries, EntryField::PlaceName, documentPlaceName(*place));
        }
    }

    // The document goes into the folder asked for; into the current folder
    // when none was asked for, and where that may not be written, into the
    // user's documents folder, as the window program does.
    std::string folderText = folder.u8string();
    if (folderText.empty() || folderText.back() != pathSeparator) folderText += pathSeparator;
    RunSettings settings{folderText, false, SaveFolder()};
    std::optional<Gazetteer> gazetteer;
    settings.nearestZone = [&gazetteer, &dataFolder](double latitude, double longitude) {
        return nearestZoneOf(gazetteer, dataFolder, latitude, longitude);
    };
    if (!request.folderGiven) {
        chooseSaveFolders(ProgramLayout{}, folderText, platform, settings.documentFolder,
                          settings.fallbackFolder);
    }
    settings.format = request.format;
    settings.horizon = request.horizon;
    settings.pdfBesideRtf = false;  // one file, of the format asked for
    settings.entryNames = EntryNames::CompanionOptions;
    settings.reminderMinutes = request.reminderMinutes;
    CalculationState calculation;
    const RunResult result = runCalculation(platform, entries, formValues, calculation, settings);
    if (!result.saved()) {
        err << cp1252ToUtf8(result.message.title) << ": " << cp1252ToUtf8(result.message.text) << "\n";
        err << unrepresentableCharacterLine(request, formValues);
        return companionRefused;
    }
    if (result.zoneFound) err << cp1252ToUtf8(nearestZoneText(*result.zoneFound)) << "\n";
    // What the window shows in its hint lines, in the order the run has it:
    // the status line, today's line and the save notice, whole.
    for (const std::string& line : {result.statusLine, result.todayLine,
                                    saveNotice(result.document.folder, savedFileNames(result).whole)}) {
        out << cp1252ToUtf8(line) << "\n";
    }
    out << result.document.path << "\n";
    err << leftOutLines(result.calendarLeftOut);
    return companionSaved;
}

}  // namespace varerazezidedev
