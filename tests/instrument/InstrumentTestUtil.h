/*
 * Makes one patch from the default map, gives an instrument numbered copies of it and prepares
 * that instrument with sound 0 requested. Render fills two fixed buffers from their start and peak
 * measures them from the same point, so a later render overwrites what an earlier one left there.
 */
#pragma once
// A small instrument fixture: one plain sound (no effects, centred, no
// drift) whose settings and loudness profile a test may change.
#include <memory>
#include <vector>

#include "engine/Headless.h"
#include "instrument/Instrument.h"
#include "InstrumentTestAccess.h"

namespace sorvane::test {

inline halvorin::Patch plainPatch() {
    halvorin::Patch p;
    // The defaults go in first, so that the overrides below have the last word.
    halvorin::fillFromMap(p, tarnwick::headless::defaults());
    p.globals.analog = 0.0f;
    p.globals.oscA.width = 0.0f;
    p.globals.oscB.level = 0.0f;
    p.fx = tarnwick::FXRack::Params{};
    p.fx.revOn = false;
    p.name = p.id = "plain";
    return p;
}

struct Rig {
    // Declared before inst, so it is built first and destroyed last.
    std::vector<halvorin::Patch> sounds;
    std::unique_ptr<halvorin::Instrument> inst;
    std::vector<float> left, right;

    explicit Rig(int count = 3, double rate = 48000.0, bool natural = true)
        : sounds(static_cast<std::size_t>(count), plainPatch()) {
        // Sound i gets coarse i: with the default count the patches carry 0, 1 and 2 and are
        // otherwise equal.
        for (int i = 0; i < count; ++i) sounds[static_cast<std::size_t>(i)].globals.oscA.coarse = static_cast<float>(i);
        inst = std::make_unique<halvorin::Instrument>(sounds);
        prepare(rate, natural);
    }
    void prepare(double rate, bool natural = true) {
        inst->setReleaseBehavior(natural, 30.0f);
        inst->prepare(rate);
        inst->request(0);
        // Also wipes earlier output when a test prepares again.
        left.assign(1 << 16, 0.0f);
        right.assign(1 << 16, 0.0f);
    }
    // Renders n samples (at most 65536) in calls of `step`.
    void render(int n, int step = 512) {
        // The last call takes the remainder: n = 1000 with step 512 renders 512, then 488. The
        // step must be positive, or the loop never ends.
        for (int done = 0; done < n; done += step) {
            const int m = std::min(step, n - done);
            inst->render(left.data() + done, right.data() + done, m);
        }
    }
    float peak(int n) const {
        float p = 0.0f;
        for (int i = 0; i < n; ++i) p = std::max({p, std::fabs(left[static_cast<std::size_t>(i)]), std::fabs(right[static_cast<std::size_t>(i)])});
        return p;
    }
};

} // namespace sorvane::test
