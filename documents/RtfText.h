#pragma once
// The document as it is composed in memory, and the escaping of typed texts.

#include <string>

namespace varerazezidedev {

// A document is a sequence of writes; each is followed either by CR LF or by
// nothing, so that the next write continues the same line of the file. RTF
// readers ignore the line ends: several lines can form one paragraph.
struct DocumentText {
    std::string bytes;  // Windows-1252, one byte per character

    void line(const std::string& text) {
        bytes += text;
        bytes += "\r\n";
    }
    void part(const std::string& text) { bytes += text; }
};

// A text the user typed, made safe inside an RTF paragraph: "\" becomes "\\",
// "{" becomes "\{" and "}" becomes "\}"; every other byte stays as it is.
// Without this a brace in a place name opens or closes a group and the
// reader shows a cut document or nothing.
std::string escapeRtf(const std::string& typed);

}  // namespace varerazezidedev
