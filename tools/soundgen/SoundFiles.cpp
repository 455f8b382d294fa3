/*
 * Turns folders of TOML sound files into C++ source tables. A list of table descriptions says
 * which folder feeds which generated function and which fields its files may hold. readTable reads
 * one folder, in the order its order.txt gives, into Sound records, and tableSource prints those
 * records as constant arrays. Faults seldom stop the reading: they gather in one list the caller
 * passes in, with file and line, so a single run can show many of them. A faulty sound is left
 * out, so the records make a full table only when that list has gained nothing.
 */
#include "SoundFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include "engine/Schema.h"
#include "recipes/Templates.h"

namespace sorvane::soundgen {

namespace fs = std::filesystem;
namespace schema = tarnwick::schema;

// The flags in a row steer the readers below: they pick the fields a file may hold and must hold,
// whether a template and its routes are read, and whether a base block is merged in.
const std::vector<TableSpec>& tables() {
    // folder, header, namespace, function, trim array; templated, texts,
    // description only, recipe fields, base block
    static const std::vector<TableSpec> list = {
        {"factory", "bank/FactoryPresets.h", "tarnwick", "factorySounds", nullptr, false, false, false, false, false},
        {"new", "bank/Presets.h", "halvorin", "newSounds", nullptr, false, false, false, false, false},
        {"expansion", "bank/Presets.h", "halvorin", "expansionSounds", nullptr, false, false, true, false, false},
        {"round1", "recipes/RecipeTables.h", "halvorin::review", "roundOneTable", "outputTrimsDb", true, true, false, true, false},
        {"round2", "recipes/RecipeTables.h", "halvorin::review", "roundTwoTable", "roundTwoTrimsDb", true, true, false, true, false},
        {"round3", "recipes/RecipeTables.h", "halvorin::review", "roundThreeTable", "roundThreeTrimsDb", false, true, false, true, true},
        {"round4", "recipes/RecipeTables.h", "halvorin::review", "roundFourTable", "roundFourTrimsDb", false, true, false, true, false},
        {"round5", "recipes/RecipeTables.h", "halvorin::review", "roundFiveTable", "roundFiveTrimsDb", false, true, false, true, false},
        {"round6", "recipes/RecipeTables.h", "halvorin::review", "roundSixTable", "roundSixTrimsDb", false, true, false, true, false},
        {"round7", "recipes/RecipeTables.h", "halvorin::review", "roundSevenTable", "roundSevenTrimsDb", false, true, false, true, false},
    };
    return list;
}

// The pointer leads into a static list that is not changed after it is built, so it stays valid;
// an unknown folder gives null.
const TableSpec* findTable(const std::string& folder) {
    for (const TableSpec& t : tables())
        if (folder == t.folder) return &t;
    return nullptr;
}

namespace {

// Collects the faults of one file, each with its file and line.
struct Report {
    std::string file;
    std::vector<std::string>& problems;
    // Reports share one list, so the length at the start tells this file's faults from earlier
    // ones. It is initialised from problems and must stay declared after it.
    std::size_t start = problems.size();

    void at(long line, const std::string& message) const {
        problems.push_back(file + ":" + std::to_string(line) + ": " + message);
    }
    void at(const toml::node& n, const std::string& message) const { at(static_cast<long>(n.source().begin.line), message); }
    bool clean() const { return problems.size() == start; }
};

std::string joinWords(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : ", ") + ("\"" + w + "\"");
    return s;
}

std::string number(double v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// The table's entries in the order the file writes them.
std::vector<std::pair<const toml::key*, const toml::node*>> inFileOrder(const toml::table& t) {
    // A toml::table iterates in key order, so the entries are sorted back by line, then by column
    // for keys on one line. The result points into t, which must outlive it.
    std::vector<std::pair<const toml::key*, const toml::node*>> out;
    for (auto&& [k, v] : t) out.emplace_back(&k, &v);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto& x = a.first->source().begin;
        const auto& y = b.first->source().begin;
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    });
    return out;
}

bool numberOf(const toml::node& n, double& v) {
    if (const auto* i = n.as_integer()) { v = static_cast<double>(i->get()); return true; }
    if (const auto* f = n.as_floating_point()) { v = f->get(); return true; }
    return false;
}

