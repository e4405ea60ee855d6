#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/View.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Owners of OpenGL ES objects. They need the window's context for as long as they live.
namespace platform::gl {

// What has been drawn through `Geometry` since the frame began.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};
Statistics& statistics();

// Whether the processor does the work of a graphics card, through Mesa's llvmpipe.
bool inSoftware();

// The base of whatever lives on the graphics card under an id.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned id() const { return id_; }

protected:
    Object() = default;
    ~Object() = default;

    unsigned id_ = 0;
};

// A vertex and a fragment shader, linked.
class Program : public Object {
public:
    // The version line and high default precisions are put before both sources. Throws GraphicsError.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void use() const;
    // Uniforms of the program in use, by string literal. One that the shaders lack is passed over.
    void set(const char* name, int value) const;
    void set(const char* name, float value) const;
    void set(const char* name, Vec2 value) const;
    void set(const char* name, Vec3 value) const;
    void set(const char* name, Vec4 value) const;
    void set(const char* name, Color value) const;
    void set(const char* name, const Mat4& value) const;
    void set(const char* name, std::span<const Vec4> values) const;

private:
    int location(const char* name) const;

    mutable std::vector<std::pair<const char*, int>> locations_;
};

// One field of a vertex. Its place in the list is its `layout(location)` in the shader.
struct Attribute {
    // A shader reads `bytes` as 0 to 255, `unitBytes` as 0 to 1 and `signedUnitBytes` as -1 to 1.
    enum Type { floats, bytes, unitBytes, signedUnitBytes };

    int count = 0;
    Type type = floats;
    std::size_t offset = 0;
};

// Vertices, and the triangles between them.
class Geometry : public Object {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();

    // Without indices, every three vertices are a triangle.
    template <class V>
    void upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices = {}) {
        uploadBytes(vertices.data(), vertices.size() * sizeof(V), indices);
    }
    // A range of the indices, or of the vertices when there are none.
    void draw(int first, int count) const;

private:
    void uploadBytes(const void* vertices, std::size_t size, std::span<const std::uint32_t> indices);

    unsigned buffers_[2] = {};
    bool indexed_ = false;
    bool shortIndices_ = false;
    bool filled_ = false;
};

// Filtered smoothly and clamped at its edges. A `depth` texture is read through a shadow sampler.
class Texture : public Object {
public:
    enum Format { rgba, red, depth };

    Texture(int width, int height, Format format, const void* pixels = nullptr);
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    void update(Viewport area, const void* pixels);
    void bind(int unit = 0) const;

private:
    int width_;
    int height_;
    Format format_;
};

// A texture to draw into. An `rgba` one comes with a depth buffer, unless it is `flat`.
class Framebuffer : public Object {
public:
    // Whether meshes are drawn into it, or only finished pictures.
    enum Use { meshes, flat };

    Framebuffer(int width, int height, Texture::Format format = Texture::rgba, Use use = meshes);
    // An `rgba` one for meshes, as large as `of`, that draws against its depth buffer. `of` must outlive it.
    struct SharedDepths {
        const Framebuffer& of;
    };
    explicit Framebuffer(SharedDepths depths);
    ~Framebuffer();

    const Texture& texture() const { return texture_; }
    Texture& texture() { return texture_; }
    Viewport area() const { return {0, 0, texture_.width(), texture_.height()}; }
    // Also sets the viewport to all of it.
    void bind() const;

private:
    Texture texture_;
    unsigned depth_ = 0;
    bool ownsDepth_ = true;
};

// Puts back, at the end of its scope, the framebuffer, viewport and scissor test that it found, and leaves the state
// that flat drawing wants: no depth test, no culling, blending of premultiplied colours.
class TargetScope {
public:
    TargetScope();
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    int framebuffer_ = 0;
    int viewport_[4] = {};
    bool scissor_ = false;
};

// While one exists, only that part of the target is drawn on.
class ScissorScope {
public:
    explicit ScissorScope(Viewport part);
    ~ScissorScope();
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;
};

// The colours and depths of the current target.
void clear(Color color);

} // namespace platform::gl
