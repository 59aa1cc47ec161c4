#pragma once
// Fakes for the device tests: scripted prompts, a recorder of plug-in answers, and a stand-in
// "xdg-open" first in PATH that writes the arguments it got to a file.

#include "platform/device/DesktopPrompts.h"
#include "platform/device/PluginMessages.h"
#include "platform/device/SystemOpener.h"
#include "platform/store/Files.h"

#include "../store/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace morvane::test {

/// Answers every prompt from its script; nullopt dismisses a text entry.
class ScriptedPrompts final : public DesktopPrompts {
public:
    std::optional<std::string> text;
    std::optional<std::vector<std::string>> three;
    std::string path = "null";

    std::vector<NativePlugin::Dialogue1> textAsked;
    std::vector<NativePlugin::Dialogue3> threeAsked;
    std::vector<PathRequest> pathAsked;

    void askText(const NativePlugin::Dialogue1& dialogue, TextAnswer answer) override {
        textAsked.push_back(dialogue);
        if (text) answer(*text);
    }
    void askThree(const NativePlugin::Dialogue3& dialogue, ThreeAnswer answer) override {
        threeAsked.push_back(dialogue);
        if (three) answer((*three)[0], (*three)[1], (*three)[2]);
    }
    void askPath(const PathRequest& request, PathAnswer answer) override {
        pathAsked.push_back(request);
        answer(path);
    }
};

struct Heard {
    std::string method;
    std::string payload;
    bool operator==(const Heard&) const = default;
    friend void PrintTo(const Heard& h, std::ostream* out) { *out << h.method << "(\"" << h.payload << "\")"; }
};

/// Listens to the given methods of one receiver while it lives.
class MessageRecorder {
public:
    MessageRecorder(std::string_view receiver, std::initializer_list<std::string_view> methods) {
        for (std::string_view method : methods)
            ids_.push_back(PluginMessages::listen(receiver, method, [this, m = std::string(method)](const std::string& p) {
                heard.push_back({m, p});
            }));
    }
    ~MessageRecorder() {
        for (ListenerId id : ids_) PluginMessages::remove(id);
    }
    /// Delivers the queue and returns what arrived.
    std::vector<Heard> deliver() {
        heard.clear();
        PluginMessages::deliverPending();
        return heard;
    }
    std::vector<Heard> heard;

private:
    std::vector<ListenerId> ids_;
};

/// Puts a fake "xdg-open" first in PATH for its lifetime; it records one argument per line.
class FakeOpener {
public:
    FakeOpener() {
        const std::filesystem::path script = bin_ / "xdg-open";
        EXPECT_TRUE(Files::writeText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n"));
        ::chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (bin_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }

    /// The arguments of the last start, after every child has ended.
    std::vector<std::string> arguments() const {
        SystemOpener::waitForChildren();
        const auto text = Files::readText(bin_ / "args");
        std::vector<std::string> lines;
        if (!text) return lines;
        std::string line;
        for (char c : *text) {
            if (c == '\n') lines.push_back(std::exchange(line, {}));
            else line += c;
        }
        if (lines.empty()) return lines;
        lines.erase(lines.begin());  // the count, checked through the size
        return lines;
    }
    std::string count() const {
        SystemOpener::waitForChildren();
        const auto text = Files::readText(bin_ / "args");
        return text ? text->substr(0, text->find('\n')) : "";
    }

private:
    TempFolder bin_;
    std::string oldPath_;
};

/// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// Clears the channel and the prompts around each test.
class DeviceTest : public ::testing::Test {
protected:
    // Before the fixture's members start listening.
    DeviceTest() { PluginMessages::clear(); }
    void TearDown() override {
        DesktopPrompts::set(nullptr);
        PluginMessages::clear();
    }
};

}  // namespace morvane::test
