/*
 * Plays a recorded Renderer frame back through OpenGL ES, one batch after another in recorded
 * order. The constructor builds a coloured and a grey program, one shared index list and the fixed
 * blend function. draw then clears the surface and maps window points to the viewport, and
 * drawBatch sets program, scales, blending and vertex pointers for each batch. The calls need the
 * context current in which the constructor ran.
 */
#include "engine/draw/Rasteriser.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/draw/Pictures.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Doubles as the attribute locations: link binds them by name, and the constructor and drawBatch
// use the same numbers.
enum Attribute : GLuint { Position, Texel, Tint };

constexpr size_t kQuadsPerCall = 16384;  // as many as 16-bit indices reach

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform vec2 windowScale;
uniform vec2 texelScale;
varying vec2 uv;
varying vec4 color;
void main() {
    uv = texel * texelScale;
    color = tint;
    gl_Position = vec4(position * windowScale - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 uv;
varying vec4 color;
)";

constexpr const char* kColoredShader = "void main() { gl_FragColor = texture2D(picture, uv) * color; }";

constexpr const char* kGreyShader = R"(
void main() {
    vec4 pixel = texture2D(picture, uv) * color;
    gl_FragColor = vec4(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.a);
})";

void attach(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on while attached to the program.
    glDeleteShader(shader);
}

// Rounds the edges, not the size, so that neighbouring rectangles meet.
void applyPixelRect(void (*apply)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    const auto pixel = [](float coordinate) { return static_cast<GLint>(std::lround(coordinate)); };
    // A rectangle from 10.4 to 20.6 gets the edges 10 and 21, and its neighbour starts at 21.
    // Rounding the width of 10.2 would give 10 and leave a gap.
    apply(pixel(rect.x), pixel(rect.y), pixel(rect.right()) - pixel(rect.x), pixel(rect.top()) - pixel(rect.y));
}

}  // namespace

Rasteriser::Rasteriser() : m_colored(link(kColoredShader)), m_grey(link(kGreyShader)) {
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5, 7.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    for (const GLuint attribute : {Position, Texel, Tint}) glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    Texture::surfaceChanged(true);
}

// The programs go with the context.
Rasteriser::~Rasteriser() {
    Texture::surfaceChanged(false);
}

Rasteriser::Program Rasteriser::link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, {kVertexShader});
    attach(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentSource});
    // Locations take effect at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver could not build the game's shaders");
    return {program, glGetUniformLocation(program, "windowScale"), glGetUniformLocation(program, "texelScale")};
}

void Rasteriser::draw(const Renderer& frame, const Rect& viewport) const {
    // Pictures new to this frame are decoded side by side, while the first of them is waited for.
    for (const Renderer::Batch& batch : frame.batches()) batch.texture->prefetch();
    // glClear obeys the scissor, and the last frame left one on; the area around the viewport has
    // to be cleared too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    applyPixelRect(glViewport, viewport);
    glEnable(GL_SCISSOR_TEST);
    const Size window = frame.window();
    // The scissor is counted in surface pixels and ignores the viewport, so clips need this
    // mapping, while vertices get theirs from the shader and glViewport.
    const Transform toPixels{
        .a = viewport.width / window.width, .d = viewport.height / window.height, .tx = viewport.x, .ty = viewport.y};
    for (const Renderer::Batch& batch : frame.batches()) {
        applyPixelRect(glScissor, toPixels.apply(batch.scope.clip));
        drawBatch(batch, window);
    }
    Texture::uploadPrepared();
    Pictures::keepWithinBudget();
}

void Rasteriser::drawBatch(const Renderer::Batch& batch, Size window) const {
    Texture& texture = *batch.texture;
    texture.bind();
    const Program& program = batch.scope.grey ? m_grey : m_colored;
    glUseProgram(program.name);
    glUniform2f(program.windowScale, 2 / window.width, 2 / window.height);
    // Turns texture points into 0 to 1: at density 2 and 512 pixels across, point 128 becomes 128
    // * 2 / 512 = 0.5.
    glUniform2f(program.texelScale, texture.density() / texture.pixelSize().width,
                texture.density() / texture.pixelSize().height);
    (texture.isOpaque() && !batch.translucent ? glDisable : glEnable)(GL_BLEND);

    const size_t quads = batch.vertices.size() / 4;
    for (size_t first = 0; first < quads; first += kQuadsPerCall) {
        const Renderer::Vertex& vertex = batch.vertices[first * 4];
        // The pointers start at this slice's first vertex, so the same indices from 0 serve each
        // slice. 20000 quads go as 16384 and then 3616.
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.position);
        glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.texel);
        glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof vertex, &vertex.color);
        const auto count = static_cast<GLsizei>(std::min(quads - first, kQuadsPerCall) * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, m_indices.data());
    }
}

Image Rasteriser::readBack(int width, int height) {
    const size_t rowBytes = static_cast<size_t>(width) * Image::kChannels;
    std::vector<uint8_t> bottomUp(rowBytes * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image{width, height};
    // OpenGL returns the bottom row first; copying rows from the end puts the top one first.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
        image.bytes.insert(image.bytes.end(), rowEnd - rowBytes, rowEnd);
    }
    return image;
}

}  // namespace engine
