/*
 * Checks a store of typed preferences kept in one JSON file: access in memory, loading and saving,
 * and what survives a damaged file or a killed process. Values that are set reach the disk only
 * with save, and load replaces what the store held before. The fixture gives each test its own
 * file path, and several stores are opened on that path in turn to see what was really written. In
 * the kill tests a forked child does the saving and the parent then loads the file.
 */
#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace morvane {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
  TempFolder folder;
  // Must be declared after folder, which its initializer uses. The prefs folder is not created
  // here, so save has to make it, and tests that write the file by hand create it first.
  std::filesystem::path file = folder / "prefs" / "prefs.json";
};

TEST_F(PrefStoreTest, ReadsInAnotherTypeOrMissingGiveTheDefault) {
  PrefStore prefs(file);
  prefs.setInt("renderId", 7);
  prefs.setFloat("global_matcap_rotation", 0.25f);
  prefs.setString("global_matcap_tint", "FF8800");

  EXPECT_EQ(prefs.getInt("renderId", 1), 7);
  EXPECT_EQ(prefs.getFloat("global_matcap_rotation"), 0.25f);
  EXPECT_EQ(prefs.getString("global_matcap_tint", "FFFFFF"), "FF8800");

  // A stored int is not converted to another type: a read in the wrong type counts as missing and
  // gives the caller's default.
  EXPECT_EQ(prefs.getFloat("renderId", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("renderId", "none"), "none");
  EXPECT_EQ(prefs.getInt("global_matcap_rotation", 3), 3);
  EXPECT_EQ(prefs.getInt("global_matcap_tint", 4), 4);
  EXPECT_EQ(prefs.getInt("missing", 5), 5);
  EXPECT_EQ(prefs.getString("missing"), "");

  // Setting a key replaces its type together with its value, so the int is gone afterwards.
  prefs.setString("renderId", "now a string");
  EXPECT_EQ(prefs.getInt("renderId", 1), 1);
  EXPECT_EQ(prefs.getString("renderId"), "now a string");
}

TEST_F(PrefStoreTest, HasKeyDeleteKeyAndDeleteAll) {
  PrefStore prefs(file);
  prefs.setInt("a", 1);
  // An empty string is a value like any other, so the key counts as present.
  prefs.setString("b", "");
  EXPECT_TRUE(prefs.hasKey("a"));
  EXPECT_TRUE(prefs.hasKey("b"));
  EXPECT_FALSE(prefs.hasKey("c"));
  prefs.deleteKey("a");
  // Deleting a key that was never set has no effect.
  prefs.deleteKey("c");
  EXPECT_FALSE(prefs.hasKey("a"));
  EXPECT_TRUE(prefs.hasKey("b"));
  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("b"));
}

