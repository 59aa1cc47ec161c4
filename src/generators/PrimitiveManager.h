#pragma once
// PrimitiveManager: the primitives and models picker. It owns the primitive list that object
// creation builds from, and the picker panel (assets/panels/primitive_picker.json) that lists it
// in two halves: "primitives" (built-in shapes and generated ones) and "models" (stored meshes).
// The user marks an entry and presses create; the entry becomes the new current object, placed
// where object creation places built-in shapes, at the origin for stored and generated ones.
//
// Which half an entry belongs to follows its kind, never its position. A stored entry without a
// mesh is neither listed nor made. Drag creation is not offered: nothing raises isDrag; it stays
// for the gesture owners that test it.

#include "core/GeneratorsServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Material;
class MethodRegistry;
class PanelLoader;
class Ue_button_group;

class PrimitiveManager final : public Component {
public:
    using prim = GeneratorsServices::prim;

    static inline PrimitiveManager* instance = nullptr;
    static inline bool isDrag = false;
    static inline bool isDraggingNow = false;
    /// True while the picker panel is shown.
    static inline bool isOn = false;

    static constexpr const char* kFile = "primitive_picker.json";
    static constexpr const char* kPanelPath = "PrimitivePicker";

    /// The list in creation-index order. Object creation reads it through the generators' seam.
    std::vector<prim> prims;
    bool isPrims = true;
    int selectedPrim = 0;
    int selectedModel = -1;
    /// The entry create makes (-1: none).
    int primIndex = 0;
    /// Copied for the nodes of stored and generated entries.
    std::shared_ptr<const Material> objectMaterial;

    /// A stored-mesh entry: a model.
    static bool isModel(const prim& entry) { return entry.is_mesh && entry.prim_generator_index < 0; }

    /// Registers "PrimitiveManager.show_prims", ".show_models", ".setSelectedRow" (the row of the
    /// half shown) and ".createNow"; each acts on `instance` when it fires. The object list's
    /// "PrimitiveManager.showPrims" reaches showPrims through the generators' seam.
    static void registerMethods(MethodRegistry& methods);
    /// Builds the picker panel (hidden) and connects it; false (logged) when it cannot be built.
    bool openPanel(PanelLoader& loader);

    /// Lowers the drag flags and shows the panel on the half shown last.
    void showPrims();
    void show_prims();
    void show_models();
    /// Marks entry `index` of the list in the half shown and makes it the entry create makes.
    void setSelected(int index);
    /// Makes entry primIndex; false (with a message) when it cannot be made.
    bool createNow();
    void CancelDrag();

    /// The list indices the half shown lists, in list order.
    std::vector<int> shownEntries() const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showHalf(bool primitives);
    void setPanelShown(bool shown);
    bool newObjectFromMesh(const prim& entry);
    bool newObjectFromPrimitiveGenerator(const prim& entry);

    NodeHandle panel_;
    Handle<Ue_button_group> rows_;
    ListenerId popupGuard_ = 0;
};

}  // namespace morvane
