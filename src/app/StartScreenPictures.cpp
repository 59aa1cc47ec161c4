#include "app/StartScreenPictures.h"

#include "platform/canvas/Sprite.h"
#include "platform/canvas/SpriteLibrary.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/MatcapImage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace morvane {
namespace {

constexpr int kSize = 256;

// The clay picture inside an ellipse of half-axes rx, ry (in units of the half size) standing
// on the picture's bottom, with a soft edge; transparent elsewhere.
Image ball(const Image& clay, float rx, float ry) {
    Image image(kSize, kSize);
    const float half = kSize * 0.5f;
    const float centreY = ry * half;  // resting on the bottom edge
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const float x = (float(column) + 0.5f - half) / (rx * half);
            const float y = (float(row) + 0.5f - centreY) / (ry * half);
            const float r = std::sqrt(x * x + y * y);
            const float edge = std::clamp((1.0f - r) * rx * half, 0.0f, 1.0f);  // one pixel of fade
            if (edge <= 0.0f) continue;
            // Sample the ball's shading as if it were round.
            const int sx = std::clamp(int((x * 0.5f + 0.5f) * float(clay.width())), 0, clay.width() - 1);
            const int sy = std::clamp(int((y * 0.5f + 0.5f) * float(clay.height())), 0, clay.height() - 1);
            Color c = clay.getPixelColor(sx, sy);
            c.a = edge;
            image.setPixelColor(column, row, c);
        }
    }
    return image;
}

void add(SpriteLibrary& sprites, const std::string& name, Image image) {
    sprites.add(std::make_shared<Sprite>(name, std::make_shared<const Image>(std::move(image))));
}

}  // namespace

void StartScreenPictures::addTo(SpriteLibrary& sprites) {
    const Image clay = makeClayMatcap(kSize);
    add(sprites, kLogo, ball(clay, 0.92f, 0.92f));
    for (int i = 0; i < kLoadingFrames; ++i) {
        // Squashed at the start of the cycle, springing up and settling round.
        const float phase = float(i) / float(kLoadingFrames);
        const float squash = 0.22f * std::cos(phase * 2.0f * std::numbers::pi_v<float>) * (1.0f - phase);
        const float ry = 0.8f * (1.0f - squash);
        const float rx = 0.8f * (1.0f + squash * 0.6f);
        add(sprites, kLoadingPrefix + std::to_string(i), ball(clay, rx, ry));
    }
}

}  // namespace morvane
