/*
 * Runs the picker from list to new object. Showing a half filters the entries by kind, restores
 * that half's own selection into primIndex and fills the button group; choosing a row updates
 * both. Creation then closes the panel and branches on the entry: built-in shapes go to object
 * creation by index, while stored and generated ones get a node here that is registered
 * afterwards. Rows and entries are matched only through shownEntries, so the list must not change
 * while the panel is up.
 */
#include "generators/PrimitiveManager.h"

#include "core/InstanceMethods.h"
#include "core/Mode.h"
#include "core/ObjectsManager.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "generators/PrimNode.h"
#include "generators/Prims.h"
#include "generators/PrimtiveGenerator.h"
#include "platform/base/Log.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "ui/PopupGuards.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_components.h"

#include <functional>

namespace morvane {
namespace {

// The generated entries' sizes; the weld joins the cone's apex rings.
constexpr float kGeneratedRadius = 3.0f;
constexpr float kGeneratedHeight = 6.0f;
constexpr int kGeneratedSegments = 40;
// Passed as both threshold and bucket step. The threshold is a squared distance, so it reaches
// about 0.22, while a cell of edge 0.05 has a diagonal of about 0.087. Any two vertices sharing a
// cell therefore merge, and the cell decides.
constexpr float kWeld = 0.05f;

// Always returns false, so a caller can log, tell the user and fail in one return statement.
bool refuse(const std::string& why) {
    Log::error("nothing created: " + why);
    popMessage::show("@primitive_not_made");
    return false;
}

// Object creation takes the node as a new current object, or it is dropped.
bool registerNode(Node& node, const std::string& name) {
    if (ObjectsManager::dis->CreateNewObject(-1, &node, false, nullptr, ObjectsManager::Object_type::topology,
                                             std::nullopt, true))
        return true;
    // Without this the rejected node would stay in the scene as a root that no object owns.
    node.destroy();
    return refuse(name + " could not be registered");
}

Node* panelOf(const NodeHandle& layer) {
    Node* root = layer.get();
    return root ? root->findChild(PrimitiveManager::kPanelPath) : nullptr;
}

}  // namespace

void PrimitiveManager::registerMethods(MethodRegistry& methods) {
    const std::pair<const char*, void (PrimitiveManager::*)()> commands[] = {
        {"show_prims", &PrimitiveManager::show_prims},
        {"show_models", &PrimitiveManager::show_models},
    };
    for (const auto& [name, member] : commands)
        addInstanceMethod(methods, std::string("PrimitiveManager.") + name, instance, member);
    // Registered apart from the table because createNow returns bool and does not fit its void
    // member pointers.
    methods.add("PrimitiveManager.createNow", [] {
        if (instance) instance->createNow();
    });
    methods.add<int>("PrimitiveManager.setSelectedRow", std::function<void(int)>([](int row) {
                         if (!instance) return;
                         // A row counts only the listed entries. With the entries from
                         // pickerEntries, row 6 of the primitives is entry 7, the cone, because
                         // the empty slot 6 is skipped; row 1 of the models is entry 10.
                         const std::vector<int> shown = instance->shownEntries();
                         if (row >= 0 && row < int(shown.size())) instance->setSelected(shown[std::size_t(row)]);
                     }));
}

bool PrimitiveManager::openPanel(PanelLoader& loader) {
    const PanelLoadResult result = loader.load(kFile, nullptr);
    if (!result.ok()) {
        Log::error(std::string("the primitive picker could not be built:\n") + result.message());
        return false;
    }
    Node* panel = result.root->findChild(kPanelPath);
    Node* rows = panel ? panel->findChild("Entries") : nullptr;
    Ue_button_group* group = rows ? rows->getComponent<Ue_button_group>() : nullptr;
    if (!group) {
        Log::error(std::string(kFile) + " has no entry list");
        // The layer is already built at this point, so a failed lookup must take it down again.
        result.root->destroy();
        return false;
    }
    panel_ = NodeHandle(result.root);
    rows_ = Handle<Ue_button_group>(group);
    return true;
}

void PrimitiveManager::awake() {
    instance = this;
    // These flags are static and would otherwise carry over from an earlier instance.
    isDrag = isDraggingNow = isOn = false;
    // Other popups stay open while the picker is up; the picker's own panel does not hold itself.
    popupGuard_ = PopupGuards::addOrdinary([this](const Node& popup) { return isOn && &popup != panelOf(panel_); });
}

void PrimitiveManager::onDisable() { isOn = false; }

void PrimitiveManager::onDestroy() {
    // The guard's callback captures this, so it has to go before the component does.
    PopupGuards::remove(popupGuard_);
    if (instance == this) instance = nullptr;
    if (Node* layer = panel_.get()) layer->destroy();
}

std::vector<int> PrimitiveManager::shownEntries() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < prims.size(); ++i) {
        const prim& entry = prims[i];
        // Skips entries of the other half: with isPrims true a model gives true != false and is
        // passed over.
        if (isModel(entry) != !isPrims) continue;
        // The custom-mesh slot and other stored entries without a mesh cannot be made.
        if (isModel(entry) && !entry.meshFilter) continue;
        shown.push_back(int(i));
    }
    return shown;
}

void PrimitiveManager::showPrims() {
    CancelDrag();
    showHalf(isPrims);
}

void PrimitiveManager::show_prims() { showHalf(true); }

