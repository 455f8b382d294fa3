// The sound table generator on small fixtures: each broken fixture gives its
// fault as "file:line: message", and a sound written correctly reads back
// with every value in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "SoundFiles.h"

namespace fs = std::filesystem;
using namespace sorvane::soundgen;

namespace {

const char* const kGood = "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.2\n";

// The fixtures of this process, removed when it ends.
const fs::path& fixtureRoot() {
    struct Root {
        fs::path path = fs::temp_directory_path() / ("sorvane-soundgen-" + std::to_string(::getpid()));
        ~Root() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Root root;
    return root.path;
}

// A folder of fixture files under a fresh directory; returns the folder.
fs::path writeFolder(const std::string& test, const std::string& folder, const std::map<std::string, std::string>& files) {
    const fs::path dir = fixtureRoot() / test / folder;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, text] : files) std::ofstream(dir / name, std::ios::binary) << text;
    return dir;
}

struct Broken {
    const char* what;
    const char* folder;
    std::map<std::string, std::string> files;
    const char* file;      // the file the message names
    int line;
    const char* message;
};

const std::vector<Broken> kBroken = {
    {"UnknownIdentifier", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.2\nf1_cutof = 900\n"}},
     "glass.toml", 6, "unknown parameter 'f1_cutof'"},
    {"UnknownChoiceWord", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nfx_rev_type = \"CHAMBER\"\n"}},
     "glass.toml", 5, "unknown choice word \"CHAMBER\" for fx_rev_type (one of \"PLATE\", \"ROOM\", \"HALL\")"},
    {"ChoiceWordSpeltOtherwise", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_type = \"lp_24\"\n"}},
     "glass.toml", 5, "write \"lp_24\" as the schema spells it: \"LP 24\""},
    {"ValueOutOfRange", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_cutoff = 30000\n"}},
     "glass.toml", 5, "f1_cutoff = 30000 is outside its range 20 to 20000"},
    {"NotAWholeNumber", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\na_octave = 1.5\n"}},
     "glass.toml", 5, "a_octave takes a whole number, not 1.5"},
    {"SwitchWrittenAsNumber", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf2_on = 1\n"}},
     "glass.toml", 5, "f2_on is a switch: write true or false"},
    {"DuplicateKey", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.2\nf1_res = 0.3\n"}},
     "glass.toml", 6, "Error while parsing key-value pair: cannot redefine existing floating-point 'f1_res'"},
    {"MissingRequiredField", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 1, "missing field 'sound'"},
    {"MissingDescriptionOfARound", "round7",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 1, "missing field 'description'"},
    {"UnknownField", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 3, "unknown field 'genres' for sounds/factory"},
    {"SoundMissingFromTheOrderFile", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", kGood}, {"stone.toml", kGood}},
     "stone.toml", 1, "this sound is missing from {dir}/order.txt"},
    {"SoundListedTwice", "factory",
     {{"order.txt", "glass\nstone\nglass\n"}, {"glass.toml", kGood}, {"stone.toml", "name = \"Stone\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.3\n"}},
     "order.txt", 3, "'glass' is listed twice (first at line 1)"},
    {"ListedSoundWithoutAFile", "factory",
     {{"order.txt", "glass\nstone\n"}, {"glass.toml", kGood}},
     "order.txt", 2, "no sound file stone.toml"},
    {"DefaultRestatedWithoutMarker", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.2\nfx_rev_on = true\n"}},
     "glass.toml", 6, "fx_rev_on repeats the value the sound already has; drop it, or list it in 'restated' where the table needs the pair"},
    {"MarkerOnAChangedValue", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\nrestated = [\"f1_res\"]\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 3, "'f1_res' is listed in 'restated' but changes the value"},
    {"TemplateValueRestatedWithoutMarker", "round1",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\ntemplate = \"Fm\"\n\n[params]\na_ratio = 2\n"}},
     "glass.toml", 8, "a_ratio repeats the value the sound already has; drop it, or list it in 'restated' where the table needs the pair"},
    {"UnknownTemplate", "round1",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\ntemplate = \"Wavetable\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 5, "unknown template \"Wavetable\" (one of \"Classic\", \"DualAnalog\", \"Fm\", \"Harmonix\", \"Bells\", \"Formant\", \"Digital\", \"Evolve\", \"Grit\")"},
    {"RouteToAnUnknownDestination", "round1",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\ntemplate = \"Classic\"\nroutes = [\n"
                     "  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 2\", destination = \"WOBBLE\", amount = 0.1 },\n]\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 8, "unknown choice word \"WOBBLE\" for mm1_dst (one of \"OFF\", \"PITCH\", \"PITCH A\", \"PITCH B\", \"MORPH A\", \"MORPH B\", \"LEVEL A\", \"LEVEL B\", \"SUB LEVEL\", \"NOISE LEVEL\", \"CUTOFF 1\", \"CUTOFF 2\", \"RES 1\", \"RES 2\", \"PAN\", \"RING\", \"LFO 1 RATE\", \"LFO 2 RATE\", \"LFO 3 RATE\", \"UNI DETUNE\", \"DELAY MIX\", \"REVERB MIX\", \"DRIVE\", \"RATIO A\", \"RATIO B\", \"WIDTH A\", \"WIDTH B\", \"FILTER MIX\", \"MODFX DEPTH\", \"MODFX RATE\", \"REVERB SIZE\")"},
    {"MacroHomeOutOfRange", "round7",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\nmacros = [50, 50, 120, 50]\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 5, "'macros' takes four numbers from 0 to 100 (motion, texture, color, space)"},
    // Routes fill slots 1, 2, ...: past the template's free slots they would
    // replace its wheel and pressure routes, past slot 16 name no parameter.
    {"MoreRoutesThanTheFmTemplateLeaves", "round1",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\ntemplate = \"Fm\"\nroutes = [\n"
                     "  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n]\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 18, "'routes' has 12 routes; template \"Fm\" leaves slots 1 to 11 to them and routes the next slots itself"},
    {"MoreRoutesThanTheClassicTemplateLeaves", "round2",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\ntemplate = \"Classic\"\nroutes = [\n"
                     "  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.01 },\n]\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 19, "'routes' has 13 routes; template \"Classic\" leaves slots 1 to 12 to them and routes the next slots itself"},
    {"CategoryInTitleCase", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"Pad\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 2, "'sound' is the sound category, one upper-case word such as \"PAD\", not \"Pad\""},
    {"CategoryOfTwoWords", "new",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"PAD KEYS\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 2, "'sound' is the sound category, one upper-case word such as \"PAD\", not \"PAD KEYS\""},
    {"EmptyCategory", "new",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Glass\"\nsound = \"\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 2, "'sound' is the sound category, one upper-case word such as \"PAD\", not \"\""},
    {"NameWithAControlCharacter", "factory",
     {{"order.txt", "glass\n"}, {"glass.toml", "name = \"Gl\\u0007ass\"\nsound = \"PAD\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 1, "'name' holds a control character"},
    {"NameWithAZeroCharacter", "expansion",
     {{"order.txt", "glass\n"},
      {"glass.toml", "name = \"Glass\\u0000Cut\"\nsound = \"PAD\"\ndescription = \"A pad.\"\n\n[params]\nf1_res = 0.2\n"}},
     "glass.toml", 1, "'name' holds a control character"},
    {"TwoSoundsOfOneName", "factory",
     {{"order.txt", "glass\nstone\n"}, {"glass.toml", kGood},
      {"stone.toml", "sound = \"PAD\"\nname = \"Glass\"\n\n[params]\nf1_res = 0.3\n"}},
     "stone.toml", 2, "the name \"Glass\" is taken by glass.toml already; a table names each sound once"},
    {"BaseBlockKeyUnknown", "round3",
     {{"order.txt", "glass\n"}, {"base.toml", "[params]\nf1_res = 0.2\nvoices_mode = \"POLY\"\n"},
      {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A pad.\"\n\n[params]\nf1_res = 0.3\n"}},
     "base.toml", 3, "unknown parameter 'voices_mode'"},
};

class BrokenFixture : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenFixture, NamesItsFileLineAndFault) {
    const Broken& b = GetParam();
    const fs::path dir = writeFolder(b.what, b.folder, b.files);
    std::vector<std::string> problems;
    readTable(dir, *findTable(b.folder), problems);
    std::string message = b.message;
    if (const auto at = message.find("{dir}"); at != std::string::npos) message.replace(at, 5, dir.string());
    const std::string expected = (dir / b.file).string() + ":" + std::to_string(b.line) + ": " + message;
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], expected);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, BrokenFixture, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.what); });

