#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace morvane {

/// Gives `Derived` a clone() through its copy constructor:
///   class Spin : public Cloneable<Spin> { ... };
/// For a deeper hierarchy name the direct base: class Button : public Cloneable<Button, Selectable>.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace morvane
