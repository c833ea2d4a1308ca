#pragma once
// The identifiers of the program's windows and controls. A control
// identifier is unique across all windows.

namespace varerazezidedev::ids {

// Windows.
constexpr int MainWindow = 0;
constexpr int HelpWindow = 3;
constexpr int MapWindow = 4;
constexpr int PlaceChooserWindow = 5;

// Controls of the main window.
constexpr int YearField = 0;
constexpr int YearLabel = 1;
constexpr int SummerTimeLabel = 4;
constexpr int PlaceNameLabel = 5;
constexpr int PlaceNameField = 6;
constexpr int LatitudeLabel = 7;
constexpr int LongitudeField = 8;
constexpr int EastOption = 9;
constexpr int WestOption = 10;
constexpr int LongitudeLabel = 11;
constexpr int LatitudeField = 12;
constexpr int NorthOption = 13;
constexpr int SouthOption = 14;
constexpr int TimeZoneLabel = 15;
constexpr int TimeZoneField = 16;
constexpr int SummerTimeBox = 17;
constexpr int ExampleLabel = 18;
constexpr int ProgressBar = 19;
constexpr int HelpButton = 20;
constexpr int MapButton = 21;
constexpr int CalculateButton = 22;
constexpr int DecimalOption = 23;
constexpr int SexagesimalOption = 25;
constexpr int CoordinatesFrame = 26;
constexpr int HintsFrame = 28;
// The three hint lines under "Hinweise", named for what a run shows in
// them; until the first run they show the greeting, the start time and the
// build date.
constexpr int TodayLine = 29;           // today's times
constexpr int CalendarStatusLine = 30;  // the leap year and the summer time
constexpr int SaveNoticeLine = 31;      // where the documents were saved
constexpr int RestartButton = 32;
constexpr int EndButton = 33;
constexpr int LargePrintOption = 34;
constexpr int SmallPrintOption = 35;

// Controls of the auxiliary windows.
constexpr int HelpList = 60;
constexpr int MapPicture = 61;
constexpr int PlaceChooserLabel = 62;
constexpr int PlaceChooserList = 63;
constexpr int PlaceChooserAccept = 64;
constexpr int PlaceChooserCancel = 65;
constexpr int PlaceChooserQualifyLabel = 66;

}  // namespace varerazezidedev::ids

namespace varerazezidedev {

// The width of the three hint lines, in pixels: what a notice in one of them
// may take.
constexpr int hintLineWidth = 290;

}  // namespace varerazezidedev
