/*
 * Writes small zip archives with libzip, extracts them into a temporary folder and looks at what
 * reached the disk. The fixture keeps the archive, the target and the surrounding folders under
 * one root, so an entry that climbs out of the target by one or two levels still shows up in
 * everythingWritten(). Refused archives must leave the disk as it was, which means that the whole
 * archive has to be checked before the first write.
 */
#include "platform/store/Files.h"
#include "platform/store/ZipExtract.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

struct ZipEntry {
  std::string name;
  std::string content;  // ignored for folders (names ending in '/')
  mode_t unixType = 0;  // S_IFLNK and the like; 0 for a plain entry
};

// Builds an archive with libzip, which stores names as given, hostile ones included.
void writeZip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // The ASSERT macros return from the enclosing function, which therefore has to return void.
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_int64_t index = -1;
    if (entry.name.ends_with('/')) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The final 0 leaves the bytes owned by entry.content. libzip reads them in zip_close, so
      // entries must stay alive and unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
      ASSERT_NE(source, nullptr);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      // The archive takes over the source only when adding succeeds; after a failure it still
      // belongs to the caller.
      if (index < 0) zip_source_free(source);
    }
    ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
    if (entry.unixType != 0) {
      // For Unix entries the file mode sits in the upper 16 bits of the external attributes, hence
      // the shift.
      ASSERT_EQ(zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(entry.unixType | 0777) << 16),
                0);
    }
    // Makes sure the raw name went in unaltered; a name tidied up on the way would turn a hostile
    // case into a harmless one.
    ASSERT_STREQ(zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW), entry.name.c_str());
  }
  ASSERT_EQ(zip_close(archive), 0);
}

class ZipExtractTest : public ::testing::Test {
protected:
  // Declared first because zip and target are initialised from it, and members are initialised in
  // declaration order.
  TempFolder root;
  fs::path zip = root / "archive.zip";
  // The target sits two levels down so that "../x" and "../../x" both land inside `root`.
  fs::path target = root / "outer" / "target";

  // Creates only the parent. The target itself stays absent, so tests can tell whether extraction
  // got as far as creating it.
  void SetUp() override { ASSERT_TRUE(Files::createFolder(root / "outer")); }

  // Every path under `root` except the archive itself.
  std::vector<std::string> everythingWritten() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
      if (entry.path() != zip) paths.push_back(fs::relative(entry.path(), root.path()).string());
    }
    // Directory iteration has no defined order, so sorting makes the result comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
  }
};

TEST_F(ZipExtractTest, ExtractsFoldersAndFiles) {
  // Besides plain entries this covers a leading "./", files whose parent folders have no entry of
  // their own, and a backslash used as separator, which must become a folder level.
  writeZip(zip, {{"VDMs/", ""},
                 {"VDMs/set1/icon.thumb", "png bytes"},
                 {"VDMs/set1/brush.morvane_vdm", std::string(300000, 'd')},
                 {"./readme.txt", "hello"},
                 {"nested/without/folder/entries.txt", "deep"},
                 {"windows\\style.txt", "backslash"}});
  std::string error;
  ASSERT_TRUE(extractZip(zip, target, &error)) << error;
  EXPECT_EQ(Files::readText(target / "VDMs/set1/icon.thumb"), "png bytes");
  EXPECT_EQ(Files::readText(target / "VDMs/set1/brush.morvane_vdm"), std::string(300000, 'd'));
  EXPECT_EQ(Files::readText(target / "readme.txt"), "hello");
  EXPECT_EQ(Files::readText(target / "nested/without/folder/entries.txt"), "deep");
  EXPECT_EQ(Files::readText(target / "windows/style.txt"), "backslash");

  // Extracting again replaces the files.
  writeZip(zip, {{"readme.txt", "second"}});
  ASSERT_TRUE(extractZip(zip, target, &error)) << error;
  EXPECT_EQ(Files::readText(target / "readme.txt"), "second");
}

TEST_F(ZipExtractTest, HostileArchivesAreRefusedAndWriteNothing) {
  // The absolute path and the link both point at root / "x", so following either would leave a
  // trace inside the temporary folder. For the link entry, the content is the path it points to.
  const std::vector<std::pair<const char*, ZipEntry>> cases = {
      {"parent", {"../x", "escaped"}},
      {"grandparent", {"../../x", "escaped"}},
      {"inner parent", {"fine/../../x", "escaped"}},
      {"backslash parent", {"fine\\..\\..\\x", "escaped"}},
      {"parent folder", {"../xdir/", ""}},
      {"absolute", {(root / "x").string(), "escaped"}},
      {"absolute backslash", {"\\x", "escaped"}},
      {"drive letter", {"C:/x", "escaped"}},
      {"symlink", {"link", (root / "x").string(), S_IFLNK}},
      {"fifo", {"pipe", "", S_IFIFO}},
  };
  for (const auto& [label, hostile] : cases) {
    SCOPED_TRACE(label);
    // The hostile entry comes last, so a check made while writing would already have written the rest.
    writeZip(zip, {{"good.txt", "good"}, {"folder/", ""}, {"folder/inner.txt", "inner"}, hostile});
    std::string error;
    EXPECT_FALSE(extractZip(zip, target, &error));
    EXPECT_FALSE(error.empty());
    // Only the folder from SetUp may exist: neither the good entries nor the target folder itself
    // may have been created.
    EXPECT_EQ(everythingWritten(), std::vector<std::string>{"outer"}) << error;
    EXPECT_FALSE(fs::exists(root / "x"));
    // The "\x" entry would become "/x" once backslashes count as separators, which lies outside
    // root and so is not seen by everythingWritten().
    EXPECT_FALSE(fs::exists("/x"));
  }
}

TEST_F(ZipExtractTest, LinkAlreadyInsideTheTargetIsNotFollowed) {
  ASSERT_TRUE(Files::createFolder(target));
  ASSERT_TRUE(Files::createFolder(root / "elsewhere"));
  // The entry name is harmless in itself; only a look at what already exists on disk can reveal
  // that "set" leads elsewhere.
  fs::create_directory_symlink(root / "elsewhere", target / "set");
  writeZip(zip, {{"set/file.txt", "through the link"}});
  std::string error;
  EXPECT_FALSE(extractZip(zip, target, &error));
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

TEST_F(ZipExtractTest, NameUsedAsFileAndFolderIsRefused) {
  // "a" would have to be a file and a folder at once. The target must not exist afterwards, so the
  // clash has to be found before anything is written.
  writeZip(zip, {{"a", "file"}, {"a/b.txt", "below a file"}});
  std::string error;
  EXPECT_FALSE(extractZip(zip, target, &error));
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(ZipExtractTest, NotAnArchiveIsReported) {
  // Starts with the signature of a zip entry header, so looking at the first four bytes alone
  // would not be enough to reject it.
  ASSERT_TRUE(Files::writeText(zip, "PK\x03\x04 but not really a zip file"));
  std::string error;
  EXPECT_FALSE(extractZip(zip, target, &error));
  EXPECT_NE(error.find("archive"), std::string::npos) << error;
  EXPECT_FALSE(extractZip(root / "missing.zip", target, &error));
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace morvane
