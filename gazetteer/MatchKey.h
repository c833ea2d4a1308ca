#pragma once
// How a typed place name is compared with the names of the gazetteer: case,
// accents, umlauts and punctuation do not count.

#include <string>

namespace varerazezidedev {

// How an umlaut (ä, ö, ü) is written in the key.
enum class UmlautForm {
    Vowel,      // ö as o: "Köln" as "koln", as typed without the dots
    VowelAndE,  // ö as oe: "Köln" as "koeln", as typed on a keyboard without umlauts
};

// The key of a Windows-1252 text: letters and digits in lower case without
// their accents (ß as ss, æ as ae, œ as oe, ø as o), an apostrophe left out,
// every other run of characters one blank, none at either end.
//
// Given:    cp1252Text  a name as typed or as the gazetteer writes it
//           umlauts     how ä, ö and ü are written
// Returns:  the key, ASCII
// Notes:    a name is looked up under both umlaut forms and a typed text
//           with Vowel, so "KÖLN", "koln" and "Koeln" all find Köln, and
//           "Muenchen" München, while "Soest" stays "soest".
std::string matchKey(const std::string& cp1252Text, UmlautForm umlauts = UmlautForm::Vowel);

enum class KeyMatch { None, Prefix, Exact };

// Whether the key of the name [begin, end) (Windows-1252), under either
// umlaut form, is `key` (Exact) or begins with it (Prefix). The same as
// comparing matchKey of the name with `key`, without making the name's key:
// most names differ in their first letter, and a search compares every name
// of the gazetteer.
KeyMatch matchNameKey(const char* begin, const char* end, const std::string& key);

// The order of the key of the name [begin, end) (Windows-1252) under one
// umlaut form against `key`: negative where it sorts before, 0 where it is
// `key`, positive where after (as std::string compares them). `keyBegins`
// tells whether it begins with `key` (also where it is `key`). The order
// of the gazetteer's key index.
int compareNameKey(const char* begin, const char* end, UmlautForm umlauts, const std::string& key,
                   bool& keyBegins);

// The key of the name [begin, end) under one umlaut form, its first
// `longest` characters at most.
std::string nameKey(const char* begin, const char* end, UmlautForm umlauts, std::size_t longest);

}  // namespace varerazezidedev
