#pragma once
// A read-out row that names a picked scene object: a title, the object's name and its id, or
// the translated "none" and "######" when no object is picked or its node is gone.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include "core/ObjectsManager.h"

#include <string>

namespace morvane {

class UiText;

class Ue_object_selection final : public Cloneable<Ue_object_selection> {
public:
    /// Kinds of object the row accepts; not consulted.
    bool support_mesh = true;
    bool support_light = false;
    std::string title;
    Handle<UiText> text_title;
    Handle<UiText> text_object_name;
    Handle<UiText> text_object_id;
    /// Reserved for an object picker.
    NodeHandle menu;

    /// Keeps the record's node and id (the record itself may go with its node); the texts
    /// change at the next update_ui. nullptr picks none.
    void set_object(const ObjectsManager::Objects* obj);
    void update_ui();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    bool picked_ = false;
    NodeHandle pickedNode_;
    int pickedId_ = -1;
    Subscription language_;
};

}  // namespace morvane
