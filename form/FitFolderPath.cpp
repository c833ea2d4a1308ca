#include "form/FitFolderPath.h"

namespace varerazezidedev {

std::string fitFolderPath(const MeasureText& measure, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width) {
    std::string line = start + folder + fileName;
    int lineWidth = measure(line);
    if (lineWidth <= width) return line;
    // The separators before which a front part can be left out: every one
    // but the folder's last, which ends its last part. A path from the root
    // ("/home/...", "\\server\...") starts with separators, which are kept
    // out of "…" as well as any other front part.
    if (folder.empty()) return line;
    const std::size_t last = folder.find_last_of(separator);
    std::size_t cut = folder.find_first_not_of(separator);
    while (cut != std::string::npos && cut < last) {
        const std::size_t next = folder.find(separator, cut);
        if (next >= last) break;
        // Everything up to the separator `next` goes: "…" + "/rest/". A
        // part no wider than "…" ("~", "C:") stays.
        const std::string shorter = start + ellipsis + folder.substr(next) + fileName;
        const int shorterWidth = measure(shorter);
        if (shorterWidth < lineWidth) {
            line = shorter;
            lineWidth = shorterWidth;
            if (lineWidth <= width) return line;
        }
        cut = next + 1;
    }
    // The last folder goes too.
    const std::string withoutFolder = start + ellipsis + separator + fileName;
    if (measure(withoutFolder) < lineWidth) line = withoutFolder;
    return line;
}

std::string fitFolderPath(Toolkit& toolkit, int controlId, const std::string& start,
                          const std::string& folder, const std::string& fileName, char separator,
                          int width) {
    return fitFolderPath([&](const std::string& text) { return toolkit.textWidth(controlId, text); },
                         start, folder, fileName, separator, width);
}

}  // namespace varerazezidedev
