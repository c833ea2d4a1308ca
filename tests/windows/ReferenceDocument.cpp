// Writes the year-table document that the end-to-end test of the Windows
// program makes through its window, here through the scripted toolkit of
// the native build: the Windows program's document must be the same, byte
// for byte. Today's date, which the document's example line shows, is read
// from the clock as the program does.
//
// Usage: reference_document FOLDER PLACE YEAR LATITUDE LONGITUDE TIMEZONE
//        (texts in Windows-1252, the choices as the form presets them)

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "form/MainForm.h"
#include "form/ProgramState.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"

int main(int argc, char** argv) {
    using namespace varerazezidedev;
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s FOLDER PLACE YEAR LATITUDE LONGITUDE TIMEZONE\n", argv[0]);
        return 2;
    }
    testing::FakePlatform platform;
    platform.folder = std::string(argv[1]) + "/";
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    platform.now = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour, local.tm_min, local.tm_sec};

    testing::ScriptedToolkit toolkit;
    toolkit.type(ids::PlaceNameField, argv[2]);
    toolkit.type(ids::YearField, argv[3]);
    toolkit.type(ids::LatitudeField, argv[4]);
    toolkit.type(ids::LongitudeField, argv[5]);
    toolkit.type(ids::TimeZoneField, argv[6]);
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);

    auto state = std::make_unique<ProgramState>();
    runProgram(*state, toolkit, platform);
    for (const testing::ShownMessage& message : toolkit.messages) {
        std::fprintf(stderr, "message: %s: %s\n", message.title.c_str(), message.text.c_str());
    }
    return toolkit.messages.empty() ? 0 : 1;
}
