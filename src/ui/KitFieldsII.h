#pragma once
// Field kinds the second part of the kit's registrations needs beyond KitFields: fixed arrays
// and lists of node references, and enums given by name or number.

#include "platform/base/Vector3.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/PanelContext.h"
#include "platform/canvas/PanelValues.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/store/Json.h"
#include "ui/KitFields.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace morvane::kitfields {

/// A JSON list of node paths into a fixed array of handles (at most its size).
template <class T, class R, std::size_t N>
auto refArray(std::array<Handle<R>, N> T::*member) {
    return [member](T& t, const Json& j, PanelContext& ctx) {
        if (!j.is_array() || j.size() > N) return ctx.error("expected a list of at most " + std::to_string(N) + " node paths, got " + j.dump());
        for (std::size_t i = 0; i < j.size(); ++i)
            deferRef<T, R>(t, j[i], ctx, [member, i](T& owner, Handle<R> h) { (owner.*member)[i] = h; });
    };
}

/// A JSON list of node paths into a vector of handles, in order.
template <class T, class R>
auto refList(std::vector<Handle<R>> T::*member) {
    return [member](T& t, const Json& j, PanelContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list of node paths, got " + j.dump());
        (t.*member).assign(j.size(), Handle<R>());
        for (std::size_t i = 0; i < j.size(); ++i)
            deferRef<T, R>(t, j[i], ctx, [member, i](T& owner, Handle<R> h) { (owner.*member)[i] = h; });
    };
}

/// A three-component vector written [x, y, z].
template <class T>
auto vector3(Vector3 T::*member) {
    return [member](T& t, const Json& j, PanelContext& ctx) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            return ctx.error("expected [x, y, z], got " + j.dump());
        t.*member = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    };
}

/// An enum given by one of `names` or by its number.
template <class T, class E>
auto enumByName(E T::*member, std::vector<std::pair<std::string, E>> names) {
    return [member, names](T& t, const Json& j, PanelContext& ctx) {
        if (j.is_number_integer()) {
            const int n = j.get<int>();
            for (const auto& entry : names)
                if (int(entry.second) == n) {
                    t.*member = entry.second;
                    return;
                }
        } else if (j.is_string()) {
            for (const auto& [name, value] : names)
                if (name == j.get<std::string>()) {
                    t.*member = value;
                    return;
                }
        }
        std::string allowed;
        for (const auto& entry : names) allowed += (allowed.empty() ? "" : ", ") + entry.first;
        ctx.error("expected one of " + allowed + ", got " + j.dump());
    };
}

}  // namespace morvane::kitfields
