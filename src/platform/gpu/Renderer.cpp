/*
 * Turns draw lists into OpenGL calls for three kinds of target: the window, an offscreen
 * renderbuffer and a picture's texture. Each draw method binds its framebuffer, clears it where
 * needed and leaves the rest to submit(), which uploads the vertices once and then draws batch by
 * batch. Buffers, framebuffers and programs live in Context, made on first use and dropped with
 * the OpenGL context. Binding and scissor state carries over between calls, so the order of steps
 * matters.
 */
#include "platform/gpu/Renderer.h"

#include <array>
#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/gpu/GlProgram.h"

namespace qb {
namespace {

constexpr std::array<GLuint, 6> kQuadCorners{0, 1, 2, 2, 1, 3};

// OpenGL takes offsets into a buffer as pointers.
const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The channels go in blue first, to match the byte order of the textures. The scissor test is
// switched off because it would confine glClear, and submit() leaves it on.
void clear(Argb color) {
    const Pixel pixel = premultiply(color);
    const auto part = [](unsigned channel) { return static_cast<float>(channel) / 255; };
    glDisable(GL_SCISSOR_TEST);
    glClearColor(part(blueOf(pixel)), part(greenOf(pixel)), part(redOf(pixel)),
                 part(alphaOf(pixel)));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Row 0 of the target is the top row of the picture, so nothing needs flipping. The rows are
// written as one block from the first row onwards.
void readInto(BitmapData& pixels) {
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.writableRow(0));
    pixels.markChanged(pixels.rect());
}

}  // namespace

// The OpenGL objects that every draw shares. The constructor leaves both buffers bound, and
// upload() relies on that.
struct Renderer::Context {
    Context() {
        glGenBuffers(buffers.size(), buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glGenFramebuffers(1, &pictureTarget);
        glGenFramebuffers(1, &screenTarget);
        glGenRenderbuffers(1, &screen);

        using Vertex = DrawList::Vertex;
        // glVertexAttribPointer remembers the buffer bound at the time, so the vertex buffer has
        // to be bound before this. Anything but a float is normalised: a colour byte of 255
        // arrives as 1.0.
        const auto describe = [](GLuint attribute, GLint size, GLenum type, std::size_t at) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                                  offset(at));
        };
        describe(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
        describe(GlProgram::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
        describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        // For premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1,
        // 0.5, 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    ~Context() {
        glDeleteBuffers(buffers.size(), buffers.data());
        glDeleteFramebuffers(1, &pictureTarget);
        glDeleteFramebuffers(1, &screenTarget);
        glDeleteRenderbuffers(1, &screen);
    }

    const GlProgram& program(bool masked, bool toWindow) {
        // One slot per variant: masked adds 1 and toWindow adds 2, so a masked draw to the window
        // uses slot 3. Each is compiled when first asked for.
        auto& program = programs[(masked ? 1 : 0) + (toWindow ? 2 : 0)];
        if (!program) program = std::make_unique<GlProgram>(masked, toWindow);
        return *program;
    }

    // Vertices are replaced for every list, but the indices follow the same pattern for any list
    // of quads, so they are rebuilt only when there are too few.
    void upload(const std::vector<DrawList::Vertex>& vertices) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()),
                     vertices.data(), GL_STREAM_DRAW);
        if (vertices.size() <= indexedVertices) return;

        // Twice the need, so that growing lists seldom rebuild. Four vertices give room for eight,
        // with indices 0 1 2 2 1 3 and 4 5 6 6 5 7.
        indexedVertices = vertices.size() * 2;
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < indexedVertices; first += 4) {
            for (const GLuint corner : kQuadCorners) indices.push_back(first + corner);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
    }

    void bindScreen(const IntRect& area) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenTarget);
        // New storage would lose the picture, so it is made only for a new size. That is also why
        // readOffscreen() can bind the screen again before reading.
        if (area == screenArea) return;
        screenArea = area;
        glBindRenderbuffer(GL_RENDERBUFFER, screen);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, area.width, area.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screen);
    }

    std::array<GLuint, 2> buffers{};
    std::size_t indexedVertices = 0;
    std::array<std::unique_ptr<GlProgram>, 4> programs;
    GLuint pictureTarget = 0;
    GLuint screenTarget = 0;
    GLuint screen = 0;
    IntRect screenArea;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Context& Renderer::context() {
    if (!context_) context_ = std::make_unique<Context>();
    return *context_;
}

