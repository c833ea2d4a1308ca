// UTF-8 to Windows-1252 and back: every character Windows-1252 cannot hold,
// and every malformed byte, becomes one substitute character in its place.

#include <gtest/gtest.h>

#include <string>

#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

// The substitute is byte 1A. A character without a Windows-1252 byte gives one of them, however
// many bytes of UTF-8 it takes, while a malformed sequence gives one for each of its bytes.
TEST(Utf8ToCp1252, OneByteForEachCharacterSubstituteWhereThereIsNone) {
    struct Case {
        const char* utf8;
        const char* cp1252;
        const char* what;
    };
    // Literals are split where a hex digit follows an escape, since "\xB3" and "d" written
    // together would be read as one longer escape.
    const Case cases[] = {
        {"K\xC3\xB6ln", "K\xF6ln", "umlaut, two bytes"},
        {"\xE2\x82\xAC \xE2\x80\x9E \xC5\xA0 \xC5\xB8", "\x80 \x84 \x8A \x9F", "the 80 to 9F row"},
        {"\xC2\x81\xC2\x9D", "\x81\x9D", "the undefined bytes as their C1 controls"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\x1A\xF3" "d\x1A", "Łódź: Windows-1252 has ó but neither Ł nor ź"},
        {"\xE2\x88\x92" "5", "\x1A" "5", "the minus sign U+2212 is no hyphen"},
        {"9\xE2\x80\xB2" "5\xE2\x80\xB3", "9'5\"", "the prime and double prime, the signs of minutes and seconds"},
        {"9\xE2\x80\xB5", "9\x1A", "the reversed prime U+2035 is no apostrophe"},
        {"\xC2\x80", "\x1A", "U+0080 has no byte: 80 is the euro sign"},
        {"a\xF0\x9F\x98\x80" "b", "a\x1A" "b", "a four-byte character is one character"},
        {"\xF4\x8F\xBF\xBF", "\x1A", "the last code point"},
        // Malformed: each byte that begins no well-formed sequence is one
        // character of its own.
        {"a\xFC" "b", "a\x1A" "b", "a Latin-1 byte in a UTF-8 text"},
        {"\x80" "A", "\x1A" "A", "a stray continuation byte"},
        {"\xC3", "\x1A", "a sequence cut short at the end"},
        {"\xE2\x82" "A", "\x1A\x1A" "A", "a sequence cut short before a letter"},
        {"\xC0\x80\xC1\x81", "\x1A\x1A\x1A\x1A", "overlong forms of NUL and A"},
        {"\xE0\x80\xAF", "\x1A\x1A\x1A", "an overlong three-byte slash"},
        {"\xED\xA0\x80", "\x1A\x1A\x1A", "a surrogate"},
        {"\xF4\x90\x80\x80", "\x1A\x1A\x1A\x1A", "beyond U+10FFFF"},
        {"\xFF\xFE", "\x1A\x1A", "bytes that never occur"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), std::string(c.cp1252)) << c.what;
    }
}

// Seven characters in 13 bytes of UTF-8: four letters, an emoji and the two bytes of a euro sign
// cut short. Positions in the converted text can thus serve as positions in the split one.
TEST(Utf8ToCp1252, TheNthByteStandsForTheNthCharacter) {
    const std::string text = "\xC5\x81\xC3\xB3" "d\xC5\xBA\xF0\x9F\x98\x80\xE2\x82";
    const std::vector<Utf8Character> characters = splitUtf8(text);
    const std::string converted = utf8ToCp1252(text);
    ASSERT_EQ(characters.size(), converted.size());
    std::string joined;
    for (const Utf8Character& c : characters) joined += c.bytes;
    // Splitting loses nothing: the malformed bytes come back unchanged too.
    EXPECT_EQ(joined, text);
    EXPECT_EQ(characters[0].codePoint, 0x141u);
    EXPECT_EQ(characters[4].codePoint, 0x1F600u);
    // The cut sequence is not kept together: E2 is character 5 and 82 is character 6.
    EXPECT_FALSE(characters[5].wellFormed);
    EXPECT_EQ(characters[5].bytes, "\xE2");
}

TEST(Cp1252ToUtf8, TheSubstituteShowsAsTheReplacementCharacter) {
    EXPECT_EQ(cp1252ToUtf8("\x1A\xD3" "D\x1A"), "\xEF\xBF\xBD\xC3\x93" "D\xEF\xBF\xBD");
    // U+FFFD has no Windows-1252 byte either, so the round trip is stable, though the letter that
    // was replaced stays lost.
    EXPECT_EQ(utf8ToCp1252("\xEF\xBF\xBD"), "\x1A") << "and back it is the substitute again";
}

