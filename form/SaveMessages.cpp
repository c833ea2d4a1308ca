/*
 * Puts together the German texts about saving, in Windows-1252. Each failure's error number is
 * turned into a reason, and the reasons are joined with their folders into one sentence. A single
 * error without a known reason replaces the whole sentence by the general text, since the file
 * name may then be the cause.
 */
#include "form/SaveMessages.h"

#include <cerrno>

#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

constexpr const char* failureStart = "KANN TABELLE NICHT ABSPEICHERN. ";

// For a file name that the system does not take, or a failure it does not
// explain.
constexpr const char* generalFailureText =
    "Gleiche Datei schon in anderer Benutzung oder "
    "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
    "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name "
    "auch zu lang. In hartn\xE4"
    "ckigen F\xE4llen bitte Programm ganz neu starten";

// Why a folder could not take the document, Windows-1252; empty where the
// cause may lie in the file name or is unknown.
std::string folderReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EROFS: return "das Speichermedium ist schreibgesch\xFCtzt";
        // A used-up disk quota is reported like a full medium. EDQUOT and ETXTBSY are not defined
        // on every platform, hence the guards.
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "das Speichermedium ist voll";
        case ENOENT:
        case ENOTDIR: return "den Ordner gibt es nicht";
        // "ihrer" refers to the file that the sentence in saveFailureText names before the colon.
        case EISDIR: return "an ihrer Stelle steht ein Ordner";
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return "die Datei ist in anderer Benutzung";
        default: return "";
    }
}

std::string shownFolder(const std::string& utf8Folder) { return utf8ToCp1252(utf8Folder); }

}  // namespace

std::string saveFailureText(const std::string& fileName, const std::vector<SaveFailure>& failures) {
    std::vector<std::string> reasons;
    for (const SaveFailure& failure : failures) {
        // One reason is added per failure, so reasons[i] belongs to failures[i] below.
        reasons.push_back(folderReason(failure.error));
        if (reasons.back().empty()) return failureStart + std::string(generalFailureText);
    }
    // The list must hold at least one failure, as failures[0] is read in either form of the
    // sentence.
    if (reasons.size() == 1) {
        return failureStart + std::string("Die Datei ") + fileName + " l\xE4sst sich im Ordner " +
               shownFolder(failures[0].folder) + " nicht speichern: " + reasons[0] + ".";
    }
    std::string text = failureStart + std::string("Die Datei ") + fileName +
                       " l\xE4sst sich weder im Ordner " + shownFolder(failures[0].folder) +
                       " speichern (" + reasons[0] + ")";
    // With two folders the result reads "weder im Ordner A speichern (reason) noch im Ordner B
    // (reason)."; each further folder adds another "noch".
    for (std::size_t i = 1; i < failures.size(); ++i) {
        text += " noch im Ordner " + shownFolder(failures[i].folder) + " (" + reasons[i] + ")";
    }
    return text + ".";
}

std::string saveNotice(const SaveFolder& folder, const std::string& fileName) {
    return "speichere: " + folder.shownAs + fileName;
}

}  // namespace varerazezidedev
