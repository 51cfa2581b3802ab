#pragma once

#include "match_rules.h"

namespace quendel {

// A table built once for each out rule, on first use, by `Make(out)`: the way out's chart and
// the computer's plans are looked up this way on every dart.
template <auto Make>
const auto& per_out_rule(OutRule out) {
    static const auto straight = Make(OutRule::Straight);
    static const auto doubled = Make(OutRule::Double);
    static const auto master = Make(OutRule::Master);
    switch (out) {
        case OutRule::Double: return doubled;
        case OutRule::Master: return master;
        case OutRule::Straight: break;
    }
    return straight;
}

}  // namespace quendel