// One parameter value as a float, checked against its schema entry.
bool paramValue(const Report& r, const std::string& id, const toml::node& n, float& out) {
    // out is set only on success, to 1 or 0 for a switch, the word's index for a choice, or the
    // number itself; on a failure a single fault is reported.
    const schema::Spec* entry = schema::find(id);
    if (entry == nullptr) {
        r.at(n, "unknown parameter '" + id + "'");
        return false;
    }
    switch (entry->kind) {
    case schema::kBool:
        if (const auto* b = n.as_boolean()) { out = b->get() ? 1.0f : 0.0f; return true; }
        r.at(n, id + " is a switch: write true or false");
        return false;
    case schema::kChoice: {
        const auto* s = n.as_string();
        const auto words = schema::choiceWords(entry->choices);
        if (s == nullptr) {
            r.at(n, id + " is a choice: write one of " + joinWords(words));
            return false;
        }
        const int i = schema::matchChoice(*entry, s->get());
        if (i < 0) {
            r.at(n, "unknown choice word \"" + s->get() + "\" for " + id + " (one of " + joinWords(words) + ")");
            return false;
        }
        // matchChoice may accept a spelling that differs from the schema's; such a word is refused
        // here so that the files write a choice in one way.
        if (words[static_cast<std::size_t>(i)] != s->get()) {
            r.at(n, "write \"" + s->get() + "\" as the schema spells it: \"" + words[static_cast<std::size_t>(i)] + "\"");
            return false;
        }
        out = static_cast<float>(i);
        return true;
    }
    default: {
        double v = 0.0;
        if (!numberOf(n, v)) {
            r.at(n, id + " takes a number");
            return false;
        }
        if (entry->kind == schema::kInt && v != std::floor(v)) {
            r.at(n, id + " takes a whole number, not " + number(v));
            return false;
        }
        const float f = static_cast<float>(v);
        // Tested after narrowing to float, as that is the value stored. The negated form also
        // turns away NaN, for which both comparisons are false.
        if (!(f >= entry->min && f <= entry->max)) {
            r.at(n, id + " = " + number(v) + " is outside its range " + number(entry->min) + " to " + number(entry->max));
            return false;
        }
        out = f;
        return true;
    }
    }
}

// Reads a [params] table in file order.
std::vector<std::pair<std::string, float>> readParams(const Report& r, const toml::table& params,
                                                      std::map<std::string, long>* lines = nullptr) {
    std::vector<std::pair<std::string, float>> pairs;
    for (const auto& [key, node] : inFileOrder(params)) {
        const std::string id(key->str());
        float v = 0.0f;
        if (!paramValue(r, id, *node, v)) continue;
        pairs.emplace_back(id, v);
        if (lines != nullptr) (*lines)[id] = static_cast<long>(key->source().begin.line);
    }
    return pairs;
}

bool parseFile(const fs::path& path, const Report& r, toml::table& out) {
    // Reading the text first gives an unreadable file its own message; a syntax error is turned
    // from an exception into a reported fault with its line.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        r.at(1, "cannot be read");
        return false;
    }
    std::ostringstream text;
    text << f.rdbuf();
    try {
        out = toml::parse(text.str(), path.string());
        return true;
    } catch (const toml::parse_error& e) {
        r.at(static_cast<long>(e.source().begin.line), std::string(e.description()));
        return false;
    }
}

const toml::node* field(const toml::table& t, const char* name) { return t.get(name); }

// An absent optional field also returns true and leaves out as it was, so a default set beforehand
// stands, and a caller must look the field up again before using its node.
bool text(const Report& r, const toml::table& t, const char* name, bool required, std::string& out) {
    const toml::node* n = field(t, name);
    if (n == nullptr) {
        if (required) r.at(1, "missing field '" + std::string(name) + "'");
        return !required;
    }
    const auto* s = n->as_string();
    if (s == nullptr) {
        r.at(*n, "'" + std::string(name) + "' takes text in quotes");
        return false;
    }
    // A zero byte would end the text early where the table is read as C
    // text; other control characters have no place in a shown text either.
    for (const char c : s->get())
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            r.at(*n, "'" + std::string(name) + "' holds a control character");
            return false;
        }
    out = s->get();
    return true;
}

