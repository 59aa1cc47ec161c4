/*
 * Covers translation from the text parser up to the language menu: lookups with their fallbacks,
 * Arabic shaping, change notices, labels and the language files. make builds a Translator
 * component from texts held in memory, and the static lookups then go through it. The fixture
 * resets the scene and the stored-language hook around each of its tests, because both outlive a
 * single test. The two asset tests read the real files under assets/lang and compare them with
 * each other and with the keys used in sources and panels.
 */
#include "FeedbackTestSupport.h"

#include "core/TranslateThis.h"
#include "core/Translator.h"
#include "core/TranslatorLanguages.h"
#include "core/TranslatorText.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/UiText.h"
#include "platform/store/Files.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/text/ArabicShaping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace morvane {
namespace {

using test::LogCapture;

class TranslatorTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        // WithoutATranslatorKeysShowAsThemselves counts on no translator being left over from an
        // earlier test.
        FrameLoop::reset(std::make_shared<FakeTimeSource>());
        Translator::storedLanguage = nullptr;
    }
    void TearDown() override {
        FrameLoop::reset();
        // The hook is static, so a language set by one test would otherwise still answer in the
        // next.
        Translator::storedLanguage = nullptr;
    }

    /// A translator over English and French texts (the other languages empty), waking with `language`.
    Translator& make(std::string english, std::string french, int language = 0, std::string arabic = {}) {
        Translator::LanguageFiles files;
        // Slots follow the order of translatorLanguages, so index 0 is English and 1 is French.
        // Each slot gets its file name even when its text stays empty.
        for (std::size_t i = 0; i < files.size(); ++i) files[i].name = std::string(translatorLanguages[i].code) + ".txt";
        files[0].text = std::move(english);
        files[1].text = std::move(french);
        files[arabicLanguage].text = std::move(arabic);
        // Set before the component is added, because the translator picks its language as it
        // wakes. The lambda holds its own copy of the index and can be called after make has
        // returned.
        Translator::storedLanguage = [language] { return language; };
        return Node::create("translator").addComponent<Translator>(std::move(files));
    }
};

TEST(TranslatorTextTest, ParsesLinesAsTheFormatSays) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;  // nullptr: no entry
    };
    // Blanks around the key and the quoted value are dropped, and so is a trailing carriage
    // return, while blanks inside the quotes stay, as "a b" shows.
    const Case cases[] = {
        {"ok = \"OK\"", "ok", "OK"},
        {"  spaced   =   \"a b\"  \r", "spaced", "a b"},
        {"two = \"a\" = \"b\"", "two", "a"},                     // pieces after a second "=" are ignored
        {"bars = \"one|two\"", "bars", "one|two"},               // "|" stays until lookup
        {"empty = \"\"", "empty", ""},
        {"// comment = \"x\"", "comment", nullptr},
        {"   // indented comment", "indented", nullptr},
    };
    for (const Case& c : cases) {
        const TranslatorTable table = parseTranslatorText(c.line, "t.txt");
        const auto it = table.find(c.key);
        if (!c.value) {
            // For these rows the whole table must be empty, which also rules out an entry under
            // some other key, such as one that kept the slashes.
            EXPECT_TRUE(table.empty()) << c.line;
        } else {
            ASSERT_NE(it, table.end()) << c.line;
            EXPECT_EQ(it->second, c.value) << c.line;
        }
    }
}

TEST(TranslatorTextTest, AMalformedLineIsSkippedWithItsFileAndLineAndTheRestLoads) {
    Log::setEchoLevel(LogLevel::Exception);
    LogCapture log(LogLevel::Warning);
    const TranslatorTable table = parseTranslatorText(
        "a = \"1\"\n"
        "no equals here\n"
        "\n"
        "b = \"\n"
        " = \"keyless\"\n"
        "c = \"3\"\n"
        "a = \"4\"\n"
        "open = \"unterminated\n"
        "note = \"value\" // note\n"
        "bare = value\n"
        "tail = \"x\"y\r\n"
        "d = \"ok\"\r\n",
        "fr.txt");
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("a"), "4") << "a key given twice keeps its last value";
    EXPECT_EQ(table.at("c"), "3");
    EXPECT_EQ(table.at("d"), "ok");
    for (const char* key : {"b", "open", "note", "bare", "tail"}) EXPECT_FALSE(table.contains(key)) << key;
    // One warning for each bad line, in file order: 2 has no equals sign, 4 and 8 lack the closing
    // quote, 5 has no key, 9 and 11 have text after the closing quote, and 10 has no quotes.
    const std::vector<int> skipped{2, 4, 5, 8, 9, 10, 11};
    ASSERT_EQ(log.lines.size(), skipped.size());
    for (std::size_t i = 0; i < skipped.size(); ++i)
        EXPECT_NE(log.lines[i].find("fr.txt:" + std::to_string(skipped[i])), std::string::npos) << log.lines[i];
}

