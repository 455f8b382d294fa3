#include "plugin/StateText.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace sorvane::state {

namespace {

using Byte = unsigned char;

// Well-formed UTF-8, except that encoded surrogates (ED A0..BF xx) pass: an
// older version could write a user preset name holding one. What matters is
// that the framework decodes every ASCII byte as itself and no longer
// sequence into ASCII (an overlong "<" would open an element this look never
// saw).
bool wellFormedUtf8(const Byte* p, const Byte* end) noexcept {
    while (p < end) {
        const Byte b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        Byte low = 0x80, high = 0xBF;  // range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0) low = 0xA0;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += extra + 1;
    }
    return true;
}

// The characters the framework's parser reads as part of a name, ASCII only.
bool nameChar(Byte c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
}

Byte lower(Byte c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<Byte>(c + 32) : c; }

bool blank(Byte c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool hexDigit(Byte c, unsigned& value) noexcept {
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10u;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10u;
    else return false;
    return true;
}

class Look {
public:
    Look(const Byte* begin, const Byte* end) : p(begin), end(end) {}

    bool document() noexcept {
        if (!wellFormedUtf8(p, end) || !prolog()) return false;
        int depth = 0;
        for (;;) {
            // At the '<' of a start tag.
            bool empty = false;
            if (depth == kMaxDepth || !startTag(empty)) return false;
            if (!empty) ++depth;
            if (depth == 0) return true;  // an empty root element
            // Content up to the next start tag, or up to the end tag that
            // closes the root.
            for (;;) {
                if (p == end) return false;
                if (*p == '<') {
                    if (comment()) continue;
                    if (failed) return false;
                    if (next(1) == '/') {
                        if (!endTag()) return false;
                        if (--depth == 0) return true;
                        continue;
                    }
                    if (nameChar(next(1))) break;
                    return false;  // a declaration, a CDATA section, an instruction or a stray '<'
                }
                if (*p == '&') {
                    if (!reference()) return false;
                    continue;
                }
                ++p;
            }
        }
    }

private:
    const Byte* p;
    const Byte* end;
    int elements = 0;
    int references = 0;
    bool failed = false;

    Byte next(std::ptrdiff_t offset) const noexcept { return end - p > offset ? p[offset] : Byte(0); }

    bool startsWith(const char* text) const noexcept {
        const std::size_t n = std::strlen(text);
        return static_cast<std::size_t>(end - p) >= n && std::memcmp(p, text, n) == 0;
    }

    // Moves past the first occurrence of the marker at or after from.
    bool skipPast(const Byte* from, const char* marker) noexcept {
        const std::size_t n = std::strlen(marker);
        for (const Byte* q = from; static_cast<std::size_t>(end - q) >= n; ++q)
            if (std::memcmp(q, marker, n) == 0) {
                p = q + n;
                return true;
            }
        return false;
    }

    // A comment at p, skipped as the parser skips it: up to the first "-->"
    // after the opening "<!--". False when there is none at p; an unclosed
    // one sets failed.
    bool comment() noexcept {
        if (!startsWith("<!--")) return false;
        if (!skipPast(p + 4, "-->")) failed = true;
        return !failed;
    }

    // Blanks, comments and processing instructions (the XML declaration among
    // them) before the root element.
    bool prolog() noexcept {
        for (;;) {
            while (p < end && blank(*p)) ++p;
            if (comment()) continue;
            if (failed) return false;
            if (startsWith("<?")) {
                if (!skipPast(p + 2, "?>")) return false;
                continue;
            }
            return p < end && *p == '<' && nameChar(next(1));
        }
    }

    bool name() noexcept {
        const Byte* start = p;
        while (p < end && nameChar(*p)) ++p;
        // A letter beyond ASCII would continue the name for the parser.
        return p != start && p < end && *p < 0x80;
    }

    void skipBlanks() noexcept {
        while (p < end && blank(*p)) ++p;
    }

    // '<' name, attributes, then '>' or "/>".
    bool startTag(bool& empty) noexcept {
        if (++elements > kMaxElements) return false;
        ++p;
        if (!name()) return false;
        int attributes = 0;
        for (;;) {
            skipBlanks();
            if (p == end) return false;
            if (*p == '/') {
                if (next(1) != '>') return false;
                p += 2;
                empty = true;
                return true;
            }
            if (*p == '>') {
                ++p;
                empty = false;
                return true;
            }
            if (++attributes > kMaxAttributes || !name()) return false;
            skipBlanks();
            if (p == end || *p != '=') return false;
            ++p;
            skipBlanks();
            if (!quotedValue()) return false;
        }
    }

    bool quotedValue() noexcept {
        if (p == end || (*p != '"' && *p != '\'')) return false;
        const Byte quote = *p++;
        const Byte* start = p;
        for (;;) {
            if (p == end || static_cast<std::size_t>(p - start) > kMaxValueBytes) return false;
            if (*p == quote) {
                ++p;
                return true;
            }
            if (*p == '&') {
                if (!reference()) return false;
            } else {
                ++p;
            }
        }
    }

    // "</" name blanks '>'.
    bool endTag() noexcept {
        p += 2;
        if (!name()) return false;
        skipBlanks();
        if (p == end || *p != '>') return false;
        ++p;
        return true;
    }

    // A character reference at the '&': one of the five names (in any letter
    // case, as the parser compares them) or a number naming a character.
    bool reference() noexcept {
        if (++references > kMaxReferences) return false;
        ++p;
        for (const char* named : {"amp;", "quot;", "apos;", "lt;", "gt;"}) {
            const std::size_t n = std::strlen(named);
            if (static_cast<std::size_t>(end - p) < n) continue;
            bool same = true;
            for (std::size_t i = 0; i < n && same; ++i)
                same = lower(p[i]) == static_cast<Byte>(named[i]);
            if (same) {
                p += n;
                return true;
            }
        }
        if (p == end || *p != '#') return false;
        ++p;
        const bool hex = p < end && (*p == 'x' || *p == 'X');
        if (hex) ++p;
        std::uint32_t code = 0;
        int digits = 0;
        for (; p < end && *p != ';'; ++p, ++digits) {
            unsigned digit = 0;
            if (hex ? !hexDigit(*p, digit) : !(*p >= '0' && *p <= '9')) return false;
            if (!hex) digit = *p - '0';
            if (digits == (hex ? 6 : 7)) return false;
            code = code * (hex ? 16u : 10u) + digit;
        }
        if (p == end || digits == 0 || code == 0 || code > 0x10FFFF) return false;
        ++p;
        return true;
    }
};

} // namespace

bool plausibleText(const char* text, std::size_t size) noexcept {
    if (text == nullptr) return false;
    // The framework's reader stops at the first zero byte.
    if (const void* zero = std::memchr(text, 0, size)) size = static_cast<std::size_t>(static_cast<const char*>(zero) - text);
    if (size == 0 || size > kMaxTextBytes) return false;
    const auto* begin = reinterpret_cast<const Byte*>(text);
    return Look(begin, begin + size).document();
}

bool plausibleBlob(const void* data, std::size_t size) noexcept {
    if (data == nullptr || size <= 8) return false;
    const auto* bytes = static_cast<const Byte*>(data);
    const auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    if (word(0) != 0x21324356u) return false;
    const std::uint32_t length = word(4);
    if (length == 0 || length > 0x7FFFFFFFu) return false;  // read as a signed number by the framework
    const std::size_t available = size - 8;
    return plausibleText(reinterpret_cast<const char*>(bytes + 8), length < available ? length : available);
}

} // namespace sorvane::state
