/*
 * Wraps OpenGL ES objects so that constructors create them and destructors delete them. To draw, a
 * Program is put in use and given its uniforms, then Geometry::draw sends triangles and counts
 * them in the shared Statistics, which also paces the flushes in software. GL's bindings are state
 * shared by everything here: uploads and binds leave theirs changed, while Framebuffer's
 * constructors put the framebuffer binding back and TargetScope does so for a whole detour to
 * another target.
 */
#include "platform/render/Gl.h"

#include "platform/base/Text.h"
#include "platform/render/Window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace platform::gl {
namespace {

// GLSL ES wants the version line before anything else, so sources must not bring their own.
// Fragment shaders have no default precision for floats, and shadow samplers have none in either
// stage.
constexpr std::string_view kPreamble = "#version 300 es\n"
                                       "precision highp float;\n"
                                       "precision highp int;\n"
                                       "precision highp sampler2DShadow;\n";

// A software rasteriser works on vertices in this thread and on pixels in all the others, but only once it is flushed.
// Flushing this often keeps both busy, and saves a quarter of a frame's time.
constexpr int kTrianglesPerFlush = 3000;

// Serves shaders and programs alike, since both log readers have the same signature. The log is
// cut to 511 characters, and its line breaks become spaces to keep the message on one line.
[[noreturn]] void throwShaderError(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char log[512] = {};
    readLog(object, sizeof log, nullptr, log);
    std::ranges::replace(log, '\n', ' ');
    throw GraphicsError(std::string("The graphics driver refused a shader: ") + log);
}

// Lengths are passed along because a string_view need not end in a null. The status can still be
// read after glDeleteShader, which merely marks a shader that is attached.
GLuint attachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* pieces[] = {kPreamble.data(), source.data()};
    const GLint lengths[] = {GLint(kPreamble.size()), GLint(source.size())};
    glShaderSource(shader, 2, pieces, lengths);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throwShaderError(shader, glGetShaderInfoLog);
    return shader;
}

GLenum componentType(Attribute::Type type) {
    return type == Attribute::floats ? GL_FLOAT : type == Attribute::signedUnitBytes ? GL_BYTE : GL_UNSIGNED_BYTE;
}

GLenum storageFormat(Texture::Format format) {
    return format == Texture::rgba ? GL_RGBA8 : format == Texture::red ? GL_R8 : GL_DEPTH_COMPONENT16;
}

GLint currentFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer;
}

} // namespace

Statistics& statistics() {
    static Statistics current;
    return current;
}

// The renderer's name is read once and the answer kept, so the first call needs a current context.
bool inSoftware() {
    static const bool answer = [] {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return contains(name, "llvmpipe");
    }();
    return answer;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    id_ = glCreateProgram();
    const GLuint shaders[] = {attachShader(id_, GL_VERTEX_SHADER, vertexSource),
                              attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(id_);
    // The shaders are already marked for deletion, so detaching them is what frees them. The
    // linked program no longer needs them.
    for (const GLuint shader : shaders)
        glDetachShader(id_, shader);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked)
        throwShaderError(id_, glGetProgramInfoLog);
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

// Compares the pointers, not the text, which is why names must be literals that outlive the
// program. Equal literals at two addresses just take two entries. A missing uniform is remembered
// as -1, which GL's uniform calls ignore.
int Program::location(const char* name) const {
    for (const auto& [known, location] : locations_)
        if (known == name)
            return location;
    return locations_.emplace_back(name, glGetUniformLocation(id_, name)).second;
}

void Program::set(const char* name, int value) const {
    glUniform1i(location(name), value);
}

void Program::set(const char* name, float value) const {
    glUniform1f(location(name), value);
}

void Program::set(const char* name, Vec2 value) const {
    glUniform2fv(location(name), 1, &value.x);
}

void Program::set(const char* name, Vec3 value) const {
    glUniform3fv(location(name), 1, &value.x);
}

void Program::set(const char* name, Vec4 value) const {
    glUniform4fv(location(name), 1, &value.x);
}

void Program::set(const char* name, Color value) const {
    glUniform4f(location(name), value.r, value.g, value.b, value.a);
}

void Program::set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
}

// An empty span has no front to take the address of, so the uniform then keeps its former values.
void Program::set(const char* name, std::span<const Vec4> values) const {
    if (!values.empty())
        glUniform4fv(location(name), GLsizei(values.size()), &values.front().x);
}

// The vertex array must be bound first, as it records the index buffer's binding and, with each
// glVertexAttribPointer, the vertex buffer that is bound at that moment. Later, binding the array
// alone brings all of this back.
Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &id_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(id_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool normalized = attribute.type == Attribute::unitBytes || attribute.type == Attribute::signedUnitBytes;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, componentType(attribute.type), normalized,
                              GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &id_);
    glDeleteBuffers(2, buffers_);
}

