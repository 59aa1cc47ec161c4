/*
 * Builds the main screen's scene model as a set of nodes with one component each, and fills the
 * service tables through which the generators and mesh operations reach it. The picker comes
 * first, then the object manager, the object creator and the thumbnail maker, and last the object
 * list, which needs both the manager and the thumbnails. One clay material is shared by the
 * manager, the creator and the picker. The destructor takes the functions out of the service
 * tables again.
 */
#include "app/SceneSetup.h"

#include "app/UiSetup.h"
#include "core/MeshOpsServices.h"
#include "core/Mirror.h"
#include "core/Objects.h"
#include "core/ObjectsCreator.h"
#include "core/ObjectsManager.h"
#include "generators/InsertPrimitive_tool.h"
#include "generators/PickerEntries.h"
#include "generators/PrimitiveManager.h"
#include "generators/ShapeBuilders.h"
#include "meshops/DMesh3Functions.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/MatcapImage.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"
#include "ui/ObjectList.h"
#include "ui/ObjectListPanel.h"
#include "viewport/ThumbnailMaker.h"
#include "viewport/wireframe/WireframeController.h"

#include <memory>

namespace morvane {
namespace {

/// The primitive picker owns the list object creation builds from; the shape builders go behind
/// the same seam.
PrimitiveManager& openPicker(UiSetup& ui) {
    PrimitiveManager& picker = Node::create("PrimitiveManager").addComponent<PrimitiveManager>();
    // The entries are in place before the panel opens, and the service below hands out this same
    // list.
    picker.prims = pickerEntries();
    GeneratorsServices& generators = GeneratorsServices::instance();
    // Returns a view into the picker's own list, not a copy: it holds only while the picker lives
    // and its list is not resized. Without a picker the view is empty.
    generators.prims = [] {
        return PrimitiveManager::instance ? std::span<const GeneratorsServices::prim>(PrimitiveManager::instance->prims)
                                          : std::span<const GeneratorsServices::prim>();
    };
    generators.primitiveIsDrag = [] { return PrimitiveManager::isDrag; };
    generators.showPrims = [] {
        if (PrimitiveManager::instance) PrimitiveManager::instance->showPrims();
    };
    registerShapeBuilders(generators);
    PrimitiveManager::registerMethods(ui.methods());
    PanelLoader loader = ui.panelLoader();
    picker.openPanel(loader);
    InsertPrimitive_tool::registerMethods(ui.methods());
    Node::create("InsertPrimitive_tool").addComponent<InsertPrimitive_tool>().openPanel(loader);
    return picker;
}

// Each call makes a new material, so users of the same shader can set their properties
// independently.
std::shared_ptr<Material> material(ShaderLibrary& shaders, const char* shader, const char* name) {
    return std::make_shared<Material>(shaders.find(shader), name);
}

/// A template whose root draws (its mesh is given per object).
std::shared_ptr<NodeTemplate> drawnTemplate(const char* name) {
    auto made = std::make_shared<NodeTemplate>(name);
    made->root().addComponent<MeshRenderer>();
    return made;
}

// The root draws the object's mesh and a child node carries the directional light. The child is
// turned 50 degrees about x and -30 about y relative to the root, so the light turns with its
// object.
std::shared_ptr<NodeTemplate> lightTemplate() {
    std::shared_ptr<NodeTemplate> made = drawnTemplate("Light");
    Node& light = Node::create("light", &made->root());
    light.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    light.addComponent<Light>(LightType::Directional);
    return made;
}

/// The row thumbnails of the object list, through the thumbnail service (which may not have had
/// its first frame yet when the first rows are built).
ObjectList::RowThumbnails rowThumbnails(const Handle<ThumbnailMaker>& service) {
    // The service is looked up on each request, not when the function is made. Without a maker the
    // request ends here and ready is not called.
    return [service](Node& node, int id, ObjectList::ThumbnailReady ready) {
        ThumbnailMaker* maker = service.get();
        if (!maker) return;
        ThumbnailMaker::Object entry;
        entry.id = id;
        entry.node = &node;
        maker->renderObjects(
            {entry}, false,
            [ready = std::move(ready)](std::shared_ptr<Texture> texture,
                                       const std::vector<ThumbnailMaker::Object>& objects) {
                // The request holds exactly one entry, so the front of the returned list is that
                // row's, and its id tells the list which row the picture belongs to.
                ready(std::move(texture), objects.front().id);
            },
            ThumbnailMaker::kSmallResolution, 0.5f, Vector3::zero, true, false);
    };
}

/// The object list panel (the interface layer registers the widget kit it is made of).
void openObjectListPanel(UiSetup& ui, ObjectsManager& manager, const Handle<ThumbnailMaker>& thumbnails) {
    registerObjectListMethods(ui.methods());
    PanelLoader loader = ui.panelLoader();
    // The thumbnail hook can be set only once the list exists; when the panel could not be opened
    // there is nothing to set.
    if (ObjectList* list = openObjectList(loader, manager)) list->requestThumbnail = rowThumbnails(thumbnails);
}

}  // namespace

SceneSetup::SceneSetup(ShaderLibrary& shaders, UiSetup& ui) {
    PrimitiveManager& picker = openPicker(ui);
    MeshOpsServices::instance().DMeshToSceneMesh = &DMesh3Functions::DMeshToSceneMesh;

    std::shared_ptr<Material> clay = material(shaders, "matcap", "sculpt");
    // Set before the thumbnail maker copies this material further down; a copy made earlier would
    // lack the matcap.
    clay->setTexture("_MatCap", Texture::fromImage(makeClayMatcap()));

    ObjectsManager& manager = Node::create("ObjectsManager").addComponent<ObjectsManager>();
    manager.shader_matcap = shaders.find("matcap");
    manager.shader_standard = shaders.find("lit");
    // Until the id-colour matcap exists, that kind draws as a matcap.
    manager.shader_matcap_id_color = manager.shader_matcap;
    // The manager here and the creator and picker below receive the same pointer, so a change to
    // this material shows in all three.
    manager.sculptMat = clay;
    manager.material_wireframe = material(shaders, "wireframe", "wireframe");
    // The manager gets the new controller back as a plain Component, so it can hold it without
    // knowing its type.
    manager.hooks.wireframeAddController = [](Node& wireframe, ObjectsManager::Objects&) -> Component* {
        return &wireframe.addComponent<WireframeController>();
    };
    manager.highlight_material = material(shaders, "unlit_texture", "highlight");
    manager.highligh_color = Color(1.0f, 0.85f, 0.4f, 1.0f);
    manager.ObjectsHolder = &Node::create("Objects");
    manager.axis = &Node::create("axis");
    // Reads the manager from ObjectsManager::dis without a null check, so it may be called only
    // while a manager exists.
    manager.hooks.createDefaultObject = [] {
        ObjectsManager::dis->CreateNewObject(2, nullptr, false, nullptr, ObjectsManager::Object_type::topology,
                                             std::nullopt, true);
    };

    // Live mirrored copies; its axis list and create button are in the mesh menu.
    Node::create("Mirror").addComponent<Mirror>();

    ObjectsCreator& creator = Node::create("ObjectsCreator").addComponent<ObjectsCreator>();
    creator.sculptMat = clay;
    picker.objectMaterial = clay;
    creator.template_light = lightTemplate();
    creator.template_array = drawnTemplate("Array");
    creator.template_shadow_box = drawnTemplate("Shadow box");
    creator.template_tube = drawnTemplate("Tube");
    creator.mat_shadow_box = material(shaders, "vertex_color", "shadow box");

    ThumbnailMaker& thumbnails = Node::create("ThumbnailMaker").addComponent<ThumbnailMaker>();
    // A copy of the clay rather than the shared pointer: what is set on the thumbnails' material
    // does not change the objects in the scene.
    thumbnails.objects_material = std::make_shared<Material>(*clay);

    openObjectListPanel(ui, manager, &thumbnails);
}

// The generators' table was filled here as a whole and is emptied as a whole; in the mesh
// operations' table only the one entry set by the constructor is cleared.
SceneSetup::~SceneSetup() {
    GeneratorsServices::instance() = {};
    MeshOpsServices::instance().DMeshToSceneMesh = nullptr;
}

}  // namespace morvane
