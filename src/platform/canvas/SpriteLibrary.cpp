/*
 * Draws the built-in sprites pixel by pixel when a library is constructed and keeps them, along
 * with sprites loaded from files, in one map keyed by name. rounded() writes white pixels whose
 * alpha comes from roundedCoverage(), so a tint alone decides the colour. Built-ins and load()
 * both go through add(), where a later sprite takes the place of an earlier one of the same name;
 * pointers handed out before that keep the old sprite alive.
 */
#include "platform/canvas/SpriteLibrary.h"

#include "platform/base/Mathf.h"
#include "platform/gfx/Image.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

constexpr float kPixelsPerUnit = 2.0f;

// Coverage of a pixel by a rounded square of side `size` with corner `radius` (pixels), from
// its signed distance and anti-aliased over one pixel; `outline` > 0 keeps a band that wide.
float roundedCoverage(int x, int y, float size, float radius, float outline) {
    const float half = size * 0.5f;
    // Distances are taken from the centre, less the straight part, so one formula serves all four
    // corners. For size 48 and radius 16, pixel (0, 24) gives qx 15.5, qy -7.5 and distance -0.5,
    // which is full coverage; pixel (0, 0) gives 15.5 twice, a distance of about 5.9 and no
    // coverage.
    const float qx = std::abs(float(x) + 0.5f - half) - (half - radius);
    const float qy = std::abs(float(y) + 0.5f - half) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;  // below 0 inside
    float coverage = Mathf::Clamp01(0.5f - distance);
    // A second ramp fades towards the inside: with outline 8, coverage reaches zero 8.5 pixels in
    // from the edge.
    if (outline > 0.0f) coverage *= Mathf::Clamp01(0.5f + distance + outline);
    return coverage;
}

std::shared_ptr<const Sprite> rounded(const std::string& name, int sizePixels, float radiusPixels, float outline, bool sliced) {
    auto image = std::make_shared<Image>(sizePixels, sizePixels, Color32(255, 255, 255, 0));
    for (int y = 0; y < sizePixels; ++y)
        for (int x = 0; x < sizePixels; ++x) {
            const float c = roundedCoverage(x, y, float(sizePixels), radiusPixels, outline);
            image->setPixel(x, y, Color32(255, 255, 255, std::uint8_t(std::lround(c * 255.0f))));
        }
    // The border equals the corner radius, so the curves lie wholly in the corner slices and never
    // stretch.
    const Vector4 border = sliced ? Vector4(radiusPixels, radiusPixels, radiusPixels, radiusPixels) : Vector4();
    return std::make_shared<Sprite>(name, image, border, kPixelsPerUnit);
}

}  // namespace

SpriteLibrary& SpriteLibrary::shared() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() {
    add(std::make_shared<Sprite>("white", std::make_shared<Image>(4, 4, Color32(255, 255, 255, 255)), Vector4(),
                                 kPixelsPerUnit));
    add(rounded("rounded12", 64, 24.0f, 0.0f, true));
    add(rounded("rounded8", 48, 16.0f, 0.0f, true));
    add(rounded("circle", 64, 32.0f, 0.0f, false));
    add(rounded("ring", 64, 32.0f, 8.0f, false));
}

void SpriteLibrary::add(std::shared_ptr<const Sprite> sprite) {
    if (sprite) sprites_[sprite->name()] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteLibrary::find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> SpriteLibrary::load(const std::string& name, const std::filesystem::path& path, Vector4 border,
                                                  float pixelsPerUnit, std::string* error) {
    std::optional<Image> image = Image::load(path, error);
    if (!image) return nullptr;
    auto sprite = std::make_shared<Sprite>(name, std::make_shared<Image>(std::move(*image)), border, pixelsPerUnit);
    add(sprite);
    return sprite;
}

}  // namespace morvane
