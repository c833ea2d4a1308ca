/*
 * Puts a document on the disk by way of a numbered temporary file, and builds and checks the names
 * such documents get. openDocumentFile tries the wanted folder and, if that one refuses writing,
 * the fallback; the DocumentFile it hands back owns the open stream and the temporary path. save
 * then writes, flushes, closes and replaces in that order, and until it has succeeded the
 * destructor removes the temporary file. Errors travel as errno values, so they are read before
 * another call can change them.
 */
#include "documents/DocumentFile.h"

#include <cerrno>
#include <utility>

#include "platform/FileNames.h"

namespace varerazezidedev {
namespace {

// Counted in bytes, which equals characters only because the name is Windows-1252, not UTF-8.
constexpr std::size_t fileNamePlaceCharacters = 25;
// Between the place and the ending of a document of the published times.
constexpr const char* publishedFileMark = "-amtlich";

// The temporary file beside the document it will replace is named after it,
// with a number that no file or folder there has yet: "BERLIN.RTF.1.tmp".
const std::string temporaryEnding = ".tmp";
// Where that many names are taken, something else is amiss.
constexpr int temporaryNameTries = 1000;

// Failures that another folder can mend: this one may not be written.
bool isRefusedFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Adds exactly one entry to `failures` when it returns nothing, which openDocumentFile relies on.
std::optional<DocumentFile> openIn(const SaveFolder& folder, const std::string& fileName,
                                   std::vector<SaveFailure>& failures) {
    if (folder.createIfMissing) createFolders(folder.path);
    // Joined without a separator, so folder.path must already end in one.
    const std::string documentPath = folder.path + nativeFileName(fileName);
    int error = 0;
    for (int number = 1; number <= temporaryNameTries; ++number) {
        const std::string temporaryPath =
            documentPath + "." + std::to_string(number) + temporaryEnding;
        errno = 0;
        if (std::FILE* stream = createNewFile(temporaryPath)) {
            return DocumentFile(stream, temporaryPath, documentPath, folder);
        }
        error = errno;
        // Only a taken name is worth another number; any other error would meet the next number
        // too.
        if (error != EEXIST) break;
    }
    failures.push_back({folder.path, error});
    return std::nullopt;
}

}  // namespace

std::string fileEnding(DocumentFormat format) {
    switch (format) {
        case DocumentFormat::Calendar:
        case DocumentFormat::AllDayCalendar: return ".ics";
        case DocumentFormat::Spreadsheet: return ".csv";
        case DocumentFormat::Pdf: return ".pdf";
        case DocumentFormat::Rtf: break;
    }
    return ".RTF";
}

std::string documentFileName(const std::string& placeName, DocumentFormat format) {
    return placeName.substr(0, fileNamePlaceCharacters) + fileEnding(format);
}

std::string runDocumentFileName(const RunParameters& parameters, DocumentFormat format) {
    const std::string name = documentFileName(parameters.placeName, format);
    if (parameters.horizon != HorizonConvention::Published) return name;
    // The mark goes in after the place was cut to its length, so it is never cut itself:
    // "BERLIN.RTF" has 10 characters, less 4 for the ending gives 6, hence "BERLIN" + "-amtlich" +
    // ".RTF".
    const std::size_t ending = name.size() - fileEnding(format).size();
    return name.substr(0, ending) + publishedFileMark + name.substr(ending);
}

std::string reservedDeviceName(const std::string& fileName) {
    std::string stem = fileName.substr(0, fileName.find('.'));
    // For a stem of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole stem is erased.
    stem.erase(stem.find_last_not_of(' ') + 1);
    std::string upper = stem;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return stem;
    if (upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0)) {
        // Windows-1252: "\xB9" is the superscript 1, "\xB2" 2, "\xB3" 3.
        const char number = upper[3];
        if ((number >= '1' && number <= '9') || number == '\xB9' || number == '\xB2' ||
            number == '\xB3') {
            return stem;
        }
    }
    return {};
}

DocumentFile::DocumentFile(std::FILE* stream, std::string temporaryPath, std::string documentPath,
                           SaveFolder folder)
    : stream_(stream),
      temporaryPath_(std::move(temporaryPath)),
      documentPath_(std::move(documentPath)),
      folder_(std::move(folder)) {}

// The source is marked as saved, or its destructor would remove the temporary file that now
// belongs to the new object.
DocumentFile::DocumentFile(DocumentFile&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)),
      temporaryPath_(std::move(other.temporaryPath_)),
      documentPath_(std::move(other.documentPath_)),
      folder_(std::move(other.folder_)),
      saved_(std::exchange(other.saved_, true)) {}

DocumentFile::~DocumentFile() {
    if (!saved_) discard();
}

void DocumentFile::discard() {
    // Closed before the removal, since Windows normally refuses to delete an open file.
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    removeFile(temporaryPath_);
}

// Call it once only: the stream is closed afterwards, whatever the outcome.
std::optional<SaveFailure> DocumentFile::save(const std::string& bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
    const bool flushed = std::fflush(stream_) == 0;
    int error = errno;
    // A replaced document keeps who may read and write it.
    if (written && flushed) copyPermissions(documentPath_, stream_);
    // Clears what copyPermissions may have left, so that its errno is not taken for an error of
    // fclose.
    errno = 0;
    const bool closed = std::fclose(stream_) == 0;
    if (error == 0) error = errno;
    stream_ = nullptr;
    if (written && flushed && closed) {
        if (replaceFile(temporaryPath_, documentPath_)) {
            saved_ = true;
            return std::nullopt;
        }
        error = errno;
    }
    discard();
    return SaveFailure{folder_.path, error};
}

std::optional<DocumentFile> openDocumentFile(const SaveFolder& folder, const SaveFolder& fallback,
                                             const std::string& fileName,
                                             std::vector<SaveFailure>& failures) {
    failures.clear();
    if (std::optional<DocumentFile> file = openIn(folder, fileName, failures)) return file;
    // Other errors, such as a full disk, end here without trying the fallback. After a success in
    // the fallback, `failures` still holds the first folder's entry, so the returned value alone
    // tells success.
    if (fallback.path.empty() || !isRefusedFolder(failures.back().error)) return std::nullopt;
    return openIn(fallback, fileName, failures);
}

}  // namespace varerazezidedev
