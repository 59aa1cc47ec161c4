/*
 * Sends made-up SDL key events through an InputSystem and checks which way the rig's camera then
 * looks and how it projects. ViewKeys sits on the camera's node and reads the same InputSystem, so
 * a key takes effect in the frame that follows its event.
 */
#include "ViewportFixture.h"

#include "platform/input/InputSystem.h"
#include "viewport/ViewKeys.h"

namespace morvane {
namespace {

class ViewKeysTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        buildRig();
        keys = &camera->node().addComponent<ViewKeys>(input);
    }

    // Plays a full key stroke over two frames. Ending the input frame before the release keeps the
    // press from counting again in the second frame, and the release leaves no key or modifier
    // held for the next stroke.
    void press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        input.handleEvent(event);
        frame();
        event.type = SDL_KEYUP;
        event.key.keysym.mod = KMOD_NONE;  // the modifier is let go too
        input.endFrame();
        input.handleEvent(event);
        frame();
        input.endFrame();
    }

    InputSystem input;
    ViewKeys* keys = nullptr;
};

TEST_F(ViewKeysTest, NumberKeysPickPresetsAndFiveOrPSwitchesTheProjection) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        Vector3 forward;
    };
    // The order matters: 9 turns the current view round, so it looks up only because 7 has just
    // set the top view.
    const Case cases[] = {
        {SDLK_KP_3, KMOD_NONE, Vector3::left},   {SDLK_3, KMOD_LCTRL, Vector3::right},
        {SDLK_7, KMOD_NONE, Vector3::down},      {SDLK_9, KMOD_NONE, Vector3::up},  // the inverse of the top view
        {SDLK_KP_7, KMOD_RCTRL, Vector3::up},    {SDLK_KP_1, KMOD_LCTRL, Vector3::back},
        {SDLK_1, KMOD_NONE, Vector3::forward},
    };
    for (const Case& c : cases) {
        press(c.key, c.modifiers);
        EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), c.forward, 1e-5f)) << SDL_GetKeyName(c.key);
    }
    // Both keys flip the same switch, so the second undoes the first.
    press(SDLK_KP_5);
    EXPECT_TRUE(camera->orthographic);
    press(SDLK_p);
    EXPECT_FALSE(camera->orthographic);
}

TEST_F(ViewKeysTest, KeysTypedIntoATextFieldAreLeftAlone) {
    // Either key would leave a trace if it got through: 5 in the projection, 7 in the direction.
    keys->textFieldFocused = [] { return true; };
    press(SDLK_5);
    press(SDLK_7);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), Vector3::forward, 1e-5f));
}

}  // namespace
}  // namespace morvane
