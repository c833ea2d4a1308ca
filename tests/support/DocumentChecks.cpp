/*
 * Each check reads its document from the front and stops at the first fault, which it returns as a
 * text; an empty text means that none was found. The RTF reader follows the depth of the braces
 * and collects the visible text on the way. The calendar and spreadsheet checks pass the whole
 * text through the UTF-8 check before they cut it at CR LF, and anything left behind the last CR
 * LF is a fault. The calendar check then works on unfolded lines and keeps the open components on
 * a stack. No state outlives a call.
 */
#include "tests/support/DocumentChecks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace varerazezidedev::testing {
namespace {

// The bytes that Windows-1252 leaves without a character.
bool undefinedInWindows1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

ReadRtf readRtf(const std::string& bytes, const std::string& typed) {
    ReadRtf read;
    // Hands back a copy of the result, so the text gathered before the fault comes with it.
    auto fail = [&read](std::size_t at, const std::string& what) {
        read.fault = what + " at byte " + std::to_string(at);
        return read;
    };
    // This also ensures that the first byte opens a group, so the depth is 1 from the first step
    // of the loop on.
    if (bytes.rfind("{\\rtf1", 0) != 0) return fail(0, "no {\\rtf1 at the start");
    int depth = 0;
    bool closed = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Raw line ends mean nothing in RTF. They are skipped before the test for a closed
        // document, so they may follow the last brace.
        if (c == '\r' || c == '\n') continue;
        if (closed) return fail(i, "text after the document's last brace");
        const bool printable = c >= 0x20 && c != 0x7F && !undefinedInWindows1252(c);
        if (!printable && typed.find(static_cast<char>(c)) == std::string::npos) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", c);
            return fail(i, std::string("byte ") + hex + ", no character of Windows-1252");
        }
        if (c == '{') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\\') return fail(i, "group without control word");
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) closed = true;
        } else if (c == '\\') {
            if (i + 1 >= bytes.size()) return fail(i, "backslash at the end");
            const char n = bytes[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                read.text += n;
                ++i;
            } else if (n == '\'') {
                // The digits are tested before std::stoi, which throws when it finds none. An
                // escape such as \'e4 adds the single byte 0xE4, so the collected text is in the
                // document's code page and not in UTF-8.
                if (i + 3 >= bytes.size() || !std::isxdigit(static_cast<unsigned char>(bytes[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(bytes[i + 3]))) {
                    return fail(i, "\\' without two hex digits");
                }
                read.text += static_cast<char>(std::stoi(bytes.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (std::isalpha(static_cast<unsigned char>(n))) {
                std::size_t j = i + 1;
                while (j < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[j]))) ++j;
                const std::string word = bytes.substr(i + 1, j - i - 1);
                if (j < bytes.size() && bytes[j] == '-') ++j;
                while (j < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[j]))) ++j;
                if (j < bytes.size() && bytes[j] == ' ') ++j;  // the delimiter belongs to the word
                // The whole word is compared, so \pard adds no line end.
                if (word == "par") read.text += '\n';
                // j stands one past the control word, and the loop's own step adds the one taken
                // off here.
                i = j - 1;
            } else {
                ++i;  // a control symbol such as \* or \~
            }
        } else {
            read.text += static_cast<char>(c);
        }
        if (depth <= 0 && !closed) return fail(i, "outside the document's group");
    }
    if (!closed) return fail(bytes.size(), "the document's group does not close");
    return read;
}

