#pragma once
#include <string>
#include <vector>

namespace sorvane::render {

// The longest time a script may name and the longest render, in seconds.
inline constexpr double kMaxSeconds = 3600.0;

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
// comment). Times are seconds, or beats at bpm with a 'b' suffix. Every
// field is checked against its range: keys, velocities, controller numbers
// and values and pressures are whole numbers (velocity 1..127, the others
// 0..127), the bend position is -1..1, times and note ends lie within
// kMaxSeconds and settings within their schema range. On success appends to
// out and returns an empty string; otherwise returns a message naming the
// line and the field, and appends nothing.
std::string parseEvents(const std::string& text, double bpm, std::vector<Event>& out);

// Where a script ends: at its earliest "end" event, or else tail seconds
// after its last event.
double scriptEnd(const std::vector<Event>& events, double tail);

// A parameter value: a number, a choice word of the identifier's list, or
// on/off/true/false. Returns false when the text is neither.
bool parseParamValue(const std::string& id, const std::string& text, float& value);

// An "id=value" setting: a schema identifier and a value within its range.
// Returns an empty string or a message naming the identifier.
std::string parseSetting(const std::string& assignment, std::string& id, float& value);

// A number given as text (the whole text, decimal or exponent form) within
// [lo, hi], and a whole number if whole is set. Returns an empty string or
// a message naming the field.
std::string parseNumberField(const std::string& text, const char* field, double lo, double hi, bool whole,
                             double& value);

} // namespace sorvane::render