TEST_F(TranslatorTest, LookupsFallBackFromTheChosenLanguageToEnglishToTheKey) {
    make("ok = \"OK\"\nonly_en = \"English only\"\nempty_fr = \"Empty in French\"\nblank_en = \"\"\nlines = \"one|two\"\n",
         "ok = \"D'accord\"\nempty_fr = \"\"\nonly_fr = \"Seulement\"\nlines = \"un|deux\"\n", 1);
    struct Case {
        const char* text;
        const char* shown;
    };
    // An empty text means different things in the two tables: in French it counts as absent and
    // English is used, while in English it is the final answer and shows as nothing.
    const Case cases[] = {
        {"@ok", "D'accord"},
        {"@only_en", "English only"},
        {"@empty_fr", "Empty in French"},  // present but empty: English
        {"@only_fr", "Seulement"},
        {"@missing", "missing"},           // in neither table: the key itself
        {"@blank_en", ""},                 // English has it, empty
        {"@lines", "un\ndeux"},
        {"@", ""},
        {"ok", "ok"},                      // not a key: unchanged
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Translator::getValueIfRefrence(c.text), c.shown) << c.text;
    // getValue takes the bare key; getValueIfRefrence takes the "@" form and hands back text
    // without the sign unchanged.
    EXPECT_EQ(Translator::getValue("lines"), "un\ndeux");
}

TEST_F(TranslatorTest, WithoutATranslatorKeysShowAsThemselves) {
    EXPECT_EQ(Translator::get(), nullptr);
    EXPECT_EQ(Translator::getValueIfRefrence("@ok"), "ok");
    // The "|" becomes a line break even when the key itself is shown, so the replacement does not
    // depend on finding an entry.
    EXPECT_EQ(Translator::getValue("a|b"), "a\nb");
}

TEST_F(TranslatorTest, ArabicIsShapedOnlyWhileChosenAndOnlyForArabicValues) {
    const std::string arabic = "نعم";
    // "no" is left out of the Arabic text so that its lookup falls back to English while Arabic is
    // chosen.
    Translator& t = make("yes = \"Yes\"\nno = \"No\"\n", "yes = \"Oui\"\n", arabicLanguage, "yes = \"" + arabic + "\"\n");
    ASSERT_NE(shapeArabic(arabic), arabic) << "the sample must change when shaped";
    EXPECT_EQ(Translator::getValue("yes"), shapeArabic(arabic));
    EXPECT_EQ(Translator::getValue("no"), "No") << "the English fallback stays unshaped";
    EXPECT_EQ(Translator::fix(arabic), shapeArabic(arabic));

    t.change_language(1);
    EXPECT_EQ(Translator::getValue("yes"), "Oui");
    // Shaping depends on the chosen language and not on the script of the text: the same Arabic
    // string now comes back as it went in.
    EXPECT_EQ(Translator::fix(arabic), arabic);
}

