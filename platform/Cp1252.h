#pragma once
// Windows-1252 is the program's text encoding, in the form as in the
// documents. These conversions are used only at the boundaries: the window
// toolkit (UTF-8 for GTK, UTF-16 for Windows), file names and command-line
// arguments.
//
// A character that Windows-1252 cannot hold ("Ł", "ź", "→", an emoji) is
// never replaced by a look-alike or by "?": it becomes the ASCII substitute
// character SUB (byte 1A), which stands for nothing else in the program's
// texts, so that the run can refuse the entry and name the place where the
// character stood. codePointToCp1252 is the one place where this is decided.

#include <string>
#include <vector>

namespace varerazezidedev {

// The byte that stands for a character Windows-1252 cannot hold.
constexpr char substituteCharacter = '\x1A';

// The ellipsis "…", in place of what a shortened line leaves out.
constexpr char ellipsis = '\x85';

// The Windows-1252 byte of a Unicode code point.
//
// Given:    codePoint   any value, including surrogates and values beyond U+10FFFF
// Returns:  its Windows-1252 byte; substituteCharacter when Windows-1252
//           has none
// Notes:    U+0000 to U+007F and U+00A0 to U+00FF are the byte of the same
//           number; the bytes 80 to 9F hold the 27 characters of their row
//           (€, „, Š, ...) and, as Windows maps them, the five C1 controls
//           81, 8D, 8F, 90, 9D. The prime U+2032 and the double prime
//           U+2033, which Windows-1252 lacks, are the signs of minutes and
//           seconds behind a coordinate and come out as ' and ", the signs
//           users type for them. U+001A itself is a control character that
//           nobody types; it comes out as the same byte and is refused with
//           the others.
char codePointToCp1252(char32_t codePoint);

// True when the code point has a Windows-1252 byte of its own.
bool representableInCp1252(char32_t codePoint);

// True when a Windows-1252 byte is a control character that shows nothing:
// the C0 controls (tab and line breaks among them), DEL, and the five bytes
// that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D), which stand for
// the C1 controls of the same number.
bool isControlByte(char byte);

// One character of a UTF-8 text: a well-formed sequence of one to four
// bytes, or a single byte that begins no well-formed sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate,
// a code point beyond U+10FFFF, the bytes C0, C1 and F5 to FF).
struct Utf8Character {
    std::string bytes;        // as they stand in the text
    bool wellFormed = false;
    char32_t codePoint = 0;   // when wellFormed
};

// The characters of a UTF-8 text in order; their bytes put together give
// the text again.
std::vector<Utf8Character> splitUtf8(const std::string& text);

// UTF-8 to Windows-1252, one byte per character of splitUtf8: a well-formed
// character through codePointToCp1252, a malformed byte as
// substituteCharacter. The n-th byte of the result therefore stands for the
// n-th character of the text.
std::string utf8ToCp1252(const std::string& text);

// The same, but a letter of Latin Extended-A that Windows-1252 lacks as its
// nearest letter ("Łódź" as "Lódz"): for a place name looked up, whose
// comparison drops the accents anyway.
std::string utf8ToNearestCp1252(const std::string& text);

// A character of the system's own texts that Windows-1252 lacks (the "Ł" of
// a user name or a folder) travels through the program's Windows-1252
// texts as the undefined byte 81 followed by the character's UTF-8 bytes:
// the greeting and the save notice show it as it is, while the form's own
// texts, the entries and the documents stay Windows-1252. Only
// systemTextToCp1252 makes such a mark, and only cp1252ToUtf8 (and through
// it the toolkits' conversions) reads it.
constexpr char systemCharacterMark = '\x81';

// A text the system gives (UTF-8) as Windows-1252 for the program's texts:
// what Windows-1252 holds as its byte, any other character marked (see
// systemCharacterMark), a malformed byte as substituteCharacter.
std::string systemTextToCp1252(const std::string& utf8);

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same
// number, as Windows itself maps them, except where 81 marks a character of
// the system's texts, which comes out as that character. The substitute
// byte becomes U+FFFD, the replacement character "�": a form rebuilt after
// a refusal shows where a character was lost, and converted back it is the
// substitute byte again.
std::string cp1252ToUtf8(const std::string& text);

// Windows-1252 text in capitals, as the place-name field shows what is typed:
// a to z, the accented small letters (umlauts included), š, œ, ž and ÿ become
// their capitals; ß and µ, whose capitals Windows-1252 lacks, stay.
std::string upperCaseCp1252(const std::string& text);

}  // namespace varerazezidedev
