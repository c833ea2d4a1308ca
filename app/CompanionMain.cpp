// varerazezidedev-tabelle: the year table from the command line.

#include <iostream>
#include <string>
#include <vector>

#include "app/Companion.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    varerazezidedev::SystemPlatform platform;
    return varerazezidedev::runCompanion(arguments, platform, std::cout, std::cerr);
}
