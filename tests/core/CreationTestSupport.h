#pragma once
// Object creation under test: the object manager of ObjectsFixture with the real shape
// builders behind the generators' seam, a primitive list, a sculpt material, the objects'
// holder, the placement marker and an object creator with light, array and shadow-box
// templates, as the scene sets them up.

#include "ObjectsTestSupport.h"

#include "core/GeneratorsServices.h"
#include "core/ObjectsCreator.h"
#include "generators/ShapeBuilders.h"
#include "platform/gfx/Light.h"
#include "platform/scene/NodeTemplate.h"

#include <memory>
#include <vector>

namespace morvane::objects_test {

/// A template whose root draws with a renderer (no mesh yet); `lightChild` adds the child
/// "light" with a directional light.
inline std::shared_ptr<NodeTemplate> rendererTemplate(const std::string& name, bool lightChild = false) {
    auto made = std::make_shared<NodeTemplate>(name);
    made->root().addComponent<MeshRenderer>();
    if (lightChild) Node::create("light", &made->root()).addComponent<Light>();
    return made;
}

class CreationFixture : public ObjectsFixture {
protected:
    /// Entries 0 to 6 are the built-in shapes and the custom mesh; 7 has a stored mesh, 8 none.
    static constexpr int kStoredIndex = 7;
    static constexpr int kMissingMeshIndex = 8;

    void SetUp() override {
        ObjectsFixture::SetUp();
        GeneratorsServices& generators = GeneratorsServices::instance();
        generators = {};
        registerShapeBuilders(generators);
        prims = {{"Sphere", nullptr},   {"Low sphere", nullptr}, {"High sphere", nullptr}, {"Plane", nullptr},
                 {"Cube", nullptr},     {"Torus", nullptr},      {"Custom", nullptr},      {"Stored", gridMesh(3, 3)},
                 {"No mesh", nullptr}};
        generators.prims = [this] { return std::span<const GeneratorsServices::prim>(prims); };

        manager->shader_matcap = testShader("matcap");
        manager->shader_standard = testShader("standard");
        manager->shader_matcap_id_color = testShader("id");
        manager->sculptMat = std::make_shared<Material>(manager->shader_matcap, "sculpt");
        manager->material_wireframe = std::make_shared<Material>(testShader("wireframe"), "wireframe");
        holder = &Node::create("ObjectsHolder");
        manager->ObjectsHolder = holder;
        axis = &Node::create("axis");
        axis->transform().setPosition({1.0f, 2.0f, 3.0f});
        manager->axis = axis;

        creator = &Node::create("ObjectsCreator").addComponent<ObjectsCreator>();
        creator->sculptMat = manager->sculptMat;
        creator->template_light = rendererTemplate("light", true);
        creator->template_array = rendererTemplate("array");
        creator->template_shadow_box = rendererTemplate("shadow box");
        creator->mat_shadow_box = std::make_shared<Material>(testShader("shadow"), "shadow box");
    }
    void TearDown() override {
        GeneratorsServices::instance() = {};
        ObjectsFixture::TearDown();
    }

    int steps() const { return int(manager->globalMeshData.size()); }

    std::vector<GeneratorsServices::prim> prims;
    Node* holder = nullptr;
    Node* axis = nullptr;
    ObjectsCreator* creator = nullptr;
};

}  // namespace morvane::objects_test