TEST_F(TranslatorTest, ChangingTheLanguageNotifiesListenersAndRefusesUnknownIndexes) {
    Translator& t = make("ok = \"OK\"\n", "ok = \"D'accord\"\n");
    std::vector<std::string> seen;
    // The listener does its own lookup when called, so a notice sent before the switch would
    // record "OK".
    const ListenerId id = Translator::onChange([&] { seen.push_back(Translator::getValue("ok")); });
    t.change_language(1);
    EXPECT_EQ(seen, std::vector<std::string>{"D'accord"}) << "listeners run after the new texts are in";
    {
        LogCapture log(LogLevel::Warning);
        // The valid indexes are 0 to 14; 15 and -1 are the nearest ones outside. Each refusal logs
        // one warning and leaves the selection alone.
        t.change_language(15);
        t.change_language(-1);
        EXPECT_EQ(log.lines.size(), 2u);
    }
    EXPECT_EQ(t.selectedLang(), 1);
    Translator::removeOnChange(id);
    t.change_language(0);
    // Still one entry: the removed listener missed the last change, and the two refused calls had
    // notified nobody.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TranslatorTest, LabelsTranslateWhenShownAndAgainOnEveryLanguageChange) {
    Node& early = Node::create("early");
    early.addComponent<UiText>().setText("design text");
    // Added before any translator exists, so it must be listening already for the change to French
    // further down to reach it.
    auto& earlyLabel = early.addComponent<TranslateThis>("ok");
    EXPECT_EQ(early.getComponent<UiText>()->text(), "design text") << "nothing while no translator exists";

    Translator& t = make("ok = \"OK\"\n", "ok = \"D'accord\"\n");
    Node& late = Node::create("late");
    late.addComponent<UiText>();
    late.addComponent<TranslateThis>("ok");
    EXPECT_EQ(late.getComponent<UiText>()->text(), "OK") << "translated when enabled";

    Node& gone = Node::create("gone");
    gone.addComponent<UiText>();
    gone.addComponent<TranslateThis>("ok");
    // A destroyed label must have given up its listener; if it stayed registered, the language
    // change below would call into a component that is gone.
    gone.destroy();

    t.change_language(1);
    EXPECT_EQ(early.getComponent<UiText>()->text(), "D'accord");
    EXPECT_EQ(earlyLabel.text_preview(), "D'accord");
    EXPECT_EQ(late.getComponent<UiText>()->text(), "D'accord");
}

TEST_F(TranslatorTest, AStoredChoiceOutsideTheTableWakesInEnglish) {
    // 99 lies past the fifteen entries, so the stored number must be checked before it is used as
    // an index.
    Translator& t = make("ok = \"OK\"\n", "ok = \"D'accord\"\n", 99);
    EXPECT_EQ(t.selectedLang(), englishLanguage);
    EXPECT_EQ(Translator::getValue("ok"), "OK");
}

TEST_F(TranslatorTest, TheLanguageMenuShowsTheCurrentLanguageAndChoosesThroughTheList) {
    Translator& t = make("ok = \"OK\"\n", "ok = \"D'accord\"\n", 1);
    EXPECT_EQ(t.status, "ok");
    ASSERT_EQ(t.langs.size(), translatorLanguages.size());
    EXPECT_EQ(t.langs[9], "uk");
    // langsNames keeps the names as they stand in the table, whereas Translator::names() returns
    // the Arabic one shaped.
    EXPECT_EQ(t.langsNames.at("zh-CN"), "简体中文）- Chinese (Simplified)");
    EXPECT_EQ(t.langsNames.at("ar"), "العربية - Arabic") << "unshaped";
    std::vector<int> verified;
    for (int i = 0; i < int(translatorLanguages.size()); ++i)
        if (Translator::verified(i)) verified.push_back(i);
    EXPECT_EQ(verified, (std::vector<int>{0, 9}));
    // An index outside the table gives false, so callers need not check the range first.
    EXPECT_FALSE(Translator::verified(-1));
    EXPECT_FALSE(Translator::verified(15));

    // Without a menu wired both do nothing.
    t.show_menu();
    t.set_language_from_menu(0);
    EXPECT_EQ(t.selectedLang(), 1);

    // show_menu hands the selected index to the first function, and set_language_from_menu hands
    // its argument to the second. shown therefore gets 1 for French and then 0, after the list has
    // switched to English.
    std::vector<int> shown;
    // The list box's change selects the language, as the settings panel binds it.
    Translator::languageMenu = {[&](int selected) { shown.push_back(selected); },
                                [&](int index) { t.change_language(index); }};
    t.show_menu();
    t.set_language_from_menu(0);
    t.show_menu();
    // The menu is static and its lambdas refer to this test's locals. TearDown does not clear it,
    // so it has to be emptied here before they go out of scope.
    Translator::languageMenu = {};
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_EQ(Translator::getValue("ok"), "OK");
}

