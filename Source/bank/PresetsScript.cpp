/*
 * Writes the bank as JavaScript source: one object per patch in InstrumentPresets, then the
 * browsing order in CuratedPresets. A patch's place in the vector is its index in the script, and
 * both the form value and the CuratedPresets numbers rely on it, so the vector must be complete
 * and in bank order.
 */
#include <charconv>

#include "bank/Bank.h"

namespace halvorin {

namespace {

// A JavaScript string literal: quotes, backslashes, control characters and
// the two Unicode line terminators escaped, everything else as it is (UTF-8).
void quoted(std::ostream& out, const std::string& s) {
    static const char* const kHex = "0123456789abcdef";
    out << '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be negative
        // and pass the c < 0x20 test.
        const auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"': out << "\\\""; continue;
        case '\\': out << "\\\\"; continue;
        case '\n': out << "\\n"; continue;
        case '\r': out << "\\r"; continue;
        case '\t': out << "\\t"; continue;
        default: break;
        }
        if (c < 0x20) {
            out << "\\x" << kHex[c >> 4] << kHex[c & 15];
        } else if (s.compare(i, 3, "\xE2\x80\xA8") == 0 || s.compare(i, 3, "\xE2\x80\xA9") == 0) {
            out << (s[i + 2] == '\xA8' ? "\\u2028" : "\\u2029");
            // Skips the two remaining bytes of the three-byte separator; the loop's own step
            // passes the first.
            i += 2;
        } else {
            out << s[i];
        }
    }
    out << '"';
}

std::string titleCase(const std::string& word) {
    std::string t = word;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (i == 0 && c >= 'a' && c <= 'z') t[i] = static_cast<char>(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') t[i] = static_cast<char>(c - 'A' + 'a');
    }
    return t;
}

// Shortest decimal that reads back as the same float.
std::string number(float v) {
    // to_chars ignores the locale, so the decimal mark stays a point, and it writes no terminator,
    // hence the length from r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// index x 0.77 to two decimals, written without trailing zeros.
std::string form(int index) {
    // Whole hundredths avoid binary rounding: index 10 gives 770 and "7.7", 13 gives 1001 and
    // "10.01", 100 gives 7700 and "77".
    const int hundredths = index * 77;
    std::string s = std::to_string(hundredths / 100);
    int frac = hundredths % 100;
    if (frac != 0) {
        s += '.';
        s += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) s += static_cast<char>('0' + frac % 10);
    }
    return s;
}

} // namespace

void writePresetsScript(std::ostream& out, const std::vector<Patch>& patches) {
    out << "// Generated from Source/Bank.h. Keep native and browser indices identical.\n";
    out << "const InstrumentPresets = [\n";
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const Patch& p = patches[i];
        out << "  {name:";
        quoted(out, p.name);
        out << ",sound:";
        quoted(out, titleCase(p.sound));
        out << ",description:";
        quoted(out, p.description);
        out << ",group:";
        quoted(out, p.group);
        out << ",candidate:" << (p.candidate ? "true" : "false");
        out << ",reviewKey:";
        quoted(out, p.id + "@1");
        out << ",reviewRound:" << p.reviewRound;
        out << ",values:[" << number(p.macros[0]) << ',' << number(p.macros[1]) << ',' << number(p.macros[2]) << ','
            << number(p.macros[3]) << ']';
        out << ",form:" << form(static_cast<int>(i)) << "},\n";
    }
    out << "];\n";
    out << "const CuratedPresets = [";
    // The comma after the last number is valid in a JavaScript array and adds no element.
    for (int index : pageBrowsingOrder) out << index << ',';
    out << "];\n";
}

} // namespace halvorin
