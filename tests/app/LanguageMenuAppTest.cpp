// The language menu in the real app: opened from the settings menu's language row, it lists the
// languages; choosing one switches the interface to it and stores the choice.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window: the settings header button, the language row's menu button in the
// settings menu, and the menu's rows in the middle of the window.
constexpr int kSettingsX = 1257, kSettingsY = 25;
constexpr int kMenuButtonX = 1057, kMenuButtonY = 125;
constexpr int kMenuX = 640, kEnglishY = 170, kUkrainianY = 485;
// The settings menu's title and the language row's label.
constexpr int kSettingsTextX0 = 900, kSettingsTextX1 = 1030, kSettingsTextY0 = 70, kSettingsTextY1 = 140;

TEST(LanguageMenuApp, ChoosingALanguageFromTheMenuSwitchesTheInterface) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(kSettingsX, kSettingsY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot settings = Screenshot::take(app, "language_menu_settings");
    ASSERT_FALSE(settings.empty());
    ASSERT_TRUE(app.moveMouse(kMenuButtonX, kMenuButtonY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot menu = Screenshot::take(app, "language_menu_open");
    ASSERT_FALSE(menu.empty());
    EXPECT_GT(menu.changedIn(settings, kMenuX - 100, kEnglishY, kMenuX + 100, kUkrainianY, 24), 0.1)
        << "the menu lists the languages";
    const double englishRow = menu.brightness(kMenuX + 100, kEnglishY, 4);
    const double ukrainianRow = menu.brightness(kMenuX + 100, kUkrainianY, 4);
    EXPECT_GT(englishRow, ukrainianRow + 30) << "the current language is marked";

    ASSERT_TRUE(app.moveMouse(kMenuX, kUkrainianY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot chosen = Screenshot::take(app, "language_menu_chosen");
    EXPECT_GT(chosen.changedIn(menu, kSettingsTextX0, kSettingsTextY0, kSettingsTextX1, kSettingsTextY1, 24), 0.02)
        << "the settings menu's texts are now Ukrainian";
    EXPECT_GT(chosen.brightness(kMenuX + 100, kUkrainianY, 4), chosen.brightness(kMenuX + 100, kEnglishY, 4) + 30)
        << "the choice moved to the new language";

    ASSERT_TRUE(app.key("Escape"));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot closed = Screenshot::take(app, "language_menu_closed");
    EXPECT_LT(closed.changedIn(settings, kMenuX - 100, kEnglishY, kMenuX + 100, kUkrainianY, 24), 0.05)
        << "Escape closed the menu";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
