/*
 * Turns a text script of timed events into a list of Event records and works out how long the
 * script lasts. Text is cut into lines, then at ';' into single events, then into words; the word
 * count is checked against a table before a branch for the event's kind reads its arguments.
 * Problems travel upwards as strings, an empty one meaning success, and the outermost parser adds
 * the line number and the offending text. The events keep the order they were written in, with no
 * sort by time, and carry a running order number.
 */
#include "Events.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/Schema.h"

namespace sorvane::render {

namespace {

// Text of nothing but whitespace comes back empty, which parseEvents skips. The '\r' that
// std::getline leaves on lines ending in CRLF goes here too.
std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The whole text must be a number. strtod skips leading whitespace and consumes nothing of an
// empty string, so both are refused first. It also accepts "inf" and "nan", which the callers'
// range checks turn away.
bool parseNumber(const std::string& s, double& v) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0';
}

// %g keeps six significant digits, so a bound with more of them appears rounded in a message.
std::string shortest(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A time: seconds ("1.5" or "1.5s") or beats at bpm ("6b"), from 0 to
// kMaxSeconds.
std::string parseTime(const std::string& s, double bpm, const char* field, double& seconds) {
    const bool beats = !s.empty() && (s.back() == 'b' || s.back() == 'B');
    const bool secs = !s.empty() && s.back() == 's';
    double v = 0.0;
    if (!parseNumber(beats || secs ? s.substr(0, s.size() - 1) : s, v))
        return std::string(field) + ": '" + s + "' is not a time (seconds, or beats with a 'b')";
    // At 120 bpm "6b" gives 6 * 60 / 120 = 3 s.
    seconds = beats ? v * 60.0 / bpm : v;
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected as
    // well.
    if (!(seconds >= 0.0 && seconds <= kMaxSeconds))
        return std::string(field) + ": '" + s + "' is not a time from 0 to " + shortest(kMaxSeconds) + " s";
    return {};
}

// Takes any spelling of a whole number, so "64.0" gives 64 and "64.5" is refused. v keeps its old
// value on failure.
std::string parseInt(const std::string& s, const char* field, int lo, int hi, int& v) {
    double d = 0.0;
    std::string err = parseNumberField(s, field, lo, hi, true, d);
    if (err.empty()) v = static_cast<int>(d);
    return err;
}

std::string parseFloat(const std::string& s, const char* field, double lo, double hi, float& v) {
    double d = 0.0;
    std::string err = parseNumberField(s, field, lo, hi, false, d);
    if (err.empty()) v = static_cast<float>(d);
    return err;
}

// The arguments each event takes, for the message when their count is wrong.
struct Form {
    const char* kind;
    const char* arguments;
    // Bounds on the number of words after the time and the kind.
    std::size_t least, most;
};
// A kind needs both a row here and a branch in parseEvent: one with a row alone would fall through
// to the last branch and become an End.
constexpr Form kForms[] = {
    {"on", "<key> [velocity]", 1, 2}, {"off", "<key>", 1, 1},
    {"note", "<key> <velocity> <length>", 3, 3}, {"cc", "<number> <value>", 2, 2},
    {"bend", "<position>", 1, 1}, {"pressure", "<value>", 1, 1},
    {"poly", "<key> <value>", 2, 2}, {"set", "<id>=<value>", 1, 1},
    {"panic", "", 0, 0}, {"end", "", 0, 0},
};

// One event from its words: appends it (two for 'note') or returns what is wrong.
std::string parseEvent(const std::vector<std::string>& tok, double bpm, int order, std::vector<Event>& out) {
    Event e;
    e.order = order;
    if (std::string err = parseTime(tok[0], bpm, "time", e.seconds); !err.empty()) return err;
    const std::string kind = lower(tok[1]);
    const Form* form = nullptr;
    for (const Form& f : kForms)
        if (kind == f.kind) form = &f;
    if (form == nullptr) return "unknown event '" + tok[1] + "'";
    const std::size_t n = tok.size() - 2;
    // The branches below index tok[2] to tok[4] without further checks and rely on this count.
    if (n < form->least || n > form->most)
        return std::string("expected '<time> ") + form->kind + (*form->arguments ? " " : "") + form->arguments + "'";

    std::string err;
    // A 0..127 controller value or pressure into e.b.
    const auto value = [&](const std::string& text) {
        int v = 0;
        std::string problem = parseInt(text, "value", 0, 127, v);
        e.b = static_cast<float>(v);
        return problem;
    };
    if (kind == "on") {
        e.kind = Event::NoteOn;
        int velocity = 100;
        err = parseInt(tok[2], "key", 0, 127, e.a);
        if (err.empty() && n == 2) err = parseInt(tok[3], "velocity", 1, 127, velocity);
        e.b = static_cast<float>(velocity);
    } else if (kind == "off") {
        e.kind = Event::NoteOff;
        err = parseInt(tok[2], "key", 0, 127, e.a);
    } else if (kind == "note") {
        e.kind = Event::NoteOn;
        int velocity = 0;
        double length = 0.0;
        err = parseInt(tok[2], "key", 0, 127, e.a);
        if (err.empty()) err = parseInt(tok[3], "velocity", 1, 127, velocity);
        if (err.empty()) err = parseTime(tok[4], bpm, "length", length);
        // Start and length each lie within kMaxSeconds by now, but their sum may not.
        if (err.empty() && !(e.seconds + length <= kMaxSeconds))
            err = "length: '" + tok[4] + "' ends the note after " + shortest(kMaxSeconds) + " s";
        // Returning before either push keeps a faulty note from leaving half a pair behind.
        if (!err.empty()) return err;
        e.b = static_cast<float>(velocity);
        // The copy carries the key over to the note-off, which takes the next order number.
        Event off = e;
        off.kind = Event::NoteOff;
        off.seconds = e.seconds + length;
        off.order = order + 1;
        out.push_back(e);
        out.push_back(off);
        // Leaves here because the shared push at the end would add the note-on a second time.
        return {};
    } else if (kind == "cc") {
        e.kind = Event::Controller;
        err = parseInt(tok[2], "controller", 0, 127, e.a);
        if (err.empty()) err = value(tok[3]);
    } else if (kind == "bend") {
        e.kind = Event::Bend;
        err = parseFloat(tok[2], "position", -1.0, 1.0, e.b);
    } else if (kind == "pressure") {
        e.kind = Event::Pressure;
        err = value(tok[2]);
    } else if (kind == "poly") {
        e.kind = Event::PolyPressure;
        err = parseInt(tok[2], "key", 0, 127, e.a);
        if (err.empty()) err = value(tok[3]);
    } else if (kind == "set") {
        e.kind = Event::Param;
        err = parseSetting(tok[2], e.id, e.value);
    } else if (kind == "panic") {
        e.kind = Event::Panic;
    } else {
        e.kind = Event::End;
    }
    if (err.empty()) out.push_back(e);
    return err;
}

} // namespace

// NaN fails both comparisons and gets the error message. value is written only on success.
std::string parseNumberField(const std::string& text, const char* field, double lo, double hi, bool whole,
                             double& value) {
    double v = 0.0;
    const bool number = parseNumber(text, v);
    if (number && v >= lo && v <= hi && (!whole || v == std::trunc(v))) {
        value = v;
        return {};
    }
    return std::string(field) + ": '" + text + "' is not a " + (whole ? "whole number" : "number") + " from " +
           shortest(lo) + " to " + shortest(hi);
}

// An unknown id is parsed against a default Spec instead of being refused; parseSetting turns such
// ids away before calling this.
bool parseParamValue(const std::string& id, const std::string& text, float& value) {
    static const tarnwick::schema::Spec unknown{};
    const tarnwick::schema::Spec* entry = tarnwick::schema::find(id);
    return tarnwick::schema::parseValue(entry != nullptr ? *entry : unknown, text, value);
}

// Splits at the first '=', so any later one belongs to the value. id, and possibly value, may
// already be overwritten when an error is returned.
std::string parseSetting(const std::string& assignment, std::string& id, float& value) {
    namespace schema = tarnwick::schema;
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) return "expected <id>=<value>, got '" + assignment + "'";
    id = assignment.substr(0, eq);
    const std::string text = assignment.substr(eq + 1);
    const schema::Spec* s = schema::find(id);
    if (s == nullptr) return "unknown setting '" + id + "'";
    const bool parsed = parseParamValue(id, text, value);
    if (parsed && schema::accepts(*s, value)) return {};
    std::string range;
    switch (s->kind) {
    case schema::kChoice:
        // Choices count from 0, so a list of four words allows 0 to 3.
        range = "a word of its list or a whole number from 0 to " +
                std::to_string(schema::choiceCount(s->choices) - 1);
        break;
    case schema::kBool: range = "on/off or 1/0"; break;
    case schema::kInt: range = "a whole number from " + shortest(s->min) + " to " + shortest(s->max); break;
    default: range = "a number from " + shortest(s->min) + " to " + shortest(s->max); break;
    }
    return id + ": '" + text + "' is not " + range;
}

