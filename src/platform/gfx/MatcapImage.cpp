/*
 * Ray-free shading of a sphere seen straight on: a pixel's place on the unit disc gives a surface
 * normal, and the normal gives diffuse, highlight and rim light. A size below 1 is raised to 1.
 */
#include "platform/gfx/MatcapImage.h"

#include "platform/base/Vector3.h"

#include <algorithm>
#include <cmath>

namespace morvane {

Image makeClayMatcap(int size) {
    size = std::max(size, 1);
    Image image(size, size);
    const Vector3 light = Vector3(-0.45f, 0.6f, 0.66f).normalized();
    const Vector3 clay(0.78f, 0.72f, 0.66f);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Pixel centre on the unit disc; y up, since row 0 is the bottom.
            float x = (float(column) + 0.5f) / float(size) * 2.0f - 1.0f;
            // At size 4 the rows land on -0.75, -0.25, 0.25 and 0.75, symmetric about the centre.
            float y = (float(row) + 0.5f) / float(size) * 2.0f - 1.0f;
            const float r2 = x * x + y * y;
            if (r2 > 1.0f) {
                const float r = std::sqrt(r2);
                x /= r;
                y /= r;
            }
            // After the division above, rounding can leave x * x + y * y just over 1; the clamp
            // keeps the root from becoming NaN.
            const Vector3 normal(x, y, std::sqrt(std::max(0.0f, 1.0f - x * x - y * y)));
            const float diffuse = std::max(Vector3::Dot(normal, light), 0.0f);
            const Vector3 reflected = normal * (2.0f * Vector3::Dot(normal, light)) - light;
            const float specular = std::pow(std::max(reflected.z, 0.0f), 24.0f) * 0.3f;
            const float rim = std::pow(1.0f - normal.z, 3.0f) * 0.12f;
            const Vector3 c = clay * (0.22f + 0.78f * diffuse) + Vector3::one * (specular + rim);
            image.setPixelColor(column, row, Color(std::min(c.x, 1.0f), std::min(c.y, 1.0f), std::min(c.z, 1.0f), 1.0f));
        }
    }
    return image;
}

}  // namespace morvane
