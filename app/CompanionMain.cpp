// varerazezidedev-tabelle: the year table from the command line.

#include <iostream>

#include "app/Companion.h"
#include "platform/CommandLine.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    int status = 0;
    {
        varerazezidedev::Utf8Console console;
        varerazezidedev::SystemPlatform platform;
        status = varerazezidedev::runCompanion(varerazezidedev::utf8Arguments(argc, argv),
                                               platform, std::cout, std::cerr);
        // Everything written reaches the console while it shows UTF-8.
        std::cout.flush();
        std::cerr.flush();
    }
    return status;
}
