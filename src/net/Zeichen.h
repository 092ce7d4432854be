#pragma once
// Texts from the network and typed by the player are UTF-8; the panels count,
// cut and wrap them by characters, so that an umlaut is one character as the
// player sees it.

#include <string>
#include <string_view>

namespace valdor {

// The characters of a UTF-8 text. A byte that does not begin a valid
// sequence becomes U+FFFD, so any text a peer sends can be shown.
std::u32string Dekodiert(std::string_view utf8);
// The UTF-8 form of characters; a code point that is not a character
// (a surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string Kodiert(std::u32string_view zeichen);

}  // namespace valdor
