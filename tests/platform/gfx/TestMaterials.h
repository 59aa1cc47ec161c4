#pragma once
// The shaders of assets/ for pixel fixtures, plain-colour materials made from them, and the
// pure colours the tests look for in the pixels read back.

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/ShaderLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvane::test {

class TestMaterials {
protected:
    std::shared_ptr<Shader> shader(const std::string& name) {
        std::string error;
        std::shared_ptr<Shader> s = shaders.find(name, &error);
        EXPECT_TRUE(s) << error;
        return s;
    }

    std::shared_ptr<Material> unlit(const Color& color) {
        auto material = std::make_shared<Material>(shader("unlit_color"));
        material->setColor("_Color", color);
        return material;
    }

    ShaderLibrary shaders{MORVANE_SOURCE_DIR "/assets"};
};

}  // namespace morvane::test

namespace morvane {

inline const Color32 kRed(255, 0, 0, 255);
inline const Color32 kGreen(0, 255, 0, 255);
inline const Color32 kBlue(0, 0, 255, 255);

}  // namespace morvane
