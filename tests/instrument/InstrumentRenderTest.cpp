#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Bank.h"
#include "Instrument.h"

namespace {

TEST(InstrumentRender, ChordOnTheDefaultSoundIsFiniteAndAudible) {
    static halvorin::Instrument inst;
    inst.prepare(48000.0);
    inst.request(36);
    for (int note : {60, 64, 67}) inst.noteOn(note, 0.8f, 1);
    std::vector<float> l(48128), r(48128);
    for (int start = 0; start < 48000; start += 512) inst.render(l.data() + start, r.data() + start, 512);
    float peak = 0.0f;
    for (std::size_t i = 0; i < l.size(); ++i) {
        ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i])) << i;
        peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
    }
    EXPECT_GT(peak, 0.01f);
}

} // namespace
