#include "documents/DocumentFile.h"

#include <utility>

#include "platform/FileNames.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t fileNamePlaceCharacters = 25;

// Ending of the temporary file beside the document it will replace.
const std::string temporaryEnding = ".tmp";

}  // namespace

std::string fileEnding(DocumentFormat format) {
    switch (format) {
        case DocumentFormat::Calendar: return ".ics";
        case DocumentFormat::Spreadsheet: return ".csv";
        case DocumentFormat::Rtf: break;
    }
    return ".RTF";
}

std::string documentFileName(const std::string& placeName, DocumentFormat format) {
    return placeName.substr(0, fileNamePlaceCharacters) + fileEnding(format);
}

DocumentFile::DocumentFile(std::FILE* stream, std::string temporaryPath, std::string documentPath)
    : stream_(stream),
      temporaryPath_(std::move(temporaryPath)),
      documentPath_(std::move(documentPath)) {}

DocumentFile::DocumentFile(DocumentFile&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)),
      temporaryPath_(std::move(other.temporaryPath_)),
      documentPath_(std::move(other.documentPath_)),
      saved_(std::exchange(other.saved_, true)) {}

DocumentFile::~DocumentFile() {
    if (!saved_) discard();
}

void DocumentFile::discard() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    std::remove(temporaryPath_.c_str());
}

bool DocumentFile::save(const std::string& bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
    const bool flushed = std::fflush(stream_) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (written && flushed && closed && replaceFile(temporaryPath_, documentPath_)) {
        saved_ = true;
        return true;
    }
    discard();
    return false;
}

std::optional<DocumentFile> openDocumentFile(const std::string& folder,
                                             const std::string& placeName,
                                             DocumentFormat format) {
    const std::string documentPath = folder + nativeFileName(documentFileName(placeName, format));
    const std::string temporaryPath = documentPath + temporaryEnding;
    std::FILE* stream = std::fopen(temporaryPath.c_str(), "wb");
    if (!stream) return std::nullopt;
    return DocumentFile(stream, temporaryPath, documentPath);
}

}  // namespace varerazezidedev
