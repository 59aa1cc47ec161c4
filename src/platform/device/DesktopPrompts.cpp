/*
 * Keeps the registered prompts in one function-local static; current() returns a reference to that
 * slot, so a later set() changes what it shows.
 */
#include "platform/device/DesktopPrompts.h"

namespace morvane {
namespace {

std::shared_ptr<DesktopPrompts>& registered() {
    static std::shared_ptr<DesktopPrompts> prompts;
    return prompts;
}

}  // namespace

void DesktopPrompts::set(std::shared_ptr<DesktopPrompts> prompts) { registered() = std::move(prompts); }

const std::shared_ptr<DesktopPrompts>& DesktopPrompts::current() { return registered(); }

}  // namespace morvane
