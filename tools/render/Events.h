#pragma once
#include <string>
#include <vector>

namespace sorvane::render {

// One timed event of a render script.
struct Event {
    enum Kind { NoteOn, NoteOff, Controller, Bend, Pressure, PolyPressure, Param, Panic, End };
    double seconds = 0.0;
    Kind kind = NoteOn;
    int a = 0;          // note or controller number
    float b = 0.0f;     // velocity, controller value, bend position, pressure
    std::string id;     // Param: identifier
    float value = 0.0f; // Param: value
    int order = 0;      // position in the script, keeps equal times in order
};

// Parses event text (one event per line or ';'-separated; '#' starts a
// comment). Times are seconds, or beats at bpm with a 'b' suffix. Appends
// to out; returns an empty string or an error message naming the line.
std::string parseEvents(const std::string& text, double bpm, std::vector<Event>& out);

// A parameter value: a number, a choice word of the identifier's list, or
// on/off/true/false. Returns false when the text is neither.
bool parseParamValue(const std::string& id, const std::string& text, float& value);

} // namespace sorvane::render