// The first filling is taken to be lasting; a second one marks the geometry as changing, and the
// driver is told so from then on. Binding the vertex array also binds the index buffer that is
// filled below.
void Geometry::uploadBytes(const void* vertices, std::size_t size, std::span<const std::uint32_t> indices) {
    const GLenum usage = std::exchange(filled_, true) ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(id_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), vertices, usage);
    // Without indices, the old index buffer keeps its contents, but draw() no longer reads it.
    indexed_ = !indices.empty();
    if (!indexed_)
        return;
    // Most meshes have few enough vertices for indices of half the size.
    shortIndices_ = std::ranges::max(indices) <= std::numeric_limits<std::uint16_t>::max();
    // A largest index of 65535 still fits into 16 bits; 65536 makes all of them 32 bits wide.
    if (shortIndices_) {
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * sizeof(std::uint16_t)), narrow.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    }
}

// Expects a range within what was last uploaded. GL wants the start of indices in bytes: a `first`
// of 6 becomes 12 with short indices and 24 with long ones. An empty or negative count draws
// nothing and is not counted, which GpuMesh::drawSolid relies on.
void Geometry::draw(int first, int count) const {
    if (count <= 0)
        return;
    glBindVertexArray(id_);
    if (indexed_)
        glDrawElements(GL_TRIANGLES, count, shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * (shortIndices_ ? sizeof(GLushort) : sizeof(GLuint))));
    else
        glDrawArrays(GL_TRIANGLES, first, count);
    ++statistics().drawCalls;
    int& triangles = statistics().triangles;
    // Flushes when the total passes a multiple of kTrianglesPerFlush. From 2900 to 3150 the
    // quotient goes from 0 to 1, so this draw flushes; from 3150 to 3400 it stays 1. A draw that
    // passes several multiples flushes once.
    const int before = std::exchange(triangles, triangles + count / 3);
    if (inSoftware() && before / kTrianglesPerFlush != triangles / kTrianglesPerFlush)
        glFlush();
}

// The storage has a single level and a fixed size, so update() can replace pixels but not enlarge
// it. The texture stays bound to unit 0.
Texture::Texture(int width, int height, Format format, const void* pixels)
    : width_(width), height_(height), format_(format) {
    glGenTextures(1, &id_);
    bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, storageFormat(format), width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // Comparison is what a shadow sampler needs, and a depth texture with linear filtering is
    // incomplete without it.
    if (format == depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (pixels)
        update({0, 0, width, height}, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

// Takes four bytes a pixel, or one for `red`, in rows without padding. By default GL expects rows
// to start at multiples of four bytes, which would misread a `red` area 3 pixels wide.
void Texture::update(Viewport area, const void* pixels) {
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format_ == red ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

// The framebuffer bound before is bound again at the end, so one can be made in the middle of
// drawing.
Framebuffer::Framebuffer(int width, int height, Texture::Format format, Use use) : texture_(width, height, format) {
    const GLint previous = currentFramebuffer();
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    const GLenum attachment = format == Texture::depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_.id(), 0);
    // A `depth` texture is itself the depth attachment, and `red` or flat targets get none;
    // `depth_` then stays 0.
    if (format == Texture::rgba && use == meshes) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Borrows the other's depth buffer, so what was drawn there hides what is drawn here. `ownsDepth_`
// keeps the destructor from deleting it a second time.
Framebuffer::Framebuffer(SharedDepths depths)
    : texture_(depths.of.texture_.width(), depths.of.texture_.height(), Texture::rgba), depth_(depths.of.depth_),
      ownsDepth_(false) {
    const GLint previous = currentFramebuffer();
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Without a depth buffer the id is 0, which GL passes over.
Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id_);
    if (ownsDepth_)
        glDeleteRenderbuffers(1, &depth_);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glViewport(0, 0, texture_.width(), texture_.height());
}

// The scissor test is turned off because it would also clip drawing and clearing in the next
// target.
TargetScope::TargetScope() : framebuffer_(currentFramebuffer()), scissor_(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glDisable(GL_SCISSOR_TEST);
}

TargetScope::~TargetScope() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    (scissor_ ? glEnable : glDisable)(GL_SCISSOR_TEST);
    // These are set outright, not restored. Colours are already multiplied by their alpha, hence
    // the factor GL_ONE. Unit 0 is made active again because Texture::bind leaves its own unit
    // active.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

ScissorScope::ScissorScope(Viewport part) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.width, part.height);
}

// Turns the test off whatever it was before, so an inner scope would also end the effect of an
// outer one.
ScissorScope::~ScissorScope() {
    glDisable(GL_SCISSOR_TEST);
}

// The scissor test applies here too: within a ScissorScope, just that part is cleared.
void clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace platform::gl
