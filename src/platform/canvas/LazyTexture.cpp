/*
 * Keeps one texture in step with an image by reusing, refilling or recreating it.
 */
#include "platform/canvas/LazyTexture.h"

#include "platform/gfx/GlContext.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"

namespace morvane {

const std::shared_ptr<Texture>& LazyTexture::get(const Image& image, std::uint64_t version) {
    GlContext* context = GlContext::current();
    if (!context) {
        // Static because the method returns a reference, which must outlive the call.
        static const std::shared_ptr<Texture> none;
        return none;
    }
    const bool sameContext = texture_ && contextSerial_ == context->serial();
    if (sameContext && version_ == version) return texture_;
    // Equal size lets the pixels be replaced in place, so holders of the pointer see them too;
    // another size or context needs a new texture.
    if (sameContext && texture_->width() == image.width() && texture_->height() == image.height()) {
        texture_->setPixels(image);
    } else {
        texture_ = Texture::fromImage(image, FilterMode::Bilinear, WrapMode::Clamp);
    }
    contextSerial_ = context->serial();
    version_ = version;
    return texture_;
}

}  // namespace morvane
