/*
 * Checks the Files functions against real folders on disk: writing and reading, creating and
 * removing, moving, copying and listing. The fixture gives each test its own TempFolder, and
 * namesIn lists a folder so that a test can show that only the expected entries remain. Failures
 * are expected as an empty or false result, with the reason in an optional error string. Links,
 * old time stamps and the second file system are set up with std::filesystem and stat directly.
 */
#include "platform/store/Files.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
  TempFolder folder;

  // Names in a folder, to show that no temporary files are left behind.
  std::vector<std::string> namesIn(const fs::path& path) {
    std::vector<std::string> names;
    // A failed listing becomes an empty vector, so it shows up as a mismatch of names rather than
    // as access to an empty optional. The range-for keeps the returned temporary alive for the
    // whole loop.
    for (const FileEntry& entry : Files::list(path).value_or(std::vector<FileEntry>{})) names.push_back(entry.name);
    return names;
  }
};

TEST_F(FilesTest, WriteAndReadBytesAndText) {
  // Zeros would cut the data short if it were handled as a C string, and 10 and 13 would change
  // under line-end translation.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
  std::string error;
  ASSERT_TRUE(Files::writeBytes(folder / "data.bin", bytes, &error)) << error;
  EXPECT_EQ(Files::readBytes(folder / "data.bin"), bytes);

  ASSERT_TRUE(Files::writeText(folder / "a.txt", "first"));
  ASSERT_TRUE(Files::writeText(folder / "a.txt", "second, longer\nline"));
  EXPECT_EQ(Files::readText(folder / "a.txt"), "second, longer\nline");

  ASSERT_TRUE(Files::writeText(folder / "bom.txt", "\xEF\xBB\xBF{\"a\":1}"));
  // The byte order mark takes three bytes and the JSON text seven. readText drops the mark, while
  // readBytes below gives all ten.
  EXPECT_EQ(Files::readText(folder / "bom.txt"), "{\"a\":1}");
  EXPECT_EQ(Files::readBytes(folder / "bom.txt")->size(), 10u) << "bytes are read as they are";

  ASSERT_TRUE(Files::writeText(folder / "empty.txt", ""));
  // An empty file gives an empty string, which differs from the empty optional that stands for a
  // failed read.
  EXPECT_EQ(Files::readText(folder / "empty.txt"), "");

  // The vectors are compared in order, so this also relies on the listing being sorted by name.
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.txt", "bom.txt", "data.bin", "empty.txt"}));
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
  ASSERT_TRUE(Files::createFolder(folder / "sub"));
  ASSERT_TRUE(Files::writeText(folder / "file", "x"));
  std::string error;
  EXPECT_FALSE(Files::readBytes(folder / "missing", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(Files::readText(folder / "sub", &error));
  // Missing parent folders are not created by a write; the caller has to call createFolder first.
  EXPECT_FALSE(Files::writeText(folder / "no" / "such" / "folder.txt", "x", &error));
  EXPECT_FALSE(Files::writeText(folder / "sub", "x", &error)) << "a folder is not replaced by a file";
  EXPECT_TRUE(Files::isFolder(folder / "sub"));
  // A plain file stands where the path needs a folder, and in the next call where the new folder
  // itself should be.
  EXPECT_FALSE(Files::createFolder(folder / "file" / "below", &error));
  EXPECT_FALSE(Files::createFolder(folder / "file", &error));
  EXPECT_FALSE(Files::move(folder / "missing", folder / "elsewhere", &error));
  EXPECT_FALSE(Files::copy(folder / "missing", folder / "elsewhere", &error));
  EXPECT_FALSE(Files::list(folder / "missing", &error));
  EXPECT_FALSE(Files::list(folder / "file", &error));
  // None of the failed calls left a partial target or a temporary file behind.
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"file", "sub"}));
}

