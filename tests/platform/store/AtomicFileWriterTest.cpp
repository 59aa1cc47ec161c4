/*
 * Checks that a file is replaced in one step: new content goes to a temporary file beside the
 * target, and only commit puts it in the target's place. The first test drives the writer
 * directly, while the other two go through Files::writeText and look at the permissions and the
 * link of the file that was replaced.
 */
#include "platform/store/AtomicFileWriter.h"
#include "platform/store/Files.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The span points into the text's own storage, so the text must outlive it, as string literals do.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(AtomicFileWriter, TargetIsUntouchedUntilCommitAndNoTemporaryFileStays) {
  TempFolder folder;
  const fs::path target = folder / "project.morvane_pro";
  ASSERT_TRUE(Files::writeText(target, "old"));
  {
    auto writer = AtomicFileWriter::open(target);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->write(bytesOf("new content")));
    EXPECT_TRUE(fs::exists(writer->temporaryPath()));
    EXPECT_EQ(writer->temporaryPath().parent_path(), folder.path()) << "same folder, so the rename stays atomic";
    EXPECT_TRUE(AtomicFileWriter::isTemporaryName(writer->temporaryPath().filename().string()))
        << "what a killed writer leaves is known by its name";
    EXPECT_FALSE(AtomicFileWriter::isTemporaryName(target.filename().string()));
    EXPECT_EQ(Files::readText(target), "old");
  }  // dropped without commit
  EXPECT_EQ(Files::readText(target), "old");
  // The one entry is the target itself, so dropping the writer has also removed its temporary
  // file.
  EXPECT_EQ(Files::list(folder.path())->size(), 1u);

  auto writer = AtomicFileWriter::open(target);
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->write(bytesOf("new ")));
  ASSERT_TRUE(writer->write(bytesOf("content")));
  ASSERT_TRUE(writer->commit());
  EXPECT_FALSE(writer->commit()) << "a writer commits once";
  EXPECT_EQ(Files::readText(target), "new content");
  EXPECT_EQ(Files::list(folder.path())->size(), 1u);
}

TEST(AtomicFileWriter, ReplacedFileKeepsItsPermissions) {
  TempFolder folder;
  const fs::path target = folder / "private.txt";
  ASSERT_TRUE(Files::writeText(target, "a"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  fs::permissions(target, fs::perms(0600));
  ASSERT_TRUE(Files::writeText(target, "b"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
}

TEST(AtomicFileWriter, LinkAtTheTargetIsReplacedNotWrittenThrough) {
  TempFolder folder;
  ASSERT_TRUE(Files::writeText(folder / "elsewhere.txt", "untouched"));
  fs::create_symlink(folder / "elsewhere.txt", folder / "link.txt");
  // Opening the link for writing would follow it and change elsewhere.txt; a rename acts on the
  // name link.txt itself.
  ASSERT_TRUE(Files::writeText(folder / "link.txt", "written"));
  EXPECT_FALSE(fs::is_symlink(folder / "link.txt"));
  EXPECT_EQ(Files::readText(folder / "link.txt"), "written");
  EXPECT_EQ(Files::readText(folder / "elsewhere.txt"), "untouched");
}

}  // namespace
}  // namespace morvane
