#pragma once
// The objects of a PDF file and the file around them: header, numbered
// objects, cross-reference table and trailer. Everything is written in one
// fixed form, so the same objects give the same bytes on every system.

#include <cstdint>
#include <string>
#include <vector>

namespace varerazezidedev {

// A Windows-1252 text as a PDF literal string "(...)" that shows the text in
// a font with WinAnsiEncoding: "(", ")" and "\" get a "\" in front, and the
// control bytes, which the program's texts do not hold, are written as
// octal escapes so that no line end inside a string changes its bytes.
std::string pdfLiteral(const std::string& cp1252);

// A Windows-1252 text as a PDF text string of the document information,
// which is not in WinAnsiEncoding: UTF-16BE with its byte-order mark, in hex
// ("<FEFF0042...>"), so that "€" and the umlauts read right in every reader.
std::string pdfTextString(const std::string& cp1252);

// A number with at most three decimals, no trailing zeros, no exponent:
// 11.5 gives "11.5", 842 gives "842", -0.8625 gives "-0.863". Formed from
// integers, so that both builds write the same digits.
std::string pdfNumber(double value);

// The date of the document information: "D:20261225091500Z" for the UTC
// seconds since 1970 of that instant.
std::string pdfDate(std::int64_t utcSecondsSince1970);

class PdfFile {
public:
    // A number for an object given later (the page tree names its pages
    // before they are written). Objects are numbered from 1.
    int reserve();
    // Gives the reserved object its body ("<< ... >>" or any other object).
    void set(int object, std::string body);
    // A new object with its body; returns its number.
    int add(std::string body);
    // A new stream object: its dictionary entries (without "<<" ">>", the
    // /Length is added) and its bytes.
    int addStream(const std::string& entries, const std::string& data);

    // The whole file: the header, every object in the order of the numbers,
    // the cross-reference table and the trailer naming the catalog and the
    // document information.
    std::string bytes(int catalog, int info) const;

private:
    std::vector<std::string> bodies_;
};

// "5 0 R", the reference to an object.
std::string pdfReference(int object);

}  // namespace varerazezidedev