TEST(SoundFiles, ARoundOneSoundReadsBackWithTemplateRoutesAndMarkers) {
    const fs::path dir = writeFolder("ReadBack", "round1",
        {{"order.txt", "# the round in order\nstone\nglass\n"},
         {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"pop\"\ndescription = \"A \\\"glass\\\" pad.\"\n"
                        "template = \"Fm\"\nmacros = [40, 50, 60, 0]\ntail = \"quick\"\ngate_ms = 140\ntrim_db = -2.5\n"
                        "restated = [\"fx_rev_on\"]\nroutes = [\n  { source = \"LFO 1\", destination = \"PITCH\", amount = 0.0022 },\n]\n\n"
                        "[params]\nmm12_amt = 0.17\nfx_rev_on = false\nf1_type = \"BP\"\nfx_mod_on = true\na_octave = -1\n"},
         {"stone.toml", "name = \"Stone\"\nsound = \"KEYS\"\ngenres = \"house\"\ndescription = \"Keys.\"\ntemplate = \"Classic\"\n\n[params]\nf1_res = 0.3\n"}});
    std::vector<std::string> problems;
    const auto sounds = readTable(dir, *findTable("round1"), problems);
    ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "Stone");
    const Sound& s = sounds[1];
    EXPECT_EQ(s.description, "A \"glass\" pad.");
    EXPECT_EQ(s.kind, 2);
    // The pairs keep the file's order; choices become their index.
    const std::vector<std::pair<std::string, float>> pairs = {
        {"mm12_amt", 0.17f}, {"fx_rev_on", 0.0f}, {"f1_type", 2.0f}, {"fx_mod_on", 1.0f}, {"a_octave", -1.0f}};
    EXPECT_EQ(s.pairs, pairs);
    ASSERT_EQ(s.routes.size(), 1u);
    EXPECT_EQ(s.routes[0], (std::array<float, 3>{4.0f, 1.0f, 0.0022f}));
    EXPECT_EQ(std::vector<float>(s.macros, s.macros + 4), (std::vector<float>{40, 50, 60, 0}));
    EXPECT_EQ(s.tailMode, 0);
    EXPECT_EQ(s.gateMs, 140.0f);
    EXPECT_EQ(s.trimDb, -2.5f);

    const std::string source = tableSource(*findTable("round1"), sounds);
    EXPECT_NE(source.find("\"A \\\"glass\\\" pad.\""), std::string::npos);
    EXPECT_NE(source.find("{\"mm12_amt\", 0.17f},"), std::string::npos);
    EXPECT_NE(source.find("{4.0f, 1.0f, 0.0022f},"), std::string::npos);
    EXPECT_NE(source.find("const std::array<float, 2> outputTrimsDb{{"), std::string::npos);
    EXPECT_NE(source.find("tarnwick::SoundTable roundOneTable()"), std::string::npos);
}

TEST(SoundFiles, ABaseBlockGivesEverySoundItsKeysInIdentifierOrder) {
    const fs::path dir = writeFolder("Base", "round3",
        {{"order.txt", "glass\n"},
         {"base.toml", "[params]\nmaster_gain = -15\nf1_res = 0.14\nanalog = 0.12\n"},
         {"glass.toml", "name = \"Glass\"\nsound = \"PAD\"\ngenres = \"multi-genre\"\ndescription = \"A pad.\"\n"
                        "restated = [\"mm1_src\"]\n\n[params]\nmm2_src = \"LFO 1\"\nmm1_src = \"OFF\"\nf1_res = 0.3\n"}});
    std::vector<std::string> problems;
    const auto sounds = readTable(dir, *findTable("round3"), problems);
    ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ASSERT_EQ(sounds.size(), 1u);
    const std::vector<std::pair<std::string, float>> pairs = {
        {"analog", 0.12f}, {"f1_res", 0.3f}, {"master_gain", -15.0f}, {"mm1_src", 0.0f}, {"mm2_src", 4.0f}};
    EXPECT_EQ(sounds[0].pairs, pairs);
}

} // namespace
