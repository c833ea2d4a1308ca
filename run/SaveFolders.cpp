/*
 * Picks the save folder and its fallback from the kind of installation and from whether the system
 * names a documents folder.
 */
#include "run/SaveFolders.h"

#include "platform/Cp1252.h"

namespace varerazezidedev {

void chooseSaveFolders(const ProgramLayout& layout, const std::string& programFolder,
                       Platform& platform, SaveFolder& folder, SaveFolder& fallback) {
    const std::string documentsFolder = platform.documentsFolder();
    SaveFolder documents(documentsFolder);
    documents.shownAs = systemTextToCp1252(platform.documentsFolderShownAs());
    documents.createIfMissing = true;
    // Without a documents folder, an installed program also saves in the program folder.
    if (layout.installed && !documentsFolder.empty()) {
        folder = documents;
        // Clears whatever fallback the caller passed in.
        fallback = SaveFolder();
    } else {
        folder = SaveFolder(programFolder);
        fallback = documents;
    }
}

}  // namespace varerazezidedev
