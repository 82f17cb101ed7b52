/*
 * Builds the shared shader sources into one variant and feeds it the values of a batch. The
 * constructor puts the defines ahead of both sources, links them and looks up the uniforms once;
 * use() then makes the program current and sends matrices and mask region. No textures are bound
 * here: the picture is sampled from unit 0 and the mask from unit 1.
 */
#include "platform/gpu/GlProgram.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace qb {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
uniform mat3x2 projection;
uniform mat3x2 toMask;
out vec2 uv;
out vec2 acrossMask;
flat out vec4 tint;

void main() {
    uv = texCoord;
    tint = color;
    acrossMask = toMask * vec3(position, 1.0);
    gl_Position = vec4(projection * vec3(position, 1.0), 0.0, 1.0);
})";

// Per axis, the product of the two step() calls is 1 from 0 to 1 and 0 outside. Without it, pixels
// beyond the mask's region would pick up whatever the mask texture holds there.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec4 maskRegion;
in vec2 uv;
in vec2 acrossMask;
flat in vec4 tint;
out vec4 result;

void main() {
    result = texture(picture, uv) * tint;
#ifdef MASKED
    vec2 inside = step(0.0, acrossMask) * step(acrossMask, vec2(1.0));
    result *= texture(mask, maskRegion.xy + acrossMask * maskRegion.zw).a * inside.x * inside.y;
#endif
#ifdef TO_WINDOW
    result = result.bgra;
#endif
})";

// A compile error is not looked at here: linking then fails, and the constructor reports that. An
// attached shader lives as long as the program, so it can be deleted at once.
void attach(GLuint program, GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setMatrix(GLint location, const Matrix& m) {
    const auto f = [](double value) { return static_cast<float>(value); };
    // Column by column, as mat3x2 expects: x becomes a*x + c*y + tx.
    const std::array columns{f(m.a), f(m.b), f(m.c), f(m.d), f(m.tx), f(m.ty)};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns.data());
}

}  // namespace

GlProgram::GlProgram(bool masked, bool toWindow) : id_(glCreateProgram()) {
    // GLSL accepts #version only ahead of everything else, so the defines follow it.
    std::string head = "#version 300 es\n";
    if (masked) head += "#define MASKED\n";
    if (toWindow) head += "#define TO_WINDOW\n";
    attach(id_, GL_VERTEX_SHADER, head + kVertexShader);
    attach(id_, GL_FRAGMENT_SHADER, head + kFragmentShader);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("OpenGL ES 3 is not usable: it refused the shader");

    projection_ = glGetUniformLocation(id_, "projection");
    toMask_ = glGetUniformLocation(id_, "toMask");
    maskRegion_ = glGetUniformLocation(id_, "maskRegion");
    glUseProgram(id_);
    // Needs the program in use. Without MASKED the location is -1, which OpenGL ignores.
    glUniform1i(glGetUniformLocation(id_, "mask"), 1);
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::use(const Matrix& projection, const DrawList::Batch& batch) const {
    glUseProgram(id_);
    setMatrix(projection_, projection);
    if (!batch.maskSource) return;

    setMatrix(toMask_, batch.style.toMask);
    const auto width = static_cast<float>(batch.maskSource->width());
    const auto height = static_cast<float>(batch.maskSource->height());
    const IntRect& region = batch.style.maskRegion;
    // As fractions of the mask texture: x = 64 in a width of 256 gives 0.25.
    glUniform4f(maskRegion_, static_cast<float>(region.x) / width,
                static_cast<float>(region.y) / height, static_cast<float>(region.width) / width,
                static_cast<float>(region.height) / height);
}

}  // namespace qb
