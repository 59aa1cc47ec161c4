#pragma once
// Registers a method of a single-instance manager as a named method of panel descriptions. The
// call goes through the manager's instance pointer when it fires, so it reaches whichever
// instance exists then and does nothing while there is none.

#include "platform/canvas/MethodRegistry.h"

#include <functional>
#include <string>

namespace morvane {

// What the method returns (a refusal it logs itself) is left unread.
template <class Owner, class R>
void addInstanceMethod(MethodRegistry& methods, const std::string& name, Owner*& instance, R (Owner::*method)()) {
    methods.add(name, [&instance, method] {
        if (instance) (instance->*method)();
    });
}

template <class Owner, class R, class Arg>
void addInstanceMethod(MethodRegistry& methods, const std::string& name, Owner*& instance,
                       R (Owner::*method)(Arg)) {
    methods.add<Arg>(name, std::function<void(Arg)>([&instance, method](Arg a) {
        if (instance) (instance->*method)(a);
    }));
}

}  // namespace morvane
