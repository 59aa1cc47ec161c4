/*
 * Holds a canvas mesh in one vertex array with a vertex and an index buffer, and draws ranges of
 * it. upload() creates the GL objects on first use, or again when the context serial differs from
 * the one remembered by create(), so it has to run before draw() in each new context. Both leave
 * no vertex array bound.
 */
#include "platform/canvas/UiMeshBuffer.h"

#include "platform/gfx/GlContext.h"
#include "platform/gfx/VertexLayout.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace morvane {

void UiMeshBuffer::create() {
    GLuint names[2] = {0, 0};
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, names);
    vertexArray_ = GlHandle(vao, [](unsigned n) { glDeleteVertexArrays(1, &n); });
    vertices_ = GlHandle(names[0], [](unsigned n) { glDeleteBuffers(1, &n); });
    indices_ = GlHandle(names[1], [](unsigned n) { glDeleteBuffers(1, &n); });
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, names[0]);
    // The vertex array records this index buffer binding, so draw() needs to bind only the vertex
    // array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[1]);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(VertexLayout::kColor);
    // GL_TRUE normalizes the bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(VertexLayout::kUv);
    glVertexAttribPointer(VertexLayout::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glDisableVertexAttribArray(VertexLayout::kNormal);
    glDisableVertexAttribArray(VertexLayout::kUv2);
    glBindVertexArray(0);
    contextSerial_ = GlContext::current()->serial();
}

void UiMeshBuffer::upload(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices) {
    if (!vertexArray_ || contextSerial_ != GlContext::current()->serial()) create();
    glBindVertexArray(vertexArray_.get());
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array, so it
    // must be bound again before glBufferData.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void UiMeshBuffer::draw(std::uint32_t first, std::uint32_t count) const {
    glBindVertexArray(vertexArray_.get());
    // With an index buffer bound, the pointer argument is a byte offset: first = 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t(first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

}  // namespace morvane
