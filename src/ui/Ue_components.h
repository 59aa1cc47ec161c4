#pragma once
// The kit component of the main screen: the layout refresh every panel calls after it shows,
// hides or refills part of itself, the registry of switches by widget id, and the global
// tooltip switch. It registers itself at its first frame; until then refresh requests and
// switch registrations are dropped.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <map>
#include <string>

namespace morvane {

class Node;
class RectTransform;
class myToggle;

class Ue_components final : public Cloneable<Ue_components> {
public:
    Ue_components() = default;
    /// A copy registers nothing until its own first frame.
    Ue_components(const Ue_components& other) : Cloneable<Ue_components>(other) {}

    /// The registered kit component (from its first frame), or nullptr.
    static inline Ue_components* instance = nullptr;
    static Ue_components* get() { return instance; }

    /// Re-runs the layouts under `node`, children before parents: at once with `instant`,
    /// otherwise one frame later. Dropped for an empty node or before the kit's first frame.
    static void refrech_content(Node* node, bool instant);
    /// The refresh walk on `rect`, now.
    static void RefreshContentFitters(RectTransform* rect);
    static void RefreshContentFitter(RectTransform* rect);
    /// Immediate rebuild of every vertical, horizontal and grid group under `node` and of
    /// `node`, twice. `instant` has no effect.
    static void refrech(Node* node, bool instant);

    /// Registers a switch under its widget id (nothing for an empty id or before the kit's
    /// first frame); a later switch with the same id takes the entry over.
    static void addToggle(myToggle& toggle);
    /// The switch registered under `id`, or nullptr.
    myToggle* GetToggle(const std::string& id) const;
    int toggles_found = 0;

    /// Whether tooltip buttons are shown; kept for the run.
    static inline bool tooltip_visible = true;
    /// Shows or hides every active tooltip button of the scene.
    void turn_tool_tips_on(bool ison);

protected:
    void start() override;
    void onDestroy() override;

private:
    std::map<std::string, Handle<myToggle>> toggles_;
};

}  // namespace morvane
