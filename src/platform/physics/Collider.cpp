/*
 * Keeps one shared list of colliders: enabling adds to it, disabling and destruction both remove,
 * so live() holds no destroyed collider.
 */
#include "platform/physics/Collider.h"

#include "platform/gfx/LiveList.h"

namespace morvane {
namespace {

LiveList<Collider>& registry() {
    static LiveList<Collider> list;
    return list;
}

}  // namespace

Collider::~Collider() { registry().remove(this); }

void Collider::onEnable() { registry().add(this); }
void Collider::onDisable() { registry().remove(this); }

std::span<Collider* const> Collider::live() { return registry().items(); }

}  // namespace morvane