// A user name or folder from the system keeps the letters Windows-1252
// lacks, marked, for the toolkit's edge; everything else is Windows-1252.
TEST(SystemTextToCp1252, KeepsTheLettersWindows1252LacksForTheToolkit) {
    struct Case { const char* utf8; std::string cp1252; const char* shown; const char* what; };
    // The mark is byte 81, followed by the letter's own UTF-8 bytes. In the first case the result
    // begins 81 C5 81, where the second 81 is the last byte of the letter and no new mark.
    const Case cases[] = {
        {"\xC5\x81ukasz", "\x81\xC5\x81ukasz", "\xC5\x81ukasz", "the \"\xC5\x81\" of Polish names"},
        {"C:\\Users\\\xC5\x9Eule\\", "C:\\Users\\\x81\xC5\x9Eule\\", "C:\\Users\\\xC5\x9Eule\\",
         "a Turkish folder"},
        {"J\xC3\xBCrgen Preis\xE2\x82\xAC", "J\xFCrgen Preis\x80", "J\xC3\xBCrgen Preis\xE2\x82\xAC",
         "what Windows-1252 holds is its byte"},
        {"\xF0\x9F\x98\x80", "\x81\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "four bytes of UTF-8"},
        {"a\xFF" "b", "a\x1A" "b", "a\xEF\xBF\xBD" "b", "a malformed byte is the substitute"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(systemTextToCp1252(c.utf8), c.cp1252) << c.what;
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.shown) << c.what << ": what the toolkit shows";
        // The plain conversion must stay at one byte a character: the Polish name gives 6 bytes
        // here, but 8 with the mark and the two bytes of its first letter.
        EXPECT_EQ(utf8ToCp1252(c.utf8).size(), splitUtf8(c.utf8).size())
            << c.what << ": the entries' conversion marks nothing";
    }
    // Byte 81 that marks nothing is the control character, as before: alone,
    // before a Windows-1252 letter, and before bytes that would spell a
    // letter Windows-1252 holds.
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");
    // E9 alone is no complete UTF-8 sequence, so both bytes are converted singly.
    EXPECT_EQ(cp1252ToUtf8("\x81\xE9"), "\xC2\x81\xC3\xA9");
    // C3 A9 would be a well-formed "é", but that letter has a byte of its own and is never marked.
    // The three bytes therefore become U+0081, "Ã" and "©".
    EXPECT_EQ(cp1252ToUtf8("\x81\xC3\xA9"), "\xC2\x81\xC3\x83\xC2\xA9");
}

// Converting a byte to UTF-8 and back must change none of the 256, including the undefined ones,
// which travel as C1 controls, and 1A, which travels as U+FFFD.
TEST(CodePointToCp1252, EveryByteBackAndForth) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built from a count and a character so that byte 0 makes a string of length 1; a C string
        // would end before it.
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << "byte " << byte;
    }
    // Letters and signs without a byte, the replacement character, a surrogate and the first value
    // beyond the last code point.
    for (char32_t codePoint : {0x100u, 0x141u, 0x2212u, 0xFFFDu, 0xD800u, 0x110000u}) {
        EXPECT_EQ(codePointToCp1252(codePoint), substituteCharacter) << "U+" << std::hex << codePoint;
        EXPECT_FALSE(representableInCp1252(codePoint));
    }
}

}  // namespace
}  // namespace varerazezidedev

namespace varerazezidedev {
namespace {

// The control bytes are those below 20, 7F and the five that Windows-1252 leaves undefined. The
// rest of the 80 to 9F row are visible characters such as the euro sign at 80, so the row cannot
// be treated as a whole. The substitute 1A counts as a control byte too.
TEST(Cp1252, ControlBytesAreTheOnesThatShowNothing) {
    for (int b = 0; b < 256; ++b) {
        const bool control = b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F ||
                             b == 0x90 || b == 0x9D;
        // Where char is signed, bytes from 80 up arrive as negative values, and the answer must be
        // the same for them.
        EXPECT_EQ(isControlByte(static_cast<char>(b)), control) << "byte " << b;
    }
}

}  // namespace
}  // namespace varerazezidedev
