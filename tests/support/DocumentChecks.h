#pragma once
// Checks that a document is well-formed, as a reader takes it, without
// knowing its layout: the RTF year table, the calendar file, the
// spreadsheet file. Each says what is wrong, or nothing.

#include <string>

namespace varerazezidedev::testing {

// What a reader sees of an RTF text: control words, group braces and line
// ends gone, escaped characters as themselves. Empty `fault` when the text
// is well-formed: every backslash starts a control word, a control symbol
// or an escaped character; every group opens with a control word (as all
// of this program's groups do, so a brace that was typed shows up); the
// first group encloses all the others and ends the document; besides line
// ends only printable characters of Windows-1252 occur, or bytes of the
// `typed` texts, which the document holds as they were typed.
struct ReadRtf {
    std::string text;
    std::string fault;
};
ReadRtf readRtf(const std::string& bytes, const std::string& typed = {});

// Empty when the text is UTF-8 without a malformed byte and without the
// control characters of ASCII other than tab and line ends; else what is
// wrong.
std::string utf8Fault(const std::string& text);

// Empty when the calendar text is well-formed: UTF-8 (utf8Fault), every line
// ended by CR LF and at most 75 octets long, every unfolded line a
// "NAME:value" (parameters allowed), BEGIN and END paired, with the
// VCALENDAR around everything else.
std::string calendarFault(const std::string& bytes);

// Empty when the spreadsheet text is well-formed: UTF-8 (utf8Fault) behind its
// byte-order mark, rows ended by CR LF, five cells in every row, and a row
// for every day of the year below the header.
std::string spreadsheetFault(const std::string& bytes);

}  // namespace varerazezidedev::testing
