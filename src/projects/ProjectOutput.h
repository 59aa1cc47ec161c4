#pragma once
// Where a project text goes while it is written: a file or a string. The compressed form knows
// its leading byte count only at the end, so an output can overwrite its first characters.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class ProjectOutput {
public:
    virtual ~ProjectOutput() = default;
    virtual bool write(std::string_view text, std::string* error) = 0;
    /// Replaces the first text.size() characters written so far.
    virtual bool overwriteStart(std::string_view text, std::string* error) = 0;
};

class ProjectTextOutput final : public ProjectOutput {
public:
    bool write(std::string_view text, std::string* error) override;
    bool overwriteStart(std::string_view text, std::string* error) override;

    std::string text;
};

/// A new file (an existing one is truncated). Nothing is final before close(), which flushes
/// the data to the disk; a file not closed is removed when the output is destroyed.
class ProjectFileOutput final : public ProjectOutput {
public:
    static std::unique_ptr<ProjectFileOutput> create(const std::filesystem::path& path, std::string* error);
    ~ProjectFileOutput() override;

    bool write(std::string_view text, std::string* error) override;
    bool overwriteStart(std::string_view text, std::string* error) override;
    bool close(std::string* error);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    ProjectFileOutput(std::filesystem::path path, std::FILE* file);
    bool fail(std::string* error, std::string_view action);

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace morvane
