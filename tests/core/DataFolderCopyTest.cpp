/*
 * Checks the folder copy on real files in a temporary directory. The fixture fills a source tree,
 * and the tests take a census of the folders before and after a run and compare the two, so a
 * lost, altered or stray file shows up as a difference. Successful runs must leave the source as
 * it was, and refused runs must report an error and leave the disk untouched. The overlap rule
 * behind some refusals is also tested on plain path strings.
 */
#include "NativeTestSupport.h"

#include "core/DataFolderCopy.h"

#include "../platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::Census;

class DataFolderCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeTree(source, {{"Projects/head.morvane_pro", "head"},
                                 {"Projects/head.thumb", "thumb"},
                                 {"Alphas/deep/brush.png", "alpha"},
                                 {"ColorPallattes.file", "palettes"}});
        ASSERT_TRUE(Files::createFolder(source / "Exports/OBJs"));  // empty folders come along too
    }

    TempFolder temp;
    // The initialisers of both paths use temp, so temp has to stay declared before them.
    fs::path source = temp / "private/Morvane";
    fs::path target = temp / "Documents/Morvane";
};

TEST_F(DataFolderCopyTest, CopyIntoAMissingTargetLosesNothing) {
    const Census before = Census::of(source);
    const DataFolderCopy::Result result = DataFolderCopy::run(source, target);
    ASSERT_TRUE(result.ok) << result.error;
    // The count covers files, not folders: the empty Exports/OBJs adds nothing to the 4.
    EXPECT_EQ(result.files, 4);
    EXPECT_EQ(Census::of(source), before);
    EXPECT_EQ(Census::of(target), before);
}

TEST_F(DataFolderCopyTest, CopyIntoAnExistingTargetKeepsItsOwnFilesAndReplacesSameNames) {
    test::writeTree(target, {{"Projects/head.morvane_pro", "older head"},
                             {"Projects/only-here.morvane_pro", "mine"},
                             {"Renders/Render_1.png", "render"}});
    const Census sourceBefore = Census::of(source);
    const Census targetBefore = Census::of(target);
    const DataFolderCopy::Result result = DataFolderCopy::run(source, target);
    ASSERT_TRUE(result.ok) << result.error;
    const Census after = Census::of(target);
    EXPECT_EQ(Census::of(source), sourceBefore);
    EXPECT_TRUE(after.keeps(sourceBefore));
    // The one name passed as an exception is the file that both trees have; the target's other two
    // files must survive unchanged.
    EXPECT_TRUE(after.keeps(targetBefore, {"Projects/head.morvane_pro"}));
    EXPECT_EQ(after.files.at("Projects/head.morvane_pro"), "head");
    // Four source files plus three target files, less the shared head.morvane_pro, make 6.
    EXPECT_EQ(after.files.size(), 6u);  // no temporary files left beside the copies
}

TEST_F(DataFolderCopyTest, RefusalsChangeNothing) {
    // Puts a plain file at target/Alphas, where the source has the folder Alphas/deep.
    test::writeTree(temp / "Documents", {{"Morvane/Alphas", "a file where the source has a folder"}});
    ASSERT_TRUE(Files::writeText(temp / "plain-file", "x"));
    fs::create_directory_symlink(source, temp / "link-to-source");
    struct Case {
        const char* name;
        fs::path from;
        fs::path to;
    };
    const Case cases[] = {
        {"same folder", source, source},
        {"same folder, trailing separator", source, source / ""},
        {"same folder through ..", source, source / "Projects/.."},
        {"same folder through a link", source, temp / "link-to-source"},
        {"target inside the source", source, source / "Projects/Morvane"},
        {"source inside the target", source, temp / "private"},
        {"target is a file", source, temp / "plain-file"},
        {"a file in the way of a folder", source, target},
        {"source missing", temp / "nowhere", temp / "elsewhere"},
    };
    for (const Case& c : cases) {
        // The census spans the whole temporary directory, so a stray write beside the source or
        // target is caught too.
        const Census everything = Census::of(temp.path());
        const DataFolderCopy::Result result = DataFolderCopy::run(c.from, c.to);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
        EXPECT_EQ(Census::of(temp.path()), everything) << c.name;
    }
}

TEST_F(DataFolderCopyTest, SpecialFilesInTheSourceRefuseTheCopyBeforeAnythingIsWritten) {
    // A named pipe has no content to copy, and opening one to read can block until a writer
    // appears.
    ASSERT_EQ(::mkfifo((source / "Projects/pipe").c_str(), 0600), 0);
    const DataFolderCopy::Result result = DataFolderCopy::run(source, target);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("pipe"), std::string::npos) << result.error;
    // Even the target folder is absent, so the pipe must be found before the first folder is
    // created.
    EXPECT_FALSE(Files::exists(target));
}

TEST(DataFolderCopyOverlapTest, TellsNestedAndSameFoldersFromSiblings) {
    EXPECT_TRUE(DataFolderCopy::overlaps("/a/b", "/a/b/"));
    EXPECT_TRUE(DataFolderCopy::overlaps("/a/b", "/a/b/c/d"));
    EXPECT_TRUE(DataFolderCopy::overlaps("/a/b/c", "/a/b"));
    EXPECT_TRUE(DataFolderCopy::overlaps("/a/b/../b", "/a/b"));
    // "/a/b" is a text prefix of "/a/bc" but not its parent, so paths must be compared by whole
    // components.
    EXPECT_FALSE(DataFolderCopy::overlaps("/a/b", "/a/bc"));
    EXPECT_FALSE(DataFolderCopy::overlaps("/a/b", "/a/c"));
}

}  // namespace
}  // namespace morvane
