/*
 * Saves the window as a PNG, decodes it to RGB bytes and reduces regions to numbers for tests to
 * compare. A failed capture gives an empty shot, which changedIn() scores as 0, the same as no
 * change, so check empty() before relying on a low share.
 */
#include "Screenshot.h"

#include "AppSession.h"

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace morvane {

Screenshot Screenshot::take(AppSession& app, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(MORVANE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (name + ".png");
    Screenshot shot;
    if (!app.screenshot(file)) return shot;
    int channels = 0;
    // The 3 makes stb_image deliver RGB whatever the file holds; its own free must release the
    // buffer.
    const std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3), stbi_image_free);
    if (pixels) shot.rgb.assign(pixels.get(), pixels.get() + std::size_t(shot.width) * std::size_t(shot.height) * 3);
    return shot;
}

// Averages 2 * half + 1 pixels a side, 41 x 41 for half 20; the square must lie inside the
// picture.
double Screenshot::brightness(int x, int y, int half) const {
    double sum = 0;
    int count = 0;
    for (int row = y - half; row <= y + half; ++row)
        for (int column = x - half; column <= x + half; ++column) {
            const unsigned char* p = rgb.data() + (std::size_t(row) * std::size_t(width) + std::size_t(column)) * 3;
            sum += (p[0] + p[1] + p[2]) / 3.0;
            ++count;
        }
    return sum / count;
}

double Screenshot::changedIn(const Screenshot& other, int x0, int y0, int x1, int y1, int tolerance) const {
    // Equal byte counts and widths mean equal heights, so one index fits both.
    if (rgb.empty() || rgb.size() != other.rgb.size() || width != other.width || x1 <= x0 || y1 <= y0) return 0.0;
    std::size_t changed = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++total) {
            const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            const int difference = std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                                   std::abs(rgb[i + 2] - other.rgb[i + 2]);
            // At tolerance 24, three channels each 8 apart sum to 24 and do not count; 25 does.
            changed += difference > tolerance ? 1 : 0;
        }
    return double(changed) / double(total);
}

}  // namespace morvane
