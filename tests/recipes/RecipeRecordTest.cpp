// The recipe record.
#include <gtest/gtest.h>

#include "recipes/Recipe.h"

using halvorin::review::Recipe;

// Pins the values a new recipe starts with, and shows that editing a copy's parameters or macros
// leaves the source unchanged.
TEST(RecipeRecord, DefaultsAreMacrosAtFiftyNaturalEndingAndThirtyMilliseconds) {
    const Recipe r;
    for (float m : r.macros) EXPECT_EQ(m, 50.0f);
    EXPECT_EQ(r.tailMode, 1);
    EXPECT_EQ(r.gateMs, 30.0f);
    EXPECT_TRUE(r.params.empty());
}

TEST(RecipeRecord, ACopyOwnsItsMapAndSharesItsTexts) {
    static const char* const kName = "Name";
    Recipe a;
    a.name = kName;
    a.sound = "PAD";
    a.params["f1_cutoff"] = 1000.0f;
    Recipe b = a;
    b.params["f1_cutoff"] = 2000.0f;
    b.macros[0] = 10.0f;
    EXPECT_EQ(a.params.at("f1_cutoff"), 1000.0f);
    EXPECT_EQ(a.macros[0], 50.0f);
    // Copies share the text's storage, so it must outlive every record pointing to it.
    EXPECT_EQ(b.name, a.name);  // the same pointer
    EXPECT_EQ(b.sound, a.sound);
}
