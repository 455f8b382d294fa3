#include "Filter.h"

namespace tarnwick {

void Filter::prepare(double rate) { sampleRate = rate; }
void Filter::clearState() noexcept {}
void Filter::set(int t, float, float, float) noexcept { type = t; }
void Filter::tickStereo(float&, float&) noexcept {}
void Filter::formant(float, float&, float&) noexcept {}

} // namespace tarnwick
