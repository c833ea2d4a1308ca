#pragma once
// Saving a document so that nothing is lost when it fails: the new text goes
// into a temporary file of its own in the document folder, and only a
// complete, closed file replaces the document of the same name, keeping its
// permissions. Where the folder may not be written, the document goes into a
// second folder instead.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calendar/RunParameters.h"

namespace varerazezidedev {

// The kinds of file a run saves: the printable RTF year table (of either
// style), the calendar file for calendar programs (an event at every time,
// or one all-day event a day), the spreadsheet file, the year table as PDF
// (of either style).
enum class DocumentFormat { Rtf, Calendar, AllDayCalendar, Spreadsheet, Pdf };

// The ending of the format's file names: ".RTF", ".ics" (both calendar
// forms), ".csv" or ".pdf".
std::string fileEnding(DocumentFormat format);

// The file name of a place's document, Windows-1252: the first 25
// characters of the place name and the format's ending. Both RTF styles
// write the same name.
std::string documentFileName(const std::string& placeName,
                             DocumentFormat format = DocumentFormat::Rtf);

// The file name of a run's document: documentFileName, and for the
// published convention "-amtlich" between the place and the ending
// ("BERLIN-amtlich.csv"), so that it neither replaces the place's table of
// the program's own times nor is taken for it.
std::string runDocumentFileName(const RunParameters& parameters, DocumentFormat format);

// The device name that a document's file name stands for on Windows, as
// it is written there ("con" for "con.RTF"), or empty for a name of a file.
// Windows reserves CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (and
// COM and LPT with a superscript 1, 2 or 3) in any case, alone and before
// any ending: the part of the name before its first point, blanks at its
// end left out, is compared ("NUL.RTF", "Aux .tabelle.pdf"). A file of such
// a name opens the device instead, and one saved on Linux can be neither
// copied to Windows nor opened there, so the run refuses the name on every
// system.
std::string reservedDeviceName(const std::string& fileName);

// A folder that documents are saved in.
struct SaveFolder {
    SaveFolder() = default;
    SaveFolder(std::string folderPath) : path(std::move(folderPath)) {}  // NOLINT: a path is a folder

    std::string path;              // UTF-8, with trailing separator; empty: no folder
    std::string shownAs;           // Windows-1252: what the save notice writes before the file name
    bool createIfMissing = false;  // the user's documents folder is made when it is missing
};

// Why a document could not be written into a folder.
struct SaveFailure {
    std::string folder;  // UTF-8, as SaveFolder::path
    int error = 0;       // errno
};

// A document on its way to the disk. Until `save` succeeds the temporary
// file is removed when the object goes, so a failed or abandoned save
// leaves the folder as it was.
class DocumentFile {
public:
    DocumentFile(std::FILE* stream, std::string temporaryPath, std::string documentPath,
                 SaveFolder folder);
    DocumentFile(DocumentFile&& other) noexcept;
    DocumentFile& operator=(DocumentFile&&) = delete;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;
    ~DocumentFile();

    // Writes the whole document, flushes and closes the temporary file and
    // puts it in the place of the document, replacing an older one of any
    // length, whose permission bits it takes over (POSIX). Nothing when all
    // went well; otherwise the failure (in the document's folder, as the
    // messages name the document): the temporary file is then removed and
    // an older document is unchanged.
    std::optional<SaveFailure> save(const std::string& bytes);

    // UTF-8 path of the document.
    const std::string& documentPath() const { return documentPath_; }
    // The folder it is saved in.
    const SaveFolder& folder() const { return folder_; }

private:
    void discard();

    std::FILE* stream_;
    std::string temporaryPath_;
    std::string documentPath_;
    SaveFolder folder_;
    bool saved_ = false;
};

// Creates the temporary file of the place's document in `folder`, under the
// document's name, a number and ".tmp" ("BERLIN.RTF.1.tmp"), the first
// number that no file or folder there has, made exclusively so that a file
// of that name is never overwritten; where that is refused for lack of
// permission (or on a read-only medium) and a `fallback` folder is given, in
// the fallback. Nothing when it cannot be created anywhere: `failures` then
// holds why, a folder a line, and nothing was written.
std::optional<DocumentFile> openDocumentFile(const SaveFolder& folder, const SaveFolder& fallback,
                                             const std::string& fileName,
                                             std::vector<SaveFailure>& failures);

}  // namespace varerazezidedev
