#pragma once
// Owns one GL object name. Deletes it only while the context that made it is current, so an
// object that outlives its context never deletes a name of another context.

#include <cstdint>

namespace morvane {

class GlHandle {
public:
    using Deleter = void (*)(unsigned name);

    GlHandle() = default;
    // Takes `name`, made in the current context; `deleter` frees it.
    GlHandle(unsigned name, Deleter deleter);
    ~GlHandle() { reset(); }
    GlHandle(GlHandle&& other) noexcept;
    GlHandle& operator=(GlHandle&& other) noexcept;
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    unsigned get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    void reset();

private:
    unsigned name_ = 0;
    std::uint64_t serial_ = 0;
    Deleter deleter_ = nullptr;
};

}  // namespace morvane