TEST_F(PrefStoreTest, SaveAndLoadRoundTripKeepsTypesAndExactValues) {
  // This sum has no short decimal form; written with too few digits it would come back as a
  // neighbouring float.
  const float awkward = 0.1f + 0.2f;
  {
    PrefStore prefs(file);
    prefs.setInt("min", std::numeric_limits<int>::min());
    prefs.setInt("max", std::numeric_limits<int>::max());
    prefs.setFloat("awkward", awkward);
    prefs.setFloat("half", 2.5f);
    prefs.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON numbers cannot express infinity or NaN, so these values depend on floats being stored
    // as text.
    prefs.setFloat("infinite", -std::numeric_limits<float>::infinity());
    prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.setString("user", "name\n\ntrue");
    prefs.setString("unicode", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xE4\xBD\xA0\xE5\xA5\xBD");
    prefs.setString("empty", "");
    std::string error;
    ASSERT_TRUE(prefs.save(&error)) << error;
  }
  PrefStore loaded(file);
  std::string error;
  ASSERT_TRUE(loaded.load(&error)) << error;
  EXPECT_EQ(loaded.getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(loaded.getInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(loaded.getFloat("awkward"), awkward);
  EXPECT_EQ(loaded.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(loaded.getFloat("infinite"), -std::numeric_limits<float>::infinity());
  // NaN compares unequal even to itself, so an equality check would fail here.
  EXPECT_TRUE(std::isnan(loaded.getFloat("nan")));
  EXPECT_EQ(loaded.getString("user"), "name\n\ntrue");
  EXPECT_EQ(loaded.getString("unicode"), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xE4\xBD\xA0\xE5\xA5\xBD");
  EXPECT_TRUE(loaded.hasKey("empty"));
  EXPECT_EQ(loaded.getInt("half", -1), -1) << "a float stays a float after reloading";

  // Floats are written as plain decimal text.
  const auto text = Files::readText(file);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"2.5\""), std::string::npos) << *text;
}

TEST_F(PrefStoreTest, MissingFileLoadsEmptyWithoutError) {
  PrefStore prefs(file);
  prefs.setInt("stale", 1);
  std::string error;
  // A missing file is the normal state before the first save, so it is no error, but values set
  // earlier are still dropped.
  EXPECT_TRUE(prefs.load(&error));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(prefs.hasKey("stale"));
}

TEST_F(PrefStoreTest, CorruptFilesLoadEmptyWithAnError) {
  const char* const cases[] = {
      "",
      "\x89PNG garbage \xff\xfe",
      "{\"renderId\": {\"int\": 3}",  // truncated
      "[1, 2, 3]",
  };
  for (const char* content : cases) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(Files::createFolder(file.parent_path()));
    ASSERT_TRUE(Files::writeText(file, content));
    PrefStore prefs(file);
    prefs.setInt("before", 1);
    std::string error;
    EXPECT_FALSE(prefs.load(&error));
    // An empty file counts as corrupt as well, unlike a missing one. After the failure the store
    // is empty and does not keep the values it had before load.
    EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
    EXPECT_FALSE(prefs.hasKey("before"));
    EXPECT_FALSE(prefs.hasKey("ok"));
    EXPECT_FALSE(prefs.hasKey("renderId"));
  }
}

// Captures the log's warnings while it lives.
class Warnings {
public:
  Warnings() {
    // The listener captures this, so the object must stay at one address until the destructor
    // removes the listener.
    id_ = Log::messageReceived().add([this](const LogMessage& m) {
      if (m.level >= LogLevel::Warning) lines.push_back(m.message);
    });
  }
  ~Warnings() { Log::messageReceived().remove(id_); }
  std::vector<std::string> lines;

private:
  ListenerId id_;
};

TEST_F(PrefStoreTest, ADamagedEntryIsDroppedAloneAndTheFileIsBackedUpBeforeTheRewrite) {
  // An entry has the form name: {type: value}, and each of these breaks it in one way: no type,
  // two types, an int one past the largest (2147483647) or with a fraction, a float not given as
  // text or with a decimal comma, a string that is a number, bytes that are not base64, and an
  // unknown type.
  const char* const damaged[] = {
      "{\"renderId\": 3}",
      "{\"renderId\": {\"int\": 3, \"float\": \"1\"}}",
      "{\"renderId\": {\"int\": 2147483648}}",
      "{\"renderId\": {\"int\": 1.5}}",
      "{\"renderId\": {\"float\": 1.5}}",
      "{\"renderId\": {\"float\": \"1,5\"}}",
      "{\"renderId\": {\"string\": 5}}",
      "{\"renderId\": {\"bytes\": \"not base64!\"}}",
      "{\"renderId\": {\"double\": 5}}",
  };
  Log::setEchoLevel(LogLevel::Exception);
  for (const char* entry : damaged) {
    SCOPED_TRACE(entry);
    // The language, the undo limit and the last project around one bad entry.
    std::string content = entry;
    // Position 1 is just after the opening brace, so the good entries come first and the text
    // remains valid JSON with one bad entry at its end.
    content.insert(1, "\"Component_1_language_0\": {\"int\": 4}, \"last_project\": {\"string\": \"/p/a.morvane_pro\"}, "
                      "\"Component_4_undo_limit_0\": {\"string\": \"30\"}, ");
    ASSERT_TRUE(Files::createFolder(file.parent_path()));
    ASSERT_TRUE(Files::writeText(file, content));
    // A backup from the previous round would break the check below that loading writes nothing. In
    // the first round there is none, which remove accepts.
    std::filesystem::remove(folder / "prefs" / "prefs.json.bak");
    // Has to exist before load, since it records only messages sent while it is registered.
    Warnings warnings;
    PrefStore prefs(file);
    std::string error;
    EXPECT_TRUE(prefs.load(&error)) << error;
    EXPECT_FALSE(prefs.hasKey("renderId"));
    EXPECT_EQ(prefs.getInt("Component_1_language_0"), 4);
    EXPECT_EQ(prefs.getString("last_project"), "/p/a.morvane_pro");
    EXPECT_EQ(prefs.getString("Component_4_undo_limit_0"), "30");
    // One warning for the one dropped entry, and it names the key so that the loss can be traced.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("\"renderId\""), std::string::npos) << warnings.lines[0];

    EXPECT_FALSE(Files::exists(prefs.backupFile())) << "loading alone writes nothing";
    prefs.setInt("VERSION", 2);
    ASSERT_TRUE(prefs.save(&error)) << error;
    EXPECT_EQ(prefs.backupFile(), folder / "prefs" / "prefs.json.bak");
    // The backup is compared with the full original text, so it still holds the entry that the
    // rewritten file has lost.
    EXPECT_EQ(Files::readText(prefs.backupFile()), content) << "the file as it was before the rewrite";
    PrefStore reloaded(file);
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.getString("last_project"), "/p/a.morvane_pro");
    EXPECT_EQ(reloaded.getInt("VERSION"), 2);

    // Later saves drop nothing more: the backup stays the damaged file's copy.
    prefs.setInt("VERSION", 3);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(Files::readText(prefs.backupFile()), content);
  }
}

TEST_F(PrefStoreTest, AFileThatLoadsEmptyIsBackedUpBeforeItIsReplaced) {
  ASSERT_TRUE(Files::createFolder(file.parent_path()));
  ASSERT_TRUE(Files::writeText(file, "{\"last_project\": {\"string\": \"/p/a.morvane_pro\"}"));  // truncated
  PrefStore prefs(file);
  EXPECT_FALSE(prefs.load());
  // The store is empty after the failed load, so this save would wipe out the last project for
  // good if the old text were not kept first.
  prefs.setInt("VERSION", 1);
  ASSERT_TRUE(prefs.save());
  EXPECT_EQ(Files::readText(prefs.backupFile()), "{\"last_project\": {\"string\": \"/p/a.morvane_pro\"}");

  // A good file is replaced without a backup.
  std::filesystem::remove(prefs.backupFile());
  // This loads what the save above wrote. Nothing is dropped while loading, so the next save has
  // nothing to preserve.
  PrefStore good(file);
  ASSERT_TRUE(good.load());
  good.setInt("VERSION", 2);
  ASSERT_TRUE(good.save());
  EXPECT_FALSE(Files::exists(good.backupFile()));
}

TEST_F(PrefStoreTest, StringsKeepBytesThatAreNotUtf8) {
  std::string everyByte;
  // Starts at 1 because the null byte has a case of its own below.
  for (int b = 1; b < 256; ++b) everyByte += char(b);
  // Among them are a lead byte without its continuation, an encoded surrogate, a code point above
  // U+10FFFF and a sequence cut off at the end. The last case passes its length of 10, since a
  // plain C string would stop at the null.
  const std::string cases[] = {
      "/home/u/caf\xE9/Morvane/Projects/a.morvane_pro",  // Latin-1 folder name
      "\xC3\x28", "\xED\xA0\x80", "\xF4\x90\x80\x80", "trailing \xE2\x82", everyByte,
      std::string("nul\0inside", 10),
  };
  {
    PrefStore prefs(file);
    for (std::size_t i = 0; i < std::size(cases); ++i) prefs.setString("s" + std::to_string(i), cases[i]);
    prefs.setString("plain", "caf\xC3\xA9");
    ASSERT_TRUE(prefs.save());
  }
  PrefStore loaded(file);
  std::string error;
  ASSERT_TRUE(loaded.load(&error)) << error;
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(loaded.getString("s" + std::to_string(i)), cases[i]) << i;
  EXPECT_EQ(loaded.getString("plain"), "caf\xC3\xA9");
  EXPECT_NE(Files::readText(file)->find("\"caf\xC3\xA9\""), std::string::npos) << "UTF-8 stays readable text";
}

TEST_F(PrefStoreTest, UnreadableFileReportsAnError) {
  ASSERT_TRUE(Files::createFolder(file));  // a folder where the file should be
  PrefStore prefs(file);
  std::string error;
  EXPECT_FALSE(prefs.load(&error));
  EXPECT_FALSE(error.empty());
  // Saving fails too, because a folder is not replaced by a file.
  EXPECT_FALSE(prefs.save(&error));
}

// A child process saves new values and is killed at the worst moment: after the new content is
// flushed to its temporary file, before it replaces the old one.
TEST_F(PrefStoreTest, ProcessKilledDuringSaveLeavesThePreviousFileReadable) {
  {
    PrefStore prefs(file);
    prefs.setInt("renderId", 1);
    prefs.setString("last_project", "old.morvane_pro");
    ASSERT_TRUE(prefs.save());
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must end inside this block; if it returned, it would go on running the rest of the
  // test program as a second copy.
  if (child == 0) {
    PrefStore prefs(file);
    prefs.load();
    prefs.setInt("renderId", 2);
    // One mebibyte against a few bytes before, so a mix of old and new content could not go
    // unnoticed.
    prefs.setString("last_project", std::string(1 << 20, 'x'));
    prefs.setBeforeReplaceHook([] { ::raise(SIGKILL); });
    prefs.save();
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the hook really ran: a save that got past it would end in the plain exit, which is
  // not a signal.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  PrefStore after(file);
  std::string error;
  ASSERT_TRUE(after.load(&error)) << error;
  EXPECT_EQ(after.getInt("renderId"), 1);
  EXPECT_EQ(after.getString("last_project"), "old.morvane_pro");

  // The next save still works and replaces the file.
  after.setInt("renderId", 3);
  // The killed child had no chance to clean up, so this save must work even with its temporary
  // file still in the folder.
  ASSERT_TRUE(after.save(&error)) << error;
  PrefStore reloaded(file);
  ASSERT_TRUE(reloaded.load());
  EXPECT_EQ(reloaded.getInt("renderId"), 3);
}

// A child saves over and over, each round with more keys, and is killed at varying moments,
// nearly always inside a save. The file always loads whole: as the last completed save.
TEST_F(PrefStoreTest, KillAtAnyMomentOfRepeatedSavesLeavesACompleteFile) {
  // Ties the number of keys to the generation, so the one stored number tells how many keys a
  // whole file has: 2500 for round 1 and 6000 for round 8.
  const auto keyCount = [](int generation) { return 2000 + 500 * generation; };
  const auto key = [](int index) { return "key" + std::to_string(index); };
  {
    PrefStore prefs(file);
    // A complete file exists before the first kill, so each load below has something valid to
    // find.
    prefs.setInt("generation", 0);
    ASSERT_TRUE(prefs.save());
  }
  for (int round = 1; round <= 8; ++round) {
    SCOPED_TRACE(round);
    // The child sends one byte through this pipe after each completed save, which lets the parent
    // count them.
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(saved[0]);
      // The child does not load the file, so what it saves holds only the keys of its own round.
      PrefStore prefs(file);
      for (int i = 0; i < keyCount(round); ++i) prefs.setString(key(i), std::string(100, 'v'));
      prefs.setInt("generation", round);
      for (;;) {
        // The loop ends by itself only when a save or the report fails. The exit code 1 then shows
        // up in the parent as a child not ended by a signal.
        if (!prefs.save() || ::write(saved[1], "s", 1) != 1) ::_exit(1);
      }
    }
    ::close(saved[1]);
    // Odd rounds kill during the first save, even rounds after a few completed ones.
    const int completedSaves = round % 2 ? 0 : round / 2;
    char byte = 0;
    // The parent has closed its own write end, so a child that ends early makes read return 0 here
    // instead of blocking forever.
    for (int i = 0; i < completedSaves; ++i) ASSERT_EQ(::read(saved[0], &byte, 1), 1);
    ::usleep(static_cast<useconds_t>(1000 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(saved[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to save";

    PrefStore after(file);
    std::string error;
    ASSERT_TRUE(after.load(&error)) << error;
    // The default of -1 lies outside the accepted range, so a file without the key fails the
    // checks.
    const int generation = after.getInt("generation", -1);
    // After a reported save the file must belong to this round. Without one, the kill may have
    // come before or after the first replacement, so an earlier generation is valid too.
    if (completedSaves > 0) {
      EXPECT_EQ(generation, round);
    } else {
      EXPECT_GE(generation, 0);
      EXPECT_LE(generation, round);
    }
    if (generation > 0) {
      // For generation 3 there are 3500 keys: key3499 must be there and key3500 must not.
      // Generation 0 was saved without such keys and is left out.
      EXPECT_TRUE(after.hasKey(key(keyCount(generation) - 1)));
      EXPECT_FALSE(after.hasKey(key(keyCount(generation))));
    }
  }
}

TEST(PrefStoreDefaultFile, LivesUnderTheXdgDataFolder) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string previous = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PrefStore::defaultFile(), std::filesystem::path("/data/home/Morvane/prefs.json"));
  ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  const char* home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is ignored and the path falls back to the home folder, which can be
  // compared only if HOME is set.
  if (home && *home) {
    EXPECT_EQ(PrefStore::defaultFile(), std::filesystem::path(home) / ".local/share/Morvane/prefs.json");
  }
  // The environment belongs to the whole process, so it is put back for later tests. A variable
  // that was not set is removed again rather than left empty.
  if (saved) {
    ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace morvane
