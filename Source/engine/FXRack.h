#pragma once
#include "Settings.h"

namespace tarnwick {

// The fixed effects rack. (Processing arrives with the effects work.)
class FXRack {
public:
    using Params = FXParams;
};

} // namespace tarnwick
