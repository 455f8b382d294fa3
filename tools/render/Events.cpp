#include "Events.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "Schema.h"

namespace sorvane::render {

namespace {

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool parseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0';
}

bool parseTime(const std::string& s, double bpm, double& seconds) {
    if (!s.empty() && (s.back() == 'b' || s.back() == 'B')) {
        double beats = 0.0;
        if (!parseNumber(s.substr(0, s.size() - 1), beats)) return false;
        seconds = beats * 60.0 / bpm;
        return true;
    }
    if (!s.empty() && s.back() == 's') return parseNumber(s.substr(0, s.size() - 1), seconds);
    return parseNumber(s, seconds);
}

bool parseInt(const std::string& s, int& v) {
    double d = 0.0;
    if (!parseNumber(s, d)) return false;
    v = static_cast<int>(d);
    return true;
}

bool parseFloat(const std::string& s, float& v) {
    double d = 0.0;
    if (!parseNumber(s, d)) return false;
    v = static_cast<float>(d);
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

bool parseParamValue(const std::string& id, const std::string& text, float& value) {
    if (parseFloat(text, value)) return true;
    const std::string t = lower(text);
    if (t == "on" || t == "true" || t == "yes") { value = 1.0f; return true; }
    if (t == "off" || t == "false" || t == "no") { value = 0.0f; return true; }
    if (const tarnwick::schema::Spec* entry = tarnwick::schema::find(id); entry && entry->choices) {
        std::string word = text;
        std::replace(word.begin(), word.end(), '_', ' ');
        for (const std::string& w : {text, word}) {
            std::string up = w;
            for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const int i = tarnwick::schema::choiceIndex(entry->choices, up);
            if (i >= 0) { value = static_cast<float>(i); return true; }
        }
    }
    return false;
}

std::string parseEvents(const std::string& text, double bpm, std::vector<Event>& out) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream parts(line);
        std::string part;
        while (std::getline(parts, part, ';')) {
            part = trim(part);
            if (part.empty()) continue;
            std::istringstream w(part);
            std::vector<std::string> tok;
            for (std::string t; w >> t;) tok.push_back(t);
            const std::string where = "line " + std::to_string(lineNo) + ": '" + part + "'";
            Event e;
            if (tok.size() < 2 || !parseTime(tok[0], bpm, e.seconds) || e.seconds < 0.0)
                return where + ": expected '<time> <event> ...'";
            const std::string kind = lower(tok[1]);
            const auto need = [&](std::size_t n) { return tok.size() == n + 2; };
            bool ok = true;
            e.order = static_cast<int>(out.size());
            if (kind == "on") {
                e.kind = Event::NoteOn;
                e.b = 100.0f;
                ok = (need(1) || need(2)) && parseInt(tok[2], e.a) && (tok.size() < 4 || parseFloat(tok[3], e.b));
                out.push_back(e);
            } else if (kind == "off") {
                e.kind = Event::NoteOff;
                ok = need(1) && parseInt(tok[2], e.a);
                out.push_back(e);
            } else if (kind == "note") {
                double len = 0.0;
                e.kind = Event::NoteOn;
                ok = need(3) && parseInt(tok[2], e.a) && parseFloat(tok[3], e.b) && parseTime(tok[4], bpm, len);
                if (ok) {
                    out.push_back(e);
                    Event off = e;
                    off.kind = Event::NoteOff;
                    off.seconds = e.seconds + len;
                    off.order = e.order + 1;
                    out.push_back(off);
                }
            } else if (kind == "cc") {
                e.kind = Event::Controller;
                ok = need(2) && parseInt(tok[2], e.a) && parseFloat(tok[3], e.b);
                out.push_back(e);
            } else if (kind == "bend") {
                e.kind = Event::Bend;
                ok = need(1) && parseFloat(tok[2], e.b);
                out.push_back(e);
            } else if (kind == "pressure") {
                e.kind = Event::Pressure;
                ok = need(1) && parseFloat(tok[2], e.b);
                out.push_back(e);
            } else if (kind == "poly") {
                e.kind = Event::PolyPressure;
                ok = need(2) && parseInt(tok[2], e.a) && parseFloat(tok[3], e.b);
                out.push_back(e);
            } else if (kind == "set") {
                e.kind = Event::Param;
                const auto eq = need(1) ? tok[2].find('=') : std::string::npos;
                ok = eq != std::string::npos;
                if (ok) {
                    e.id = tok[2].substr(0, eq);
                    ok = tarnwick::schema::find(e.id) != nullptr &&
                         parseParamValue(e.id, tok[2].substr(eq + 1), e.value);
                }
                out.push_back(e);
            } else if (kind == "panic") {
                e.kind = Event::Panic;
                ok = need(0);
                out.push_back(e);
            } else if (kind == "end") {
                e.kind = Event::End;
                ok = need(0);
                out.push_back(e);
            } else {
                return where + ": unknown event '" + tok[1] + "'";
            }
            if (!ok) return where + ": bad arguments";
        }
    }
    return {};
}

} // namespace sorvane::render
