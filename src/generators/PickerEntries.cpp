/*
 * Assembles the picker's entries, turning the two stored models into finished meshes on each call.
 * Position matters: the picker passes a built-in entry's index straight to object creation, so new
 * entries belong at the end.
 */
#include "generators/PickerEntries.h"

#include "generators/Prims.h"
#include "generators/PrimtiveGenerator.h"
#include "platform/base/Quaternion.h"
#include "platform/gfx/Mesh.h"

#include <memory>
#include <numbers>

namespace morvane {
namespace {

using prim = GeneratorsServices::prim;

constexpr float kTurn = float(2.0 * std::numbers::pi);

std::shared_ptr<const Mesh> torusKnot() {
    auto mesh = std::make_shared<Mesh>();
    PrimtiveGenerator::CreateTorusKnot(*mesh, 3.0f, 0.8f, 256, 24);
    return mesh;
}

// A vase turned from its profile, standing on its foot.
std::shared_ptr<const Mesh> vase() {
    const Vector3 profile[] = {{0, 0, -3},     {1.4f, 0, -3},   {2.2f, 0, -2.2f}, {2.4f, 0, -1},
                               {1.8f, 0, 0.6f}, {1.0f, 0, 1.8f}, {1.1f, 0, 2.8f},  {0, 0, 2.8f}};
    auto mesh = std::make_shared<Mesh>();
    PrimtiveGenerator::CreateLathe(*mesh, profile, 48, 0.0f, kTurn);
    // The profile runs along z, so this turn takes z to y: the foot at z = -3 ends at y = -3.
    // Rotation leaves normals as they were, hence the recalculation after it.
    Prims::rotate_mesh(*mesh, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    mesh->recalculateNormals();
    return mesh;
}

prim generated(std::string name, int generator) { return {std::move(name), nullptr, true, generator}; }

// Generator -1 marks a stored mesh; a null mesh keeps the slot but hides it from the picker.
prim stored(std::string name, std::shared_ptr<const Mesh> mesh) { return {std::move(name), std::move(mesh), true, -1}; }

}  // namespace

std::vector<prim> pickerEntries() {
    return {{"Medium sphere"}, {"Low poly sphere"},   {"Sphere"},
            {"Plane"},         {"Cube"},              {"Torus"},
            stored("Extracted", nullptr),            generated("Cone", 0),
            generated("Cylinder", 1),                stored("Torus knot", torusKnot()),
            stored("Vase", vase())};
}

}  // namespace morvane