void Renderer::dropContext() {
    context_.reset();
    // The old tally expires here, which tells each GlTexture that its name is no longer valid.
    memory_ = std::make_shared<GpuMemory>();
}

void Renderer::drawToWindow(const DrawList& list, const IntRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(opaque(kBlack));
    submit(list, area, true);
}

void Renderer::drawOffscreen(const DrawList& list) {
    context().bindScreen(list.target());
    if (!list.coversTarget()) clear(opaque(kBlack));
    submit(list, list.target(), false);
    glFinish();
}

BitmapData Renderer::readOffscreen() {
    const IntRect area = context().screenArea;
    context().bindScreen(area);
    BitmapData pixels(area.width, area.height, false);
    readInto(pixels);
    return pixels;
}

void Renderer::drawInto(TextureSource& target, const DrawList& list,
                        std::optional<Argb> background) {
    GlTexture& texture = GlTexture::bind(target, memory_);
    // With a background the old picture is not needed, so stale pixels are not uploaded.
    if (!background) texture.refresh(target);

    glBindFramebuffer(GL_FRAMEBUFFER, context().pictureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    if (background && !list.coversTarget()) clear(*background);
    submit(list, list.target(), false);
    readInto(*target.pixels());
    // readInto() has just marked the whole bitmap as changed; without this the next refresh()
    // would upload the same pixels again.
    texture.markFresh(target);
    // A texture still attached to a framebuffer that is not bound would keep its storage after
    // being deleted.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void Renderer::bindPicture(unsigned unit, TextureSource& source, bool smoothing) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GlTexture& texture = GlTexture::bind(source, memory_);
    texture.refresh(source);
    texture.setSmoothing(smoothing);
}

void Renderer::submit(const DrawList& list, const IntRect& area, bool toWindow) {
    // A window's rows run upwards; every other target keeps the top row first.
    const double up = toWindow ? -1 : 1;
    // Maps the list's target to OpenGL's range of -1 to 1. In a window y = 0 goes to 1, the top;
    // elsewhere it goes to -1, the first row in memory.
    const Matrix projection{2.0 / list.target().width,     0,  0,
                            up * 2 / list.target().height, -1, -up};
    // From list coordinates to pixels of the target, since glScissor, unlike the shader, takes
    // pixels. With a list 100 high in a window area 200 high at the origin, a clip from y = 0 to
    // 25 becomes 150 to 200.
    const Matrix toArea = projection.then(
        {area.width / 2.0, 0, 0, area.height / 2.0, area.centre().x, area.centre().y});

    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    context().upload(list.vertices());

    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const DrawList::Style& style = batch.style;
        // The mask goes first so that unit 0 is the active one afterwards.
        if (batch.maskSource) bindPicture(1, *batch.maskSource, style.mask.smoothing);
        bindPicture(0, *batch.source, style.picture.smoothing);
        context().program(batch.maskSource != nullptr, toWindow).use(projection, batch);

        const IntRect clip = roundedToPixels(toArea.apply(toRect(style.clip)));
        glScissor(clip.x, clip.y, clip.width, clip.height);
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);

        // Batches lie one after another in the vertex buffer, six indices to a quad, so a batch of
        // 3 quads moves the next one on by 18.
        const std::size_t indices = batch.quads * kQuadCorners.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                       offset(firstIndex * sizeof(GLuint)));
        firstIndex += indices;
    }
}

}  // namespace qb
