// One table that pins the frame conventions the whole code relies on: left-handed, Y up,
// Z forward, Euler degrees applied Z then X then Y, look rotation onto +Z.
#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "SceneFixture.h"

#include <cmath>
#include <functional>

namespace morvane {
namespace {

// Absorbs float rounding from chained rotations and scales; the identity row below uses a much
// tighter bound of its own.
constexpr float kTol = 1e-4f;

::testing::AssertionResult near(Vector3 a, Vector3 b) {
    // Returning an AssertionResult instead of a bool lets the table loop print both vectors when a
    // row fails.
    if (Vector3::ApproxEqual(a, b, kTol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// Plain rotation matrices written out, independent of the quaternion code.
Vector3 rotX(float deg, Vector3 v) {
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    // A positive angle carries +Z towards -Y: at 90 degrees c is 0 and s is 1, so (0,0,1) becomes
    // (0,-1,0), which agrees with the pitch row.
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vector3 rotY(float deg, Vector3 v) {
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    // The signs differ from rotX so that +Z goes towards +X: at 90 degrees (0,0,1) becomes
    // (1,0,0), as the yaw row expects.
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vector3 rotZ(float deg, Vector3 v) {
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    // At 90 degrees (1,0,0) becomes (0,1,0), matching the roll row.
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

// The check is stored as a callable, so it runs in the loop at the end of the test, when the
// fixture has already set up the scene that the node rows need.
struct Row {
    const char* name;
    std::function<::testing::AssertionResult()> check;
};

using Conventions = SceneFixture;

TEST_F(Conventions, Table) {
    // The first two rows show that angles read back wrapped by whole turns: 450 - 360 = 90 and -30
    // + 360 = 330.
    const Row rows[] = {
        {"Euler(0,450,0) reads back (0,90,0)", [] { return near(Quaternion::Euler(0, 450, 0).eulerAngles(), {0, 90, 0}); }},
        {"Euler(-30,0,0) reads back (330,0,0)", [] { return near(Quaternion::Euler(-30, 0, 0).eulerAngles(), {330, 0, 0}); }},
        {"Euler(30,45,60) applies Z, then X, then Y",
         [] {
             // Three different nonzero components, so a swapped axis, sign or order changes the
             // result.
             const Vector3 v{0.3f, -1.2f, 2.0f};
             // The innermost call acts first, so this reads Z, then X, then Y.
             return near(Quaternion::Euler(30, 45, 60) * v, rotY(45, rotX(30, rotZ(60, v))));
         }},
        {"yaw +90 turns forward onto right", [] { return near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right); }},
        {"pitch +90 turns forward onto down", [] { return near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down); }},
        {"roll +90 turns right onto up", [] { return near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up); }},
        {"Cross(right, up) is forward", [] { return near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward); }},
        {"LookRotation(+Z, +Y) is identity",
         [] {
             const Quaternion q = Quaternion::LookRotation(Vector3::forward, Vector3::up);
             return Quaternion::ApproxEqual(q, Quaternion::identity, 1e-7f) ? ::testing::AssertionSuccess()
                                                                              : ::testing::AssertionFailure() << "not identity";
         }},
        {"LookRotation(+X, +Y) turns +Z onto +X", [] { return near(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right); }},
        {"TransformPoint under a rotated, non-uniformly scaled parent",
         [] {
             // These nodes stay in the scene while later rows run and reuse the same names, so
             // rows must work through references and not look nodes up by name.
             Node& parent = Node::create("parent");
             parent.transform().setLocalPosition({1, 2, 3});
             parent.transform().setLocalRotation(Quaternion::Euler(10, 70, -20));
             parent.transform().setLocalScale({2, 0.5f, 3});
             Node& child = Node::create("child", &parent);
             child.transform().setLocalPosition({-1, 4, 0.5f});
             child.transform().setLocalRotation(Quaternion::Euler(0, -35, 15));
             child.transform().setLocalScale({1.5f, 1, 0.25f});
             const Vector3 p{0.7f, -0.2f, 1.9f};
             // Expected value built by hand, one level at a time: scale, rotate, then translate.
             // The scale step turns p into (1.05, -0.2, 0.475).
             const Vector3 inParent = Vector3(-1, 4, 0.5f) + Quaternion::Euler(0, -35, 15) * Vector3::Scale({1.5f, 1, 0.25f}, p);
             // The parent's uneven scale acts after the child's rotation, which can shear; the two
             // levels therefore cannot be folded into one position, rotation and scale.
             const Vector3 world = Vector3(1, 2, 3) + Quaternion::Euler(10, 70, -20) * Vector3::Scale({2, 0.5f, 3}, inParent);
             const Transform& t = child.transform();
             if (auto r = near(t.TransformPoint(p), world); !r) return r;
             if (auto r = near(t.InverseTransformPoint(t.TransformPoint(p)), p); !r) return r;
             if (auto r = near(t.InverseTransformDirection(t.TransformDirection(Vector3::up)), Vector3::up); !r) return r;
             return near(t.position(), t.TransformPoint(Vector3::zero));
         }},
        {"SetParent keeping the world placement",
         [] {
             Node& parent = Node::create("parent");
             parent.transform().setLocalPosition({5, 0, -2});
             parent.transform().setLocalRotation(Quaternion::Euler(0, 90, 30));
             // A uniform scale keeps the child's world scale free of shear under the rotated
             // parent, so it can be compared exactly by axis.
             parent.transform().setLocalScale({2, 2, 2});
             Node& child = Node::create("child");
             child.transform().setLocalPosition({1, 2, 3});
             child.transform().setLocalRotation(Quaternion::Euler(20, 0, 0));
             child.transform().setLocalScale({1, 3, 1});
             child.setParent(&parent, true);
             if (auto r = near(child.transform().position(), {1, 2, 3}); !r) return r;
             if (auto r = near(child.transform().lossyScale(), {1, 3, 1}); !r) return r;
             if (!Quaternion::ApproxEqual(child.transform().rotation(), Quaternion::Euler(20, 0, 0)))
                 return ::testing::AssertionFailure() << "world rotation moved";
             // The local scale must cancel the parent's factor of 2: (1,3,1) / 2 = (0.5,1.5,0.5).
             return near(child.transform().localScale(), {0.5f, 1.5f, 0.5f});
         }},
        {"SetParent keeping the local placement",
         [] {
             Node& parent = Node::create("parent");
             parent.transform().setLocalPosition({5, 0, -2});
             parent.transform().setLocalRotation(Quaternion::Euler(0, 90, 0));
             Node& child = Node::create("child");
             child.transform().setLocalPosition({1, 2, 3});
             child.setParent(&parent, false);
             if (auto r = near(child.transform().localPosition(), {1, 2, 3}); !r) return r;
             // The 90 degree yaw maps (x,y,z) to (z,y,-x), so (1,2,3) becomes (3,2,-1) before the
             // parent's position is added, giving (8,2,-3).
             return near(child.transform().position(), {5 + 3, 2, -2 - 1});
         }},
    };
    // EXPECT rather than ASSERT, so one broken convention does not hide the rows after it.
    for (const Row& row : rows) EXPECT_TRUE(row.check()) << row.name;
}

}  // namespace
}  // namespace morvane
