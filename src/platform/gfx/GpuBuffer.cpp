#include "platform/gfx/GpuBuffer.h"

#include <epoxy/gl.h>

#include <cassert>

namespace morvane {

// Uploads go through the copy-write binding so they never disturb a vertex array's bindings.
void GpuBuffer::allocate(const void* data, std::size_t bytes, bool dynamic) {
    if (!buffer_) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer_ = GlHandle(name, [](unsigned n) { glDeleteBuffers(1, &n); });
    }
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_.get());
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(bytes), data, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    bytes_ = bytes;
}

void GpuBuffer::update(std::size_t offset, const void* data, std::size_t bytes) {
    assert(offset + bytes <= bytes_);
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_.get());
    glBufferSubData(GL_COPY_WRITE_BUFFER, GLintptr(offset), GLsizeiptr(bytes), data);
}

}  // namespace morvane
