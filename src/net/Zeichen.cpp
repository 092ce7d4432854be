/*
 * Converts between UTF-8 bytes and code points by hand. Dekodiert reads a lead byte to learn how
 * many continuation bytes follow and the smallest value they may form, then collects their bits. A
 * cut-off sequence, an overlong form, a value beyond U+10FFFF or a surrogate yields one U+FFFD.
 * Kodiert writes one to four bytes per code point after replacing surrogates and out-of-range
 * values with U+FFFD, so its output is always valid UTF-8.
 */
#include "net/Zeichen.h"

namespace valdor {

namespace {

constexpr char32_t kErsatz = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool Folgebyte(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u32string Dekodiert(std::string_view t) {
    std::u32string z;
    z.reserve(t.size());
    std::size_t k = 0;
    while (k < t.size()) {
        const auto b = static_cast<unsigned char>(t[k]);
        int n = 0;
        char32_t c = 0;
        char32_t kleinste = 0;
        if (b < 0x80) {
            z.push_back(b);
            ++k;
            continue;
        } else if (b >= 0xC2 && b < 0xE0) {
            n = 1, c = b & 0x1F, kleinste = 0x80;
        } else if (b >= 0xE0 && b < 0xF0) {
            n = 2, c = b & 0x0F, kleinste = 0x800;
        } else if (b >= 0xF0 && b < 0xF5) {
            n = 3, c = b & 0x07, kleinste = 0x10000;
        } else {
            z.push_back(kErsatz);
            ++k;
            continue;
        }
        std::size_t j = 1;
        // Stops after n bytes, at the end of the text, or at a byte that is not a continuation.
        // Example: C3 A4 gives (0x03 << 6) | 0x24 = 0xE4 ("ä") with j = 2.
        for (; j <= static_cast<std::size_t>(n) && k + j < t.size() && Folgebyte(static_cast<unsigned char>(t[k + j]));
             ++j)
            c = (c << 6) | (static_cast<unsigned char>(t[k + j]) & 0x3F);
        // A cut-off sequence, an overlong form or a surrogate: one
        // replacement for the leading byte, and the rest is read anew.
        if (j <= static_cast<std::size_t>(n) || c < kleinste || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            z.push_back(kErsatz);
            // Only the lead byte is skipped, so E4 41 gives U+FFFD followed by "A".
            ++k;
            continue;
        }
        z.push_back(c);
        k += j;
    }
    return z;
}

std::string Kodiert(std::u32string_view zeichen) {
    std::string t;
    t.reserve(zeichen.size());
    for (char32_t c : zeichen) {
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = kErsatz;
        if (c < 0x80) {
            t.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            t.push_back(static_cast<char>(0xC0 | (c >> 6)));
            t.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            t.push_back(static_cast<char>(0xE0 | (c >> 12)));
            t.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            t.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            t.push_back(static_cast<char>(0xF0 | (c >> 18)));
            t.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            t.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            t.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return t;
}

}  // namespace valdor
