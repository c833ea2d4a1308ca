// varerazezidedev-tabelle: the year table from the command line.

#include <sstream>

#include "app/Companion.h"
#include "platform/CommandLine.h"
#include "platform/ConsoleOutput.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    using namespace varerazezidedev;
    // The run takes a fraction of a second without pauses: its lines are
    // gathered and written at its end, each stream in one piece, so that a
    // console receives them as UTF-16 and a file as UTF-8.
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        SystemPlatform platform;
        status = runCompanion(utf8Arguments(argc, argv), platform, out, err);
    }
    writeStandardStream(StandardStream::Output, out.str());
    writeStandardStream(StandardStream::Error, err.str());
    return status;
}
