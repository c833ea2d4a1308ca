/*
 * Collects object bodies in a vector and writes them out as one PDF, measuring the byte offsets
 * for the cross-reference table while the file string grows. An object's number is its position in
 * the vector plus one, so a number can be reserved and referred to before its body is set. The
 * free functions format the strings, numbers and dates that callers put into those bodies.
 */
#include "documents/PdfFile.h"

#include <cmath>
#include <cstdio>

#include "calendar/CivilDate.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Pads on the left: 7 at width 2 gives "07". A value longer than the width is kept whole.
std::string digits(std::int64_t value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, '0') +
           text;
}

std::string hex4(unsigned value) {
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    // Filled from the last digit backwards, four bits a step; bits above the lowest 16 are
    // dropped.
    for (int i = 3; i >= 0; --i, value >>= 4) text[i] = hexDigits[value & 0xF];
    return text;
}

}  // namespace

std::string pdfLiteral(const std::string& cp1252) {
    std::string out = "(";
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            // Three octal digits in every case, so that a digit following in the text is not read
            // as part of the escape.
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + ")";
}

std::string pdfTextString(const std::string& cp1252) {
    std::string out = "<FEFF";
    // Every Windows-1252 character lies in the Basic Multilingual Plane:
    // one UTF-16 unit each.
    for (const Utf8Character& character : splitUtf8(cp1252ToUtf8(cp1252))) {
        out += hex4(static_cast<unsigned>(character.codePoint));
    }
    return out + ">";
}

std::string pdfNumber(double value) {
    const long long thousandths = std::llround(value * 1000);
    const long long magnitude = thousandths < 0 ? -thousandths : thousandths;
    // The sign is written separately because the whole part of -863 thousandths is 0 and would
    // lose it. A value that rounds to zero gets no sign.
    std::string text = (thousandths < 0 ? "-" : "") + std::to_string(magnitude / 1000);
    int fraction = static_cast<int>(magnitude % 1000);
    if (fraction == 0) return text;
    // The leading zeros must be restored before the trailing ones go: 1.05 leaves 50, padded to
    // "050", cut to "05".
    std::string decimals = digits(fraction, 3);
    while (decimals.back() == '0') decimals.pop_back();
    return text + "." + decimals;
}

std::string pdfDate(std::int64_t utcSecondsSince1970) {
    const std::int64_t days = floorDivide(utcSecondsSince1970, secondsPerDay);
    const std::int64_t seconds = utcSecondsSince1970 - days * secondsPerDay;
    const CivilDate date = civilFromDays(days);
    return "D:" + digits(date.year, 4) + digits(date.month, 2) + digits(date.day, 2) +
           digits(seconds / 3600, 2) + digits(seconds / 60 % 60, 2) + digits(seconds % 60, 2) + "Z";
}

std::string pdfReference(int object) { return std::to_string(object) + " 0 R"; }

int PdfFile::reserve() {
    bodies_.emplace_back();
    return static_cast<int>(bodies_.size());
}

// A number that was never reserved makes at() throw.
void PdfFile::set(int object, std::string body) { bodies_.at(object - 1) = std::move(body); }

int PdfFile::add(std::string body) {
    const int object = reserve();
    set(object, std::move(body));
    return object;
}

int PdfFile::addStream(const std::string& entries, const std::string& data) {
    // The length counts the data alone, not the line feed before "endstream".
    return add("<< " + entries + (entries.empty() ? "" : " ") + "/Length " +
               std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream");
}

std::string PdfFile::bytes(int catalog, int info) const {
    // The binary comment tells transfer programs that the file is not text.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // Taken before the object is appended, so it points at the first digit of the object's
        // number.
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    // One more than the objects, for the free entry 0 that heads the table.
    file += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry is exactly 20 bytes: offset, generation, "n", blank, LF.
    for (const std::size_t offset : offsets) file += digits(offset, 10) + " 00000 n \n";
    file += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " +
            pdfReference(catalog) + " /Info " + pdfReference(info) + " >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    return file;
}

}  // namespace varerazezidedev
