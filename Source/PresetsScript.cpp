/*
 * Turns the finished bank into JavaScript source text with two arrays, one of preset objects and
 * one of bank indices in browsing order. writePresetsScript walks the patches once in bank order
 * and streams each field through small helpers for string escaping, capitalisation and number
 * formatting. The position of an object in the first array is its only index, so the patches must
 * arrive in the same order the native side uses. Nothing is kept between calls.
 */
#include <charconv>

#include "Bank.h"

namespace halvorin {

namespace {

// The backslash goes out before the character it protects, so a"b becomes "a\"b" and cannot end
// the literal early. Other characters are copied unchanged.
void quoted(std::ostream& out, const std::string& s) {
    out << '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << '"';
}

// Only ASCII letters change: PAD becomes Pad, and digits or spaces stay as they are. An empty word
// skips the loop and comes back empty.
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
    // The shortest form of a float fits easily in 32 characters. to_chars writes no terminating
    // zero, so the string is cut at r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// index x 0.77 to two decimals, written without trailing zeros.
std::string form(int index) {
    // Integer hundredths keep binary rounding out of the text. Index 3 gives 231 and "2.31", index
    // 10 gives 770 and "7.7", index 100 gives 7700 and "77".
    const int hundredths = index * 77;
    std::string s = std::to_string(hundredths / 100);
    int frac = hundredths % 100;
    if (frac != 0) {
        s += '.';
        // The tens digit is written even when it is zero: index 65 gives 5005, which must read
        // "50.05" and not "50.5".
        s += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) s += static_cast<char>('0' + frac % 10);
    }
    return s;
}

} // namespace

// The commas after the last object and the last index are legal in JavaScript array literals, so
// neither loop needs a special case for its final element.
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
        // The value depends on the position alone, so moving a patch in the bank changes its form
        // as well as its index.
        out << ",form:" << form(static_cast<int>(i)) << "},\n";
    }
    out << "];\n";
    out << "const CuratedPresets = [";
    for (int index : pageBrowsingOrder) out << index << ',';
    out << "];\n";
}

} // namespace halvorin
