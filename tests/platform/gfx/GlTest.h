#pragma once
// The base of every pixel fixture: one headless EGL context for each test suite, made current
// before each test, around the fixture `Base` the pixels are added to. Without EGL the tests are
// skipped, or fail where GL itself is under test. Pictures are kept under the build tree.

#include "platform/gfx/EglContext.h"
#include "platform/gfx/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace morvane::test {

enum class WithoutGl { Skip, Fail };

template <class Base = testing::Test, WithoutGl without = WithoutGl::Skip>
class GlTest : public Base {
protected:
    static void SetUpTestSuite() {
        try {
            context_ = std::make_unique<EglContext>(EglContext::Api::Desktop, 64, 64);
        } catch (const std::exception& e) {
            missingReason_ = e.what();
        }
    }
    static void TearDownTestSuite() { context_.reset(); }

    // Fixtures built on this one return from their own SetUp and TearDown when !hasGl().
    void SetUp() override {
        if (!context_) {
            if constexpr (without == WithoutGl::Skip)
                GTEST_SKIP() << "no EGL context: " << missingReason_;
            else
                FAIL() << "no EGL context: " << missingReason_;
        }
        context_->makeCurrent();
        Base::SetUp();
    }
    void TearDown() override {
        if (context_) Base::TearDown();
    }

    static bool hasGl() { return context_ != nullptr; }

    // Writes the image as <build>/screenshots/<name>.png for looking at; returns its path.
    static std::string save(const Image& image, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(MORVANE_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / (name + ".png");
        const std::vector<std::uint8_t> png = image.encodePng();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return path.string();
    }

    static inline std::unique_ptr<EglContext> context_;
    static inline std::string missingReason_;
};

}  // namespace morvane::test
