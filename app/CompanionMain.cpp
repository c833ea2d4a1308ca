// varerazezidedev-tabelle: the year table from the command line.

#include <iostream>

#include "app/Companion.h"
#include "platform/CommandLine.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    varerazezidedev::prepareUtf8Console();
    varerazezidedev::SystemPlatform platform;
    return varerazezidedev::runCompanion(varerazezidedev::utf8Arguments(argc, argv), platform,
                                         std::cout, std::cerr);
}