TEST_F(FilesTest, CreateAndDeleteRecursively) {
  const fs::path deep = folder / "a" / "b" / "c";
  ASSERT_TRUE(Files::createFolder(deep));
  ASSERT_TRUE(Files::createFolder(deep)) << "an existing folder is fine";
  ASSERT_TRUE(Files::writeText(deep / "f.txt", "x"));
  ASSERT_TRUE(Files::writeText(folder / "a" / "g.txt", "y"));
  // A link inside the deleted tree is removed, not followed.
  ASSERT_TRUE(Files::createFolder(folder / "kept"));
  ASSERT_TRUE(Files::writeText(folder / "kept" / "k.txt", "k"));
  fs::create_directory_symlink(folder / "kept", folder / "a" / "link");

  EXPECT_TRUE(Files::exists(deep / "f.txt"));
  EXPECT_TRUE(Files::isFile(deep / "f.txt"));
  EXPECT_FALSE(Files::isFolder(deep / "f.txt"));
  ASSERT_TRUE(Files::remove(folder / "a"));
  EXPECT_FALSE(Files::exists(folder / "a"));
  EXPECT_TRUE(Files::exists(folder / "kept" / "k.txt"));
  EXPECT_TRUE(Files::remove(folder / "a")) << "deleting what is not there succeeds";
  ASSERT_TRUE(Files::remove(folder / "kept" / "k.txt"));
  EXPECT_FALSE(Files::exists(folder / "kept" / "k.txt"));
}

TEST_F(FilesTest, MoveReplacesTargetsAndMovesFolders) {
  ASSERT_TRUE(Files::writeText(folder / "Temp.txt", "new"));
  ASSERT_TRUE(Files::writeText(folder / "target.txt", "old"));
  ASSERT_TRUE(Files::move(folder / "Temp.txt", folder / "target.txt"));
  EXPECT_FALSE(Files::exists(folder / "Temp.txt"));
  EXPECT_EQ(Files::readText(folder / "target.txt"), "new");

  ASSERT_TRUE(Files::createFolder(folder / "from" / "inner"));
  ASSERT_TRUE(Files::writeText(folder / "from" / "inner" / "f.txt", "f"));
  ASSERT_TRUE(Files::move(folder / "from", folder / "to"));
  EXPECT_FALSE(Files::exists(folder / "from"));
  EXPECT_EQ(Files::readText(folder / "to" / "inner" / "f.txt"), "f");
}

