/*
 * Keeps the handler in a function-local static, built on first use, so requests made during static
 * initialisation also work.
 */
#include "core/RedrawRequest.h"

#include <utility>

namespace morvane {
namespace {

std::function<void()>& handler() {
    static std::function<void()> current;
    return current;
}

}  // namespace

void RedrawRequest::render() {
    if (handler()) handler()();
}

void RedrawRequest::setHandler(std::function<void()> newHandler) { handler() = std::move(newHandler); }

}  // namespace morvane