std::string utf8Fault(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // 0xC0 and 0xC1 could only begin overlong forms, and bytes from 0xF5 on would exceed
        // U+10FFFF. They get length 0, as do continuation bytes in the lead position.
        const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. C3 A4 gives 3, then 3 * 64 + 0x24 = 0xE4.
        char32_t u = length == 1 ? lead : lead & (0x7F >> length);
        bool cut = false;  // a byte that does not continue the character
        for (int k = 1; k < length; ++k) {
            // Past the end a 0 is taken, which is no continuation byte, so a character cut off by
            // the end of the text is caught without reading beyond it.
            const unsigned char next = at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
            cut = cut || (next & 0xC0) != 0x80;
            u = (u << 6) | (next & 0x3F);
        }
        // Indexed by length, the least value that needs that many bytes; E0 80 80 decodes to 0,
        // below 0x800, and is refused as overlong.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (length == 0 || cut || u < smallest[length] || u > 0x10FFFF || (u >= 0xD800 && u < 0xE000)) {
            return "a malformed byte at byte " + std::to_string(at);
        }
        if ((u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7F) {
            return "the control character " + std::to_string(u) + " at byte " + std::to_string(at);
        }
        at += static_cast<std::size_t>(length);
    }
    return {};
}

std::string calendarFault(const std::string& bytes) {
    if (const std::string fault = utf8Fault(bytes); !fault.empty()) return fault;
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2) {
        const std::string line = bytes.substr(from, end - from);
        // The limit applies to the line as it stands in the file, before unfolding and without its
        // CR LF.
        if (line.size() > 75) return "line longer than 75 octets: " + line.substr(0, 40);
        if (line.find_first_of("\r\n") != std::string::npos) return "a line end without CR LF";
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            if (lines.empty()) return "continuation without a line";
            // Only the first blank belongs to the fold; further ones are part of the value.
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    if (from != bytes.size()) return "text after the last CR LF";
    std::vector<std::string> open;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The name ends at the first parameter or at the value: in DTSTART;VALUE=DATE:20080101 it
        // is DTSTART. An empty line has neither mark and fails here.
        const std::size_t nameEnd = line.find_first_of(";:");
        if (nameEnd == 0 || nameEnd == std::string::npos || line.find(':') == std::string::npos) {
            return "not a content line: " + line.substr(0, 40);
        }
        for (std::size_t k = 0; k < nameEnd; ++k) {
            const char c = line[k];
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) {
                return "a property name of other characters: " + line.substr(0, 40);
            }
        }
        if (line.rfind("BEGIN:", 0) == 0) {
            // The stack may be empty only at the first line, so a second component beside the
            // outermost one is refused.
            if (open.empty() != (i == 0)) return "a component outside the calendar";
            open.push_back(line.substr(6));
        } else if (line.rfind("END:", 0) == 0) {
            if (open.empty() || open.back() != line.substr(4)) return "unpaired " + line;
            open.pop_back();
            if (open.empty() && i + 1 != lines.size()) return "lines after the calendar's end";
        } else if (open.empty()) {
            return "a property outside the calendar";
        }
    }
    // The loop accepts any name for the outermost component, so VCALENDAR is required here. A
    // stack that is not empty means that an END is missing.
    if (lines.empty() || lines[0] != "BEGIN:VCALENDAR" || !open.empty()) return "no whole VCALENDAR";
    return {};
}

std::string spreadsheetFault(const std::string& bytes) {
    const std::string mark = "\xEF\xBB\xBF";
    if (bytes.rfind(mark, 0) != 0) return "no byte-order mark";
    if (const std::string fault = utf8Fault(bytes); !fault.empty()) return fault;
    int rows = 0;
    std::size_t from = mark.size();
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2) {
        const std::string row = bytes.substr(from, end - from);
        // Four separators make five cells. The count is exact because quotes are refused below, so
        // no quoted cell can hide a semicolon.
        if (std::count(row.begin(), row.end(), ';') != 4) return "a row without five cells: " + row;
        if (row.find_first_of("\r\n\"") != std::string::npos) return "a stray line end or quote: " + row;
        ++rows;
    }
    if (from != bytes.size()) return "text after the last CR LF";
    // This is a lower bound, the header and 365 days; the 367 rows of a leap year pass too.
    if (rows < 1 + 365) return "only " + std::to_string(rows) + " rows";
    return {};
}

}  // namespace varerazezidedev::testing
