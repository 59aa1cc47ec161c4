#pragma once
// A read-out of a title and a value (counts, paths, memory, resolution); either may be a
// translation key. Other panels fill it from code.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <string>

namespace morvane {

class UiText;

class Ue_textview final : public Cloneable<Ue_textview> {
public:
    std::string title;
    std::string value;
    Handle<UiText> text_title;
    Handle<UiText> text_value;

    void setValue(const std::string& v);
    void setTitle(const std::string& t);
    /// Shows both texts, translated.
    void redraw();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription language_;
};

}  // namespace morvane
