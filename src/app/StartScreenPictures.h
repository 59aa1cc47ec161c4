#pragma once
// The pictures of the logo and loading screens, drawn in code and added to the panels' sprite
// library: "logo_clay" (a lit clay ball) and the loading logo's frames "loading_0" on (a ball
// that squashes and springs back once per cycle).

#include <string>

namespace morvane {

class SpriteLibrary;

struct StartScreenPictures {
    static constexpr const char* kLogo = "logo_clay";
    static constexpr const char* kLoadingPrefix = "loading_";
    static constexpr int kLoadingFrames = 36;

    static void addTo(SpriteLibrary& sprites);
};

}  // namespace morvane