// Modulation slots 1 .. n are free for a sound's routes; slot n + 1 is the
// first that the template routes itself (the wheel and pressure routes of
// every template sit at the top).
int freeSlots(const tarnwick::ParamMap& start) {
    int n = 0;
    for (;; ++n) {
        // If mm1 to mm5 hold schema defaults and one of mm6's three values differs, the result is
        // 5. The walk also ends at the first slot the schema lacks, so it stops when no slot is
        // taken.
        const std::string p = "mm" + std::to_string(n + 1) + "_";
        const schema::Spec* src = schema::find(p + "src");
        const schema::Spec* dst = schema::find(p + "dst");
        const schema::Spec* amt = schema::find(p + "amt");
        if (src == nullptr || dst == nullptr || amt == nullptr) return n;
        const auto value = [&](const schema::Spec* s) {
            const auto it = start.find(s->id);
            return it == start.end() ? s->def : it->second;
        };
        if (value(src) != src->def || value(dst) != dst->def || value(amt) != amt->def) return n;
    }
}

// An absent field is fine and keeps the default in out. The negated range test also refuses nan,
// which TOML can write.
bool optionalNumber(const Report& r, const toml::table& t, const char* name, double lo, double hi, float& out) {
    const toml::node* n = field(t, name);
    if (n == nullptr) return true;
    double v = 0.0;
    if (!numberOf(*n, v)) {
        r.at(*n, "'" + std::string(name) + "' takes a number");
        return false;
    }
    if (!(v >= lo && v <= hi)) {
        r.at(*n, std::string(name) + " = " + number(v) + " is outside its range " + number(lo) + " to " + number(hi));
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// The routes in slots 1, 2, ...; free is the number of slots the template
// leaves to them (-1 when the template is unknown).
void readRoutes(const Report& r, const toml::node& n, int free, const std::string& kind, Sound& s) {
    const auto* list = n.as_array();
    if (list == nullptr) {
        r.at(n, "'routes' takes a list of { source, destination, amount }");
        return;
    }
    // Slot 1's schema entries check every route, whatever slot it takes.
    const schema::Spec* src = schema::find("mm1_src");
    const schema::Spec* dst = schema::find("mm1_dst");
    const schema::Spec* amt = schema::find("mm1_amt");
    // With no known template the limit is skipped, but the routes themselves are still checked.
    // With 4 free slots and 6 routes, the message points at the fifth, the first too many, and no
    // route is stored.
    if (free >= 0 && list->size() > static_cast<std::size_t>(free)) {
        r.at(*list->get(static_cast<std::size_t>(free)),
             "'routes' has " + std::to_string(list->size()) + " routes; template \"" + kind + "\" leaves slots 1 to " +
                 std::to_string(free) + " to them and routes the next slots itself");
        return;
    }
    for (const toml::node& e : *list) {
        const auto* t = e.as_table();
        if (t == nullptr || t->size() != 3 || !t->get("source") || !t->get("destination") || !t->get("amount")) {
            r.at(e, "a route is { source = ..., destination = ..., amount = ... }");
            continue;
        }
        float a = 0.0f, b = 0.0f, c = 0.0f;
        // The single & evaluates all three operands, where && would stop at the first fault and
        // hide the others.
        const bool ok = paramValue(r, src->id, *t->get("source"), a) & paramValue(r, dst->id, *t->get("destination"), b) &
                        paramValue(r, amt->id, *t->get("amount"), c);
        if (ok) s.routes.push_back({a, b, c});
    }
}

// The value a key has just before a sound's own pair is laid over it.
using Before = std::map<std::string, float>;

// A pair must change something: one that repeats the value in before is a fault unless 'restated'
// lists it, and a listed one that changes the value is a fault too. With x at 0.5 beforehand, x =
// 0.5 needs the listing and x = 0.7 must not have it. before is a copy, so the caller's map stays
// as it was.
void checkRestated(const Report& r, const toml::table& file, const std::vector<std::pair<std::string, float>>& pairs,
                   const std::map<std::string, long>& lines, Before before) {
    std::map<std::string, long> listed;
    if (const toml::node* n = field(file, "restated")) {
        const auto* list = n->as_array();
        if (list == nullptr) {
            r.at(*n, "'restated' takes a list of parameter identifiers");
            return;
        }
        for (const toml::node& e : *list) {
            const auto* s = e.as_string();
            if (s == nullptr || schema::find(s->get()) == nullptr) {
                r.at(e, s ? "unknown parameter '" + s->get() + "'" : "'restated' takes parameter identifiers in quotes");
                continue;
            }
            if (!lines.count(s->get())) r.at(e, "'" + s->get() + "' is restated but not written under [params]");
            listed[s->get()] = static_cast<long>(e.source().begin.line);
        }
    }
    for (const auto& [id, v] : pairs) {
        const auto it = before.find(id);
        const bool same = it != before.end() && it->second == v;
        const long line = lines.count(id) ? lines.at(id) : 1;
        if (same && !listed.count(id))
            r.at(line, id + " repeats the value the sound already has; drop it, or list it in 'restated' where the table needs the pair");
        else if (!same && listed.count(id))
            r.at(listed.at(id), "'" + id + "' is listed in 'restated' but changes the value");
        before[id] = v;
    }
}

std::set<std::string> allowedFields(const TableSpec& table) {
    std::set<std::string> s = {"name", "sound", "restated", "params"};
    if (table.texts) s.insert({"genres", "description"});
    if (table.describedOnly) s.insert("description");
    if (table.recipe) s.insert({"macros", "tail", "gate_ms", "trim_db"});
    if (table.templated) s.insert({"template", "routes"});
    return s;
}

// Defaults first, then the base block over them, which gives the values a sound without a template
// starts from.
Before baseMap(const std::vector<std::pair<std::string, float>>& base) {
    Before m;
    for (const auto& s : schema::specs()) m[s.id] = s.def;
    for (const auto& [k, v] : base) m[k] = v;
    return m;
}

// Fills s from one file and returns true when the file added no fault; otherwise s may be half
// filled and must be dropped. A file that does not parse or has no [params] ends the reading,
// while other faults let it go on so they are reported together. The template is read before the
// routes and parameters because it sets the free slots and the starting values they are checked
// against.
bool readSound(const fs::path& path, const TableSpec& table, const std::vector<std::pair<std::string, float>>& base,
               std::vector<std::string>& problems, Sound& s) {
    const Report r{path.string(), problems};
    toml::table file;
    if (!parseFile(path, r, file)) return false;
    const std::set<std::string> allowed = allowedFields(table);
    for (const auto& [key, node] : inFileOrder(file))
        if (!allowed.count(std::string(key->str())))
            r.at(static_cast<long>(key->source().begin.line), "unknown field '" + std::string(key->str()) + "' for sounds/" + table.folder);
    if (text(r, file, "name", true, s.name) && field(file, "name") != nullptr)
        s.nameLine = static_cast<long>(field(file, "name")->source().begin.line);
    if (text(r, file, "sound", true, s.sound) && field(file, "sound") != nullptr &&
        (s.sound.empty() || !std::all_of(s.sound.begin(), s.sound.end(), [](char c) { return c >= 'A' && c <= 'Z'; })))
        r.at(*field(file, "sound"), "'sound' is the sound category, one upper-case word such as \"PAD\", not \"" + s.sound + "\"");
    text(r, file, "genres", table.texts, s.genres);
    text(r, file, "description", table.texts || table.describedOnly, s.description);

    Before before = baseMap(base);
    if (table.templated) {
        std::string kind;
        int free = -1;
        if (text(r, file, "template", true, kind) && !kind.empty()) {
            const auto* names = std::begin(halvorin::review::kKindNames);
            const auto* end = std::end(halvorin::review::kKindNames);
            const auto* it = std::find_if(names, end, [&](const char* n) { return kind == n; });
            if (it == end) {
                std::vector<std::string> all(names, end);
                r.at(*field(file, "template"), "unknown template \"" + kind + "\" (one of " + joinWords(all) + ")");
            } else {
                // The kind is the word's place in kKindNames, so that list must keep the order of
                // the Kind values.
                s.kind = static_cast<int>(it - names);
                const tarnwick::ParamMap start = halvorin::review::start(static_cast<halvorin::review::Kind>(s.kind));
                // A templated sound is laid over its template, so repeats are judged against the
                // template's values, not the schema defaults.
                before = Before(start.begin(), start.end());
                free = freeSlots(start);
            }
        }
        if (const toml::node* n = field(file, "routes")) readRoutes(r, *n, free, kind, s);
    }
    if (const toml::node* n = field(file, "macros")) {
        const auto* a = n->as_array();
        bool ok = a != nullptr && a->size() == 4;
        for (std::size_t m = 0; ok && m < 4; ++m) {
            double v = 0.0;
            ok = numberOf(*a->get(m), v) && v >= 0.0 && v <= 100.0;
            s.macros[m] = static_cast<float>(v);
        }
        if (!ok) r.at(*n, "'macros' takes four numbers from 0 to 100 (motion, texture, color, space)");
    }
    std::string tail = "natural";
    // tail keeps "natural" when the field is absent, so tailMode is 1 unless the file says
    // "quick".
    if (text(r, file, "tail", false, tail) && tail != "natural" && tail != "quick")
        r.at(*field(file, "tail"), "'tail' is \"natural\" or \"quick\"");
    s.tailMode = tail == "quick" ? 0 : 1;
    optionalNumber(r, file, "gate_ms", 1.0, 10000.0, s.gateMs);
    optionalNumber(r, file, "trim_db", -48.0, 48.0, s.trimDb);

    const toml::node* params = field(file, "params");
    if (params == nullptr || params->as_table() == nullptr) {
        r.at(params ? static_cast<long>(params->source().begin.line) : 1, "missing [params]");
        return false;
    }
    std::map<std::string, long> lines;
    const auto own = readParams(r, *params->as_table(), &lines);
    // Takes the sound's own pairs, before the merge: the merged list would hold the untouched base
    // values and make them look like repeats.
    checkRestated(r, file, own, lines, before);
    if (table.base) {
        // Every key of the base block, with the sound's own values, then the
        // sound's further keys; written in identifier order.
        std::map<std::string, float> merged(base.begin(), base.end());
        // With a=1, c=2 in the base and b=3, c=4 in the sound, the pairs become a=1, b=3, c=4.
        for (const auto& [k, v] : own) merged[k] = v;
        s.pairs.assign(merged.begin(), merged.end());
    } else {
        s.pairs = own;
    }
    return r.clean();
}

// Builds a C++ string literal. Octal escapes are written with three digits, the most the language
// reads, so a digit after one stays separate: byte 1 followed by '2' becomes \0012. Bytes above
// 0x7f are copied as they are.
std::string literal(const std::string& s) {
    std::string o = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') { o += '\\'; o += static_cast<char>(c); }
        else if (c < 0x20 || c == 0x7f) {
            char b[8];
            std::snprintf(b, sizeof b, "\\%03o", c);
            o += b;
        } else o += static_cast<char>(c);
    }
    return o + "\"";
}

// Shortest text that reads back as the same float. 2 becomes 2.0f, because 2f is not valid C++;
// 0.25 becomes 0.25f, and a form with an exponent needs no point.
std::string floatLiteral(float v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    std::string s(b, r.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s + "f";
}

} // namespace

// Reads the base block, then order.txt, then the listed sounds. A missing base or sound file is
// reported and passed over, but without order.txt there is no row order and the result is empty.
std::vector<Sound> readTable(const fs::path& dir, const TableSpec& table, std::vector<std::string>& problems) {
    std::vector<Sound> sounds;
    std::vector<std::pair<std::string, float>> base;
    if (table.base) {
        const fs::path path = dir / "base.toml";
        const Report r{path.string(), problems};
        toml::table file;
        if (parseFile(path, r, file)) {
            for (const auto& [key, node] : inFileOrder(file))
                if (key->str() != "params") r.at(static_cast<long>(key->source().begin.line), "unknown field '" + std::string(key->str()) + "'");
            const toml::node* params = file.get("params");
            if (params == nullptr || params->as_table() == nullptr) r.at(1, "missing [params]");
            else base = readParams(r, *params->as_table());
        }
    }

    const fs::path orderPath = dir / "order.txt";
    const Report order{orderPath.string(), problems};
    std::ifstream in(orderPath);
    if (!in) {
        order.at(1, "cannot be read: every table lists its sounds in order.txt");
        return sounds;
    }
    std::map<std::string, long> listed;
    std::vector<std::string> stems;
    std::string line;
    // n counts blank and comment lines too, so it matches the line an editor shows. Trailing
    // blanks and the carriage return of a Windows line ending are cut, as they would become part
    // of the file name.
    for (long n = 1; std::getline(in, line); ++n) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (const auto it = listed.find(line); it != listed.end()) {
            order.at(n, "'" + line + "' is listed twice (first at line " + std::to_string(it->second) + ")");
            continue;
        }
        listed[line] = n;
        if (!fs::exists(dir / (line + ".toml"))) {
            order.at(n, "no sound file " + line + ".toml");
            continue;
        }
        stems.push_back(line);
    }
    std::vector<fs::path> files;
    // Looks the other way round, from files to list, so that a new sound nobody listed is reported
    // rather than left out in silence. Directory order is unspecified; sorting keeps the messages
    // in the same order from run to run.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".toml" && e.path().filename() != "base.toml") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        if (!listed.count(f.stem().string()))
            Report{f.string(), problems}.at(1, "this sound is missing from " + orderPath.string());

    std::map<std::string, std::string> named;  // name -> the file that has it
    for (const std::string& stem : stems) {
        Sound s;
        s.stem = stem;
        if (!readSound(dir / (stem + ".toml"), table, base, problems, s)) continue;
        // emplace keeps an entry already there, so the message can name the file that came first.
        // A sound that readSound refused does not claim its name.
        const auto [it, fresh] = named.emplace(s.name, stem + ".toml");
        if (!fresh) {
            Report{(dir / (stem + ".toml")).string(), problems}
                .at(s.nameLine, "the name \"" + s.name + "\" is taken by " + it->second + " already; a table names each sound once");
            continue;
        }
        sounds.push_back(std::move(s));
    }
    return sounds;
}