// Events gather in a local list and reach out only once the whole text has parsed, so an error
// leaves out as it was.
std::string parseEvents(const std::string& text, double bpm, std::vector<Event>& out) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // The comment goes before the split at ';', so a ';' behind '#' starts no new event.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream parts(line);
        std::string part;
        while (std::getline(parts, part, ';')) {
            part = trim(part);
            if (part.empty()) continue;
            std::istringstream w(part);
            std::vector<std::string> tok;
            for (std::string t; w >> t;) tok.push_back(t);
            const std::string where = "line " + std::to_string(lineNo) + ": '" + part + "': ";
            if (tok.size() < 2) return where + "expected '<time> <event> ...'";
            // Counts what out already holds, so numbering continues over several calls: with 3
            // events there and one note (2 events) read here, the next gets 5.
            const int order = static_cast<int>(out.size() + events.size());
            if (const std::string err = parseEvent(tok, bpm, order, events); !err.empty()) return where + err;
        }
    }
    out.insert(out.end(), events.begin(), events.end());
    return {};
}

// The earliest End decides, even with later events, and gets no tail. Without one it is the last
// event's time plus tail: events at 1 and 4 s with a tail of 2 give 6, while an added End at 3
// gives 3. An empty list gives just the tail.
double scriptEnd(const std::vector<Event>& events, double tail) {
    double end = 0.0;
    bool explicitEnd = false;
    for (const Event& e : events) {
        if (e.kind == Event::End) {
            // The first End replaces the initial 0, which std::min would otherwise always pick.
            end = explicitEnd ? std::min(end, e.seconds) : e.seconds;
            explicitEnd = true;
        }
    }
    if (!explicitEnd) {
        for (const Event& e : events)
            end = std::max(end, e.seconds);
        end += tail;
    }
    return end;
}

} // namespace sorvane::render
