/*
 * Keeps the list behind live() in step with enabling and disabling, and removes a light on
 * destruction so no dangling pointer stays listed.
 */
#include "platform/gfx/Light.h"

#include "platform/gfx/LiveList.h"

namespace morvane {
namespace {

LiveList<Light>& registry() {
    static LiveList<Light> list;
    return list;
}

}  // namespace

Light::~Light() { registry().remove(this); }

void Light::onEnable() { registry().add(this); }
void Light::onDisable() { registry().remove(this); }

std::span<Light* const> Light::live() { return registry().items(); }

}  // namespace morvane
