#pragma once
// A GPU copy of CPU pixels, made on first use in the current GL context and made again when the
// context changes or the pixels' version moves on. Without a current context there is none.

#include <cstdint>
#include <memory>

namespace morvane {

class Image;
class Texture;

class LazyTexture {
public:
    /// The texture for `image` at `version`; null without a GL context or for an empty image.
    const std::shared_ptr<Texture>& get(const Image& image, std::uint64_t version = 0);

private:
    std::shared_ptr<Texture> texture_;
    std::uint64_t contextSerial_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace morvane
