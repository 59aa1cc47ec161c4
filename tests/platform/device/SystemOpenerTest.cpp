/*
 * Checks how files and addresses are handed to xdg-open. The first tests look at the argument
 * lists alone, without starting anything; the later ones start a process, with a fake opener found
 * through PATH or with a program that does not exist. The rule throughout is one untouched
 * argument for each name, with refusals reported through the return value and an error text.
 */
#include "DeviceTestSupport.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

class SystemOpenerTest : public test::DeviceTest {};

// Names a shell would split, quote, chain or expand must reach the opener as one argument.
const char* const kHostileNames[] = {
    "with spaces.png",
    "it's \"quoted\".obj",
    "a; touch pwned; b.png",
    "$(touch pwned).png",
    "`touch pwned`.png",
    "-n --help.png",
    "back\\slash & pipe | more > out.png",
};

TEST_F(SystemOpenerTest, EveryFileNameIsOneAbsoluteArgument) {
    // The folder does not have to exist, since fileCommand only builds the argument list.
    const fs::path folder = "/tmp/some folder";
    for (const char* name : kHostileNames) {
        const auto argv = SystemOpener::fileCommand(folder / name);
        ASSERT_TRUE(argv) << name;
        EXPECT_EQ(*argv, (std::vector<std::string>{"xdg-open", (folder / name).string()})) << name;
    }
    // A relative name is made absolute, so "-n" cannot be read as an option.
    const auto relative = SystemOpener::fileCommand("-n");
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->at(1), (fs::current_path() / "-n").string());
    std::string error;
    // An empty name and a name with a line break are refused, each with an error text.
    for (const char* bad : {"", "line\nbreak.png"}) {
        EXPECT_FALSE(SystemOpener::fileCommand(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // The explicit length 12 keeps the zero byte inside the string; built from the literal alone,
    // it would end after "nul" and be an acceptable name.
    EXPECT_FALSE(SystemOpener::fileCommand(std::string("nul\0byte.png", 12)));
}

TEST_F(SystemOpenerTest, OnlyWebAndMailAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/page?q=a;b", true}, {"http://example.org", true},
        {"mailto:someone@example.org?subject=[morvane] [bug]", true},
        {"file:///etc/passwd", false}, {"--help", false}, {"/usr/bin/xterm", false},
        {"https://", false}, {"javascript:alert(1)", false}, {"https://a\nb", false},
    };
    for (const Case& c : cases) {
        const auto argv = SystemOpener::urlCommand(c.url);
        EXPECT_EQ(argv.has_value(), c.opens) << c.url;
        if (argv) {
            EXPECT_EQ(*argv, (std::vector<std::string>{"xdg-open", c.url}));
        }
    }
}

TEST_F(SystemOpenerTest, TheStartedOpenerGetsTheNameUntouchedAndNoShellRunsIt) {
    test::FakeOpener opener;
    TempFolder work;
    for (const char* name : kHostileNames) {
        const fs::path file = work / name;
        ASSERT_TRUE(Files::writeText(file, "x"));
        std::string error;
        ASSERT_TRUE(SystemOpener::openFile(file, &error)) << error;
        // The count comes from the script's own "$#", so a name split at its spaces would show
        // here as more than one argument.
        EXPECT_EQ(opener.count(), "1") << name;
        EXPECT_EQ(opener.arguments(), (std::vector<std::string>{file.string()})) << name;
    }
    // Nothing the names spelt was run, neither here nor in the opener's folder.
    EXPECT_FALSE(Files::exists("pwned"));
    // The calls above waited for the children to end, so a command started by a name would have
    // left its file by now.
    EXPECT_FALSE(Files::exists(work / "pwned"));
}

TEST_F(SystemOpenerTest, AMissingOpenerIsAClearFailure) {
    std::string error;
    const std::string program = "morvane-no-such-program";
    // A program that cannot be found must be reported to the caller by name, not lost in the child
    // process.
    EXPECT_FALSE(SystemOpener::spawn(std::vector<std::string>{program}, &error));
    EXPECT_NE(error.find(program), std::string::npos) << error;
    // An empty list has no program to start and is refused as well.
    EXPECT_FALSE(SystemOpener::spawn(std::vector<std::string>{}, &error));
}

}  // namespace
}  // namespace morvane