TEST(TranslatorLanguagesTest, TheFifteenLanguagesInTheirOrderWithTheirNames) {
    // The order matters as much as the names: a stored choice is an index, so moving a row would
    // make it stand for another language.
    const char* expected[][2] = {
        {"en", "English"},
        {"fr", "Français - French"},
        {"ru", "русский - Russian"},
        {"pt", "Português - Portuguese"},
        {"es", "Español - Spanish"},
        {"de", "Deutsche - German"},
        {"it", "Italiano - Italian"},
        {"zh-TW", "中國傳統的\xEF\xBC\x89- Chinese (Traditional)"},  // full-width ")" right before "-"
        {"zh-CN", "简体中文\xEF\xBC\x89- Chinese (Simplified)"},
        {"uk", "українська - Ukrainian"},
        {"ko", "한국인 - Korean"},
        {"ja", "日本 - Japanese"},
        {"ar", "العربية - Arabic"},
        {"tr", "Türk - Turkish"},
        {"hi", "हिंदी - Hindi"},
    };
    ASSERT_EQ(translatorLanguages.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(translatorLanguages[i].code, expected[i][0]) << i;
        EXPECT_EQ(translatorLanguages[i].name, expected[i][1]) << i;
        EXPECT_EQ(translatorLanguages[i].verified, i == 0 || i == 9) << i;
    }
    const std::vector<std::string> names = Translator::names();
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[0], "English");
    EXPECT_EQ(names[arabicLanguage], shapeArabic("العربية - Arabic"));
}

TEST(TranslatorAssetsTest, EveryLanguageFileLoadsCleanAndHasEveryEnglishKey) {
    Log::setEchoLevel(LogLevel::Exception);
    LogCapture log(LogLevel::Warning);
    const Translator::LanguageFiles files = Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang");
    const TranslatorTable english = parseTranslatorText(files[0].text, files[0].name);
    // A floor on the number of keys, so that a missing or unreadable English file cannot let the
    // loops below pass over an empty table.
    ASSERT_GT(english.size(), 50u);
    for (std::size_t i = 1; i < files.size(); ++i) {
        const TranslatorTable table = parseTranslatorText(files[i].text, files[i].name);
        for (const auto& [key, value] : english) {
            const auto it = table.find(key);
            // Looked up with find and reported with ADD_FAILURE, so one run lists all the gaps and
            // does not stop at the first.
            if (it == table.end()) ADD_FAILURE() << files[i].name << " lacks " << key;
            else if (it->second.empty()) ADD_FAILURE() << files[i].name << " has an empty " << key;
        }
        // The reverse check: a key that English lacks has no fallback, and in a language without
        // it the bare key would be shown.
        for (const auto& [key, value] : table)
            if (!english.contains(key)) ADD_FAILURE() << files[i].name << " has " << key << ", which English lacks";
        // One sample word catches an English text stored under another language's name.
        EXPECT_NE(table.at("yes"), english.at("yes")) << files[i].name << " is not translated";
    }
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(TranslatorAssetsTest, EveryKeyTheCodeAndPanelsUseHasAnEnglishText) {
    Log::setEchoLevel(LogLevel::Exception);
    const Translator::LanguageFiles files = Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang");
    const TranslatorTable english = parseTranslatorText(files[0].text, files[0].name);
    // Matches a whole string literal and captures the key without its sign: "@exporting" gives
    // exporting. Keys put together at run time do not match and are not covered.
    const std::regex key("\"@([A-Za-z0-9_]+)\"");
    std::size_t seen = 0;
    const auto scan = [&](const std::filesystem::path& folder, const std::string& extension) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != extension || entry.path().string().find("fixtures") != std::string::npos)
                continue;
            // Must be a named variable, because the regex iterators point into it during the loop.
            // A file that cannot be read counts as empty and adds nothing to seen.
            const std::string text = Files::readText(entry.path()).value_or("");
            for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it, ++seen)
                EXPECT_TRUE(english.contains((*it)[1].str())) << entry.path().string() << " uses @" << (*it)[1].str();
        }
    };
    scan(MORVANE_SOURCE_DIR "/src", ".cpp");
    scan(MORVANE_SOURCE_DIR "/assets/panels", ".json");
    // Guards against a scan that passes because it found no keys at all, for instance after a
    // folder or the pattern changed.
    EXPECT_GT(seen, 10u);
}

}  // namespace
}  // namespace morvane
