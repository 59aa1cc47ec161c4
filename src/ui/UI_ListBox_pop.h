#pragma once
// The one pop-up list that drop-down lists and action menus open. Its first child is the list
// area; `container` holds the rows, its first child being the row template (child 0 the
// caption, child 1 the selection mark, a push button on the row). Opening it for another widget
// rebuilds the rows; choosing a row closes it.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <string>
#include <vector>

namespace morvane {

class UI_ListBox;
class UI_ListBox_menu;
class UiText;

class UI_ListBox_pop final : public Cloneable<UI_ListBox_pop> {
public:
    static constexpr float rowHeight = 70.0f;
    static constexpr float maxHeight = 840.0f;

    static inline bool isON = false;
    static inline Handle<UI_ListBox_pop> instance;
    static inline Handle<UI_ListBox> current_UI_ListBox;
    static inline Handle<UI_ListBox_menu> current_UI_ListBox_menu;
    static inline bool translate = true;

    /// The registered pop-up, looked up in the scene (hidden ones too) when none is registered.
    static UI_ListBox_pop* get();

    NodeHandle item;
    NodeHandle container;
    std::string title;
    Handle<UiText> titleTxt;

    void show();
    void close();

    /// The rows built by the last show, in order.
    std::vector<NodeHandle> rows() const;

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onDisable() override;

private:
    void buildRows(const std::vector<std::string>& items, const std::vector<int>& disabled, int selected, bool markSelected);
    void place(int visibleRows);
    void choose(int index);
    void forgetOpener();

    std::vector<Subscription> rowClicks_;
};

}  // namespace morvane
