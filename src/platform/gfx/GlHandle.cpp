/*
 * Pairs a GL name with the serial of the context current at construction, and compares that serial
 * before deleting. Moving hands over the name and leaves 0 behind, so one handle at a time owns
 * it.
 */
#include "platform/gfx/GlHandle.h"

#include "platform/gfx/GlContext.h"

#include <utility>

namespace morvane {

GlHandle::GlHandle(unsigned name, Deleter deleter) : name_(name), deleter_(deleter) {
    GlContext* context = GlContext::current();
    serial_ = context ? context->serial() : 0;
}

GlHandle::GlHandle(GlHandle&& other) noexcept
    : name_(std::exchange(other.name_, 0)), serial_(other.serial_), deleter_(other.deleter_) {}

GlHandle& GlHandle::operator=(GlHandle&& other) noexcept {
    if (this != &other) {
        reset();
        name_ = std::exchange(other.name_, 0);
        serial_ = other.serial_;
        deleter_ = other.deleter_;
    }
    return *this;
}

void GlHandle::reset() {
    if (name_ == 0) return;
    GlContext* context = GlContext::current();
    if (context && context->serial() == serial_) deleter_(name_);
    // Cleared even when the deleter was skipped: the name is then given up, not kept for a later
    // try.
    name_ = 0;
}

}  // namespace morvane