// Pairs and routes go into two flat arrays shared by the table, and each row holds a start offset
// and a count into them. The loops must therefore visit the sounds and their pairs in the same
// order.
std::string tableSource(const TableSpec& table, const std::vector<Sound>& sounds) {
    std::ostringstream o;
    o << "// Generated by sorvane_soundgen from sounds/" << table.folder << "; edit the sound files there.\n";
    o << "#include <array>\n#include <iterator>\n\n#include \"" << table.header << "\"\n";
    if (table.trims != nullptr) o << "#include \"recipes/Rounds.h\"\n";
    o << "\nnamespace " << table.space << " {\nnamespace {\n\n";
    std::size_t pairs = 0, routes = 0;
    for (const Sound& s : sounds) pairs += s.pairs.size(), routes += s.routes.size();
    // C++ has no empty arrays, so kPairs and kRoutes are left out when they would have no
    // elements, and the rows hold nullptr instead.
    if (pairs > 0) {
        o << "constexpr tarnwick::SoundPair kPairs[] = {\n";
        for (const Sound& s : sounds) {
            o << "    // " << s.stem << "\n";
            for (const auto& [id, v] : s.pairs) o << "    {" << literal(id) << ", " << floatLiteral(v) << "},\n";
        }
        o << "};\n\n";
    }
    if (routes > 0) {
        o << "constexpr float kRoutes[][3] = {\n";
        for (const Sound& s : sounds)
            for (const auto& r : s.routes)
                o << "    {" << floatLiteral(r[0]) << ", " << floatLiteral(r[1]) << ", " << floatLiteral(r[2]) << "},\n";
        o << "};\n\n";
    }
    o << "constexpr tarnwick::SoundRow kRows[] = {\n";
    // Running offsets: sounds with 3 and 2 pairs get "kPairs + 0", 3 and "kPairs + 3", 2.
    std::size_t p = 0, q = 0;
    for (const Sound& s : sounds) {
        o << "    {" << literal(s.name) << ", " << literal(s.sound) << ", " << literal(s.genres) << ",\n     "
          << literal(s.description) << ",\n     " << s.kind << ", ";
        o << (s.pairs.empty() ? std::string("nullptr") : "kPairs + " + std::to_string(p)) << ", " << s.pairs.size() << ", ";
        o << (s.routes.empty() ? std::string("nullptr") : "kRoutes + " + std::to_string(q)) << ", " << s.routes.size() << ", {";
        for (int m = 0; m < 4; ++m) o << (m ? ", " : "") << floatLiteral(s.macros[m]);
        o << "}, " << s.tailMode << ", " << floatLiteral(s.gateMs) << ", " << floatLiteral(s.trimDb) << "},\n";
        p += s.pairs.size();
        q += s.routes.size();
    }
    // The arrays stay inside the unnamed namespace, local to the generated file; the function
    // comes after it so that other files can call it.
    o << "};\n\n} // namespace\n\n";
    o << "tarnwick::SoundTable " << table.function << "() { return {kRows, std::size(kRows)}; }\n";
    if (table.trims != nullptr) {
        // One trim per sound in row order. The array's size is part of its type, so adding a sound
        // changes the type a declaration elsewhere must name.
        o << "\nconst std::array<float, " << sounds.size() << "> " << table.trims << "{{\n";
        for (const Sound& s : sounds) o << "    " << floatLiteral(s.trimDb) << ",\n";
        o << "}};\n";
    }
    o << "\n} // namespace " << table.space << "\n";
    return o.str();
}

} // namespace sorvane::soundgen
