#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace morvane {

// Receives a stream's output chunk by chunk; returning false stops the stream.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

}  // namespace morvane
