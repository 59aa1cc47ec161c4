#pragma once
// Claims by pass number: a flat array holds, per item, the last pass that claimed it, so a new
// pass needs no clearing; only when the 16-bit pass number wraps are the arrays zeroed (once in
// 65,535 passes). A claim is one relaxed atomic exchange, so any thread may claim, and exactly
// one claimer of an item per pass wins.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace morvane {

/// True for the first claim of `slot` in `pass`.
inline bool claim(std::uint16_t& slot, std::uint16_t pass) {
    std::atomic_ref<std::uint16_t> a(slot);
    return a.load(std::memory_order_relaxed) != pass && a.exchange(pass, std::memory_order_relaxed) != pass;
}

/// The pass after `pass`; zeroes the claim arrays when the number wraps. Not while claims run.
template <class... Arrays>
std::uint16_t nextPass(std::uint16_t pass, Arrays&... arrays) {
    if (++pass != 0) return pass;
    (std::fill(arrays.begin(), arrays.end(), std::uint16_t(0)), ...);
    return 1;
}

}  // namespace morvane
