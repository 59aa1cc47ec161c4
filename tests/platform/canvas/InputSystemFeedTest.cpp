/*
 * Feeds hand-built SDL events to an InputSystem and checks the UiInputFrame that uiInputFrom
 * derives from it. The first frame holds a hovering mouse, the second a press together with a key
 * and typed text. The hover frame is read before endFrame() closes it, so its motion is not mixed
 * with the press that follows.
 */
#include "platform/canvas/InputSystemFeed.h"

#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace morvane {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

TEST(InputSystemFeed, TouchesHoverKeysAndTextReachTheUi) {
    InputSystem input;
    input.setSurfaceSize(400, 300, 400, 300);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    input.handleEvent(motion);
    UiInputFrame hover = uiInputFrom(input);
    ASSERT_EQ(hover.pointers.size(), 1u);
    EXPECT_EQ(hover.pointers[0].id, kHoverPointerId);
    EXPECT_EQ(hover.pointers[0].phase, PointerPhase::Hover);
    // SDL counts y down from the top of the 300 high surface, so 50 becomes 300 - 50 = 250.
    EXPECT_NEAR(hover.pointers[0].position.y, 250, 1);  // pixels from the bottom-left
    input.endFrame();

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    input.handleEvent(keyDown(SDLK_BACKSPACE, KMOD_LSHIFT));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds a fixed char array, so the copy is bounded by its size; the character is
    // more than one byte in UTF-8.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "é");
    input.handleEvent(text);
    const UiInputFrame press = uiInputFrom(input);
    ASSERT_EQ(press.pointers.size(), 1u);  // the mouse is touch 0 now, no hover pointer
    EXPECT_EQ(press.pointers[0].phase, PointerPhase::Began);
    EXPECT_NEAR(press.pointers[0].position.x, 100, 1);
    EXPECT_NEAR(press.pointers[0].position.y, 250, 1);  // from the bottom-left
    ASSERT_EQ(press.keys.size(), 1u);
    EXPECT_EQ(press.keys[0].key, UiKey::Backspace);
    EXPECT_TRUE(press.keys[0].shift);
    EXPECT_FALSE(press.keys[0].control);
    EXPECT_EQ(press.text, "é");
}

}  // namespace
}  // namespace morvane
