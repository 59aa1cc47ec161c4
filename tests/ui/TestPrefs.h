#pragma once
// A preferences file of the running test's own, under the temporary folder, that the widgets
// store their values in while it lives; it starts empty and is removed afterwards.

#include "platform/store/PrefStore.h"
#include "ui/UIComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace morvane::test {

class TestPrefs {
public:
    explicit TestPrefs(const std::string& prefix)
        : file_(std::filesystem::temp_directory_path() /
                (prefix + "_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
        std::filesystem::remove(file_);
        store_ = std::make_unique<PrefStore>(file_);
        UIComponent::setStore(store_.get());
    }
    ~TestPrefs() {
        UIComponent::setStore(nullptr);
        store_.reset();
        std::filesystem::remove(file_);
    }
    TestPrefs(const TestPrefs&) = delete;
    TestPrefs& operator=(const TestPrefs&) = delete;

    PrefStore* operator->() const { return store_.get(); }
    PrefStore& store() const { return *store_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<PrefStore> store_;
};

}  // namespace morvane::test