// /dev/shm is a separate file system on most Linux machines, so rename(2) cannot cross to it.
TEST_F(FilesTest, MoveAcrossFileSystemsCopiesThenDeletes) {
  struct stat here {}, there {};
  // Equal device numbers mean one file system, where a move can be a plain rename and the copying
  // way would go untested. The test is then skipped instead of passing without having checked
  // anything.
  if (::stat(folder.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev ||
      ::access("/dev/shm", W_OK) != 0) {
    GTEST_SKIP() << "no second writable file system";
  }
  // The sources lie here and the targets in the fixture's folder, so both moves cross the border,
  // once with a file and once with a tree.
  TempFolder other("/dev/shm");
  ASSERT_TRUE(Files::writeText(other / "file.txt", "across"));
  ASSERT_TRUE(Files::createFolder(other / "tree" / "inner"));
  ASSERT_TRUE(Files::writeText(other / "tree" / "inner" / "t.txt", "t"));
  std::string error;
  ASSERT_TRUE(Files::move(other / "file.txt", folder / "file.txt", &error)) << error;
  ASSERT_TRUE(Files::move(other / "tree", folder / "tree", &error)) << error;
  EXPECT_EQ(Files::readText(folder / "file.txt"), "across");
  EXPECT_EQ(Files::readText(folder / "tree" / "inner" / "t.txt"), "t");
  EXPECT_FALSE(Files::exists(other / "file.txt"));
  EXPECT_FALSE(Files::exists(other / "tree"));
}

TEST_F(FilesTest, CopyFilesAndFolders) {
  ASSERT_TRUE(Files::createFolder(folder / "src" / "inner"));
  ASSERT_TRUE(Files::writeText(folder / "src" / "a.txt", "a"));
  ASSERT_TRUE(Files::writeText(folder / "src" / "inner" / "b.txt", "b"));
  // The link is relative, so its copy in dst resolves to dst/a.txt and not back into src.
  fs::create_symlink("a.txt", folder / "src" / "link");

  ASSERT_TRUE(Files::copy(folder / "src" / "a.txt", folder / "copy.txt"));
  EXPECT_EQ(Files::readText(folder / "copy.txt"), "a");
  ASSERT_TRUE(Files::writeText(folder / "src" / "a.txt", "changed"));
  ASSERT_TRUE(Files::copy(folder / "src" / "a.txt", folder / "copy.txt")) << "copies over an existing file";
  EXPECT_EQ(Files::readText(folder / "copy.txt"), "changed");

  std::string error;
  ASSERT_TRUE(Files::copy(folder / "src", folder / "dst", &error)) << error;
  EXPECT_EQ(Files::readText(folder / "dst" / "inner" / "b.txt"), "b");
  EXPECT_TRUE(fs::is_symlink(folder / "dst" / "link"));
  // Reads through the copied link. The text is the changed one because a.txt was rewritten before
  // the folder was copied.
  EXPECT_EQ(Files::readText(folder / "dst" / "link"), "changed");
  EXPECT_TRUE(Files::exists(folder / "src" / "inner" / "b.txt"));

  // A copy into its own subtree could keep meeting the folder it is creating, so it has to be
  // refused, and with no target left behind.
  EXPECT_FALSE(Files::copy(folder / "src", folder / "src" / "inner" / "again", &error)) << "a folder into itself";
  EXPECT_FALSE(Files::exists(folder / "src" / "inner" / "again"));
}

TEST_F(FilesTest, ListGivesKindsSizesAndTimes) {
  using namespace std::chrono;
  // Two seconds of slack on each side absorb file systems that store coarse time stamps.
  const auto before = system_clock::now() - seconds(2);
  ASSERT_TRUE(Files::createFolder(folder / "sub"));
  ASSERT_TRUE(Files::writeText(folder / "b.txt", "12345"));
  ASSERT_TRUE(Files::writeText(folder / "a.txt", ""));
  const auto after = system_clock::now() + seconds(2);
  // An old last-write time, as a file copied from elsewhere would have.
  const auto lastWeek = fs::file_time_type::clock::now() - hours(24 * 7);
  // This moves only the last-write time; the birth time, where there is one, stays at the moment
  // the file was created.
  fs::last_write_time(folder / "a.txt", lastWeek);

  std::string error;
  const auto entries = Files::list(folder.path(), &error);
  ASSERT_TRUE(entries) << error;
  ASSERT_EQ(entries->size(), 3u);
  // Entries come sorted by name, although they were created in the order sub, b.txt, a.txt.
  const FileEntry& a = (*entries)[0];
  const FileEntry& b = (*entries)[1];
  const FileEntry& sub = (*entries)[2];
  EXPECT_EQ(a.name, "a.txt");
  EXPECT_EQ(a.path, folder / "a.txt");
  EXPECT_EQ(b.name, "b.txt");
  EXPECT_EQ(sub.name, "sub");
  EXPECT_FALSE(a.isFolder);
  EXPECT_TRUE(sub.isFolder);
  EXPECT_EQ(b.size, 5u);

  // File times run on a clock of their own, so the value is converted to system time before it is
  // compared. The tolerance of one second allows for rounding on disk.
  const auto lastWeekSystem = fs::file_time_type::clock::to_sys(lastWeek);
  EXPECT_LT(abs(duration_cast<milliseconds>(a.lastWriteTime - lastWeekSystem).count()), 1000);
  for (const FileEntry& entry : *entries) {
    SCOPED_TRACE(entry.name);
    // Without a recorded birth time, creationTime falls back to the last write. For a.txt that is
    // a week ago, so the range check can hold only for real birth times.
    if (entry.hasBirthTime) {
      EXPECT_GT(entry.creationTime, before);
      EXPECT_LT(entry.creationTime, after);
    } else {
      EXPECT_EQ(entry.creationTime, entry.lastWriteTime);
    }
  }
  EXPECT_GT(b.lastWriteTime, before);
  EXPECT_LT(b.lastWriteTime, after);
  if (a.hasBirthTime) {
    EXPECT_GT(a.creationTime, a.lastWriteTime) << "created now, last written a week ago";
  }
}

}  // namespace
}  // namespace morvane