void PrimitiveManager::show_models() { showHalf(false); }

void PrimitiveManager::showHalf(bool primitives) {
    // Must be set first, since shownEntries reads it to choose the half.
    isPrims = primitives;
    // The first visit to the models marks the first one that has a mesh. If there is none, the
    // selection stays -1 and createNow does nothing.
    if (!isPrims && selectedModel == -1) {
        const std::vector<int> models = shownEntries();
        if (!models.empty()) selectedModel = models.front();
    }
    primIndex = isPrims ? selectedPrim : selectedModel;
    if (Ue_button_group* group = rows_.get()) {
        std::vector<Ue_button_group::Item> items;
        for (int i : shownEntries()) items.emplace_back(prims[std::size_t(i)].name, i == primIndex);
        group->title = Translator::getValue(isPrims ? "primitives" : "models");
        group->setItemes(std::move(items));
        group->build_layout();
    }
    setPanelShown(true);
}

void PrimitiveManager::setPanelShown(bool shown) {
    isOn = shown;
    if (Node* panel = panelOf(panel_)) {
        panel->setActive(shown);
        if (shown) Ue_components::refrech_content(panel, false);
    }
}

// Each half remembers its own selection, so switching back restores it. The index is not checked
// here; createNow checks its range.
void PrimitiveManager::setSelected(int index) {
    (isPrims ? selectedPrim : selectedModel) = index;
    primIndex = index;
    if (Ue_button_group* group = rows_.get()) {
        const std::vector<int> shown = shownEntries();
        // Works on a copy and hands it back through setItemes, changing only the marks; the loop
        // stops at the shorter of the two lists.
        std::vector<Ue_button_group::Item> items = group->items;
        for (std::size_t row = 0; row < items.size() && row < shown.size(); ++row)
            items[row].selected = shown[row] == index;
        group->setItemes(std::move(items));
    }
}

void PrimitiveManager::CancelDrag() { isDrag = isDraggingNow = false; }

bool PrimitiveManager::createNow() {
    // No selection is not treated as an error: the panel stays open and no message appears. Later
    // failures find the panel already closed.
    if (primIndex == -1) return false;
    setPanelShown(false);
    if (Mode::dis) Mode::dis->setMode_(0);
    isDrag = false;
    if (primIndex < 0 || primIndex >= int(prims.size())) return refuse("no entry " + std::to_string(primIndex));
    const prim& entry = prims[std::size_t(primIndex)];
    if (!entry.is_mesh) {
        ObjectsManager* manager = ObjectsManager::dis;
        if (!manager) return refuse("there is no object manager");
        // The list position doubles as the creation index here. A null result falls through to
        // refuse, which makes the whole expression false.
        return manager->CreateNewObject(primIndex, nullptr, false, nullptr, ObjectsManager::Object_type::topology,
                                        std::nullopt, true) != nullptr ||
               refuse(entry.name + " could not be built");
    }
    return entry.prim_generator_index < 0 ? newObjectFromMesh(entry) : newObjectFromPrimitiveGenerator(entry);
}

bool PrimitiveManager::newObjectFromMesh(const prim& entry) {
    if (!entry.meshFilter) return refuse(entry.name + " has no mesh");
    if (!objectMaterial || !ObjectsManager::dis) return refuse("no object material or object manager");
    const Mesh& source = *entry.meshFilter;
    // The node is made only after the checks above, so a refusal leaves nothing in the scene. The
    // stored mesh is only read, so the same entry can be made repeatedly.
    const PrimNode made = createPrimNode(entry.name, Vector3::zero, *objectMaterial, std::nullopt);
    made.mesh.setVertices(source.vertices());
    made.mesh.setNormals(source.normals());
    made.mesh.setColors(source.colors());
    made.mesh.setTriangles(source.indices());
    made.mesh.recalculateNormals();
    made.mesh.recalculateBounds();
    return registerNode(made.node, entry.name);
}

bool PrimitiveManager::newObjectFromPrimitiveGenerator(const prim& entry) {
    // Negative indices never arrive here, because createNow sends them to newObjectFromMesh.
    if (entry.prim_generator_index > 1) return refuse(entry.name + " names no generator");
    if (!objectMaterial || !ObjectsManager::dis) return refuse("no object material or object manager");
    Mesh generated;
    // A cone is a cylinder whose top radius is zero: generator 0 gives radii 0 and 3, generator 1
    // gives 3 and 3.
    const float top = entry.prim_generator_index == 0 ? 0.0f : kGeneratedRadius;
    // Generated into a local mesh first, so a failure needs no node clean-up.
    if (!PrimtiveGenerator::CreateCylinder(generated, top, kGeneratedRadius, kGeneratedHeight, kGeneratedSegments,
                                           kGeneratedSegments, false))
        return refuse(entry.name + " could not be generated");
    const PrimNode made = createPrimNode(entry.name, Vector3::zero, *objectMaterial, std::nullopt);
    made.mesh.setVertices(generated.vertices());
    made.mesh.setNormals(generated.normals());
    made.mesh.setTriangles(generated.indices());
    // Welding rebuilds the mesh with fresh normals and may drop triangles, so the bounds are
    // computed after it.
    Prims::AutoWeld(made.mesh, kWeld, kWeld);
    made.mesh.recalculateBounds();
    return registerNode(made.node, entry.name);
}

}  // namespace morvane
