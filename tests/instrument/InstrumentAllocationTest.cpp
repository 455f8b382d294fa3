// Nothing the audio thread calls after prepare allocates.
#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "bank/Bank.h"
#include "instrument/Instrument.h"
#include "InstrumentTestAccess.h"

namespace {

// Plays a bank sound through forty blocks of 512 frames and expects the allocation count to stay
// at zero. Whatever may allocate, such as building and preparing the instrument, the first request
// and the two buffers, comes before the guard is created. Inside the loop the events are spread
// over the blocks, so that notes, pedal, arpeggiator, program switch and resets meet each other in
// different states.
TEST(InstrumentAllocation, AudioThreadCallsNeverAllocate) {
    auto inst = std::make_unique<halvorin::Instrument>();
    inst->prepare(48000.0);
    inst->request(36);
    std::vector<float> l(512), r(512);
    halvorin::advanced::Values v = halvorin::advanced::defaults();

    sorvane::test::AllocGuard guard;
    for (int block = 0; block < 40; ++block) {
        inst->setAdvanced(v);
        // The quick ending is chosen on blocks 0, 7, 14, 21, 28 and 35, with a time that grows
        // from 30 to 69 ms.
        inst->setReleaseBehavior(block % 7 != 0, 30.0f + block);
        inst->setControls({static_cast<float>(block * 2), 40, 60, 70, 50, 50}, block % 2 == 0, 128.0);
        inst->request(block < 20 ? 36 : 19);  // one program switch with notes held
        if (block == 1) {
            for (int n = 40; n < 60; ++n) inst->noteOn(n, 0.7f, 1 + n % 16);
            inst->sustain(true);
        }
        if (block == 5) {
            v[halvorin::advanced::kArpOn] = 1.0f;   // held keys move to the arpeggiator
            v[halvorin::advanced::kOsc1Engine] = 4.0f;  // deferred to a switch
        }
        if (block == 12) v[halvorin::advanced::kArpOn] = 0.0f;
        if (block == 15) {
            for (int n = 40; n < 50; ++n) inst->noteOff(n, 1 + n % 16, true);
            inst->polyPressure(55, 0.5f);
        }
        if (block == 25) inst->sustain(false);
        if (block == 30) inst->allNotesOff();
        if (block == 33) inst->resetControllers();
        if (block == 35) inst->hardReset();
        inst->render(l.data(), r.data(), 200);
        // 200 and 312 frames both leave 8 over after whole chunks of 16, so short chunks are
        // rendered too.
        inst->render(l.data() + 200, r.data() + 200, 312);
    }
    EXPECT_EQ(guard.count(), 0u);
    EXPECT_EQ(InstrumentTestAccess::program(*inst), 19);
}

} // namespace
