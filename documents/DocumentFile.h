#pragma once
// Saving a document so that nothing is lost when it fails: the new text goes
// into a temporary file in the document folder, and only a complete,
// closed file replaces the document of the same name.

#include <cstdio>
#include <optional>
#include <string>

namespace varerazezidedev {

// The kinds of file a run saves: the printable RTF year table (of either
// style), the calendar file for calendar programs, the spreadsheet file.
enum class DocumentFormat { Rtf, Calendar, Spreadsheet };

// The ending of the format's file names: ".RTF", ".ics" or ".csv".
std::string fileEnding(DocumentFormat format);

// The file name of a place's document, Windows-1252: the first 25
// characters of the place name and the format's ending. Both RTF styles
// write the same name.
std::string documentFileName(const std::string& placeName,
                             DocumentFormat format = DocumentFormat::Rtf);

// A document on its way to the disk. Until `save` succeeds the temporary
// file is removed when the object goes, so a failed or abandoned save
// leaves the folder as it was.
class DocumentFile {
public:
    DocumentFile(std::FILE* stream, std::string temporaryPath, std::string documentPath);
    DocumentFile(DocumentFile&& other) noexcept;
    DocumentFile& operator=(DocumentFile&&) = delete;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;
    ~DocumentFile();

    // Writes the whole document, flushes and closes the temporary file and
    // puts it in the place of the document, replacing an older one of any
    // length. False when any of these steps failed: the temporary file is
    // then removed and an older document is unchanged.
    bool save(const std::string& bytes);

    // Native path of the document.
    const std::string& documentPath() const { return documentPath_; }

private:
    void discard();

    std::FILE* stream_;
    std::string temporaryPath_;  // file-system encoding
    std::string documentPath_;   // file-system encoding
    bool saved_ = false;
};

// Creates the temporary file of the place's document of the format in
// `folder` (file-system encoding, with trailing separator). Nothing when it
// cannot be created, because the folder is missing or not writable or the
// name is not acceptable: then nothing was written.
std::optional<DocumentFile> openDocumentFile(const std::string& folder,
                                             const std::string& placeName,
                                             DocumentFormat format = DocumentFormat::Rtf);

}  // namespace varerazezidedev
