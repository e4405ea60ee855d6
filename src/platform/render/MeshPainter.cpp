#include "platform/render/MeshPainter.h"

#include "platform/base/Text.h"
#include "platform/render/Cutaway.h"
#include "platform/render/MeshShaders.h"
#include "platform/render/Projector.h"
#include "platform/render/ShadowMap.h"
#include "platform/scene/Time.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

enum Feature : unsigned {
    kSkinned = 1,
    kShadows = 2,
    kLamps = 4,
    kFog = 8,
    kProjector = 16,
    // What lies outside the cutaway, and what fades along its rim.
    kCutOut = 32,
    kCutRim = 64,
};

constexpr int kShadowUnit = 1;
constexpr int kMaskUnit = 2;

std::string definitions(unsigned features) {
    static constexpr std::pair<Feature, const char*> kNames[] = {
        {kSkinned, "SKINNED"},     {kShadows, "SHADOWS"}, {kLamps, "LAMPS"},    {kFog, "FOG"},
        {kProjector, "PROJECTOR"}, {kCutOut, "CUT_OUT"},  {kCutRim, "CUT_RIM"},
    };
    std::string text;
    for (const auto& [feature, name] : kNames)
        if (features & feature)
            text += format("#define {}\n", name);
    return text;
}

unsigned featuresOf(const MeshPainter::Scene& scene, const DrawItem& item, bool glowing) {
    unsigned features = 0;
    if (item.skeleton)
        features |= kSkinned;
    if (scene.shadows && item.receiveShadows && !glowing)
        features |= kShadows;
    if (scene.lighting.lampCount > 0 && !glowing)
        features |= kLamps;
    if (scene.lighting.fog.y > 0)
        features |= kFog;
    if (scene.projector)
        features |= kProjector;
    return features;
}

// In the form that `LAMPS` takes them: one lamp in each component of a vector, placed relative to the eye.
void informOfLamps(const gl::Program& program, const Lighting& light, Vec3 eye) {
    static_assert(Lighting::kMaxLamps == Vec4::length());
    Mat4 places(0), hues(0);
    Vec4 peaks(0), falloffs(0);
    for (int lamp = 0; lamp < light.lampCount; ++lamp) {
        const Vec3 color = light.lampColors[lamp];
        const float strength = std::max({color.r, color.g, color.b, 1e-6f});
        places[lamp] = Vec4(Vec3(light.lampPlaces[lamp]) - eye, 0);
        hues[lamp] = Vec4(color / strength * light.lampLimit, 0);
        peaks[lamp] = std::pow(strength / light.lampLimit, 1 / 16.0f);
        falloffs[lamp] = peaks[lamp] * light.lampPlaces[lamp].w;
        peaks[lamp] -= falloffs[lamp] * lengthSquared(Vec3(places[lamp]));
    }
    program.set("lampPlaces", places);
    program.set("lampHues", hues);
    program.set("lampReachAtEye", peaks);
    program.set("lampFalloff", falloffs);
}

void inform(const gl::Program& program, const MeshPainter::Scene& scene) {
    const Lighting& light = scene.lighting;
    program.set("worldToClip", scene.worldToClip);
    program.set("eye", scene.eye);
    program.set("sky", light.sky);
    program.set("equator", light.equator);
    program.set("ground", light.ground);
    program.set("sun", light.sun);
    program.set("sunDirection", light.sunDirection);
    program.set("fogColor", light.horizon);
    program.set("fog", light.fog);
    informOfLamps(program, light, scene.eye);
    if (scene.shadows) {
        scene.shadows->texture().bind(kShadowUnit);
        program.set("shadowMap", kShadowUnit);
        program.set("worldToShadow", scene.shadows->worldToClip());
        program.set("shadowTexel", scene.shadows->texelSize());
    }
    if (const Projector* projector = scene.projector) {
        const Vec2 size = Vec2(scene.projectedMask->width(), scene.projectedMask->height()) * projector->texelSize;
        const float elapsed = float(Time::sinceSceneLoad()) - projector->_StartTime;
        scene.projectedMask->bind(kMaskUnit);
        program.set("_ShadowTex", kMaskUnit);
        program.set("maskArea", Vec4(projector->origin, 1.0f / size));
        program.set("maskBlend", std::clamp(elapsed / projector->blendSeconds, 0.0f, 1.0f));
    }
    if (scene.cutaway)
        scene.cutaway->apply(program);
}

// Whether the sun's depths have nothing to say of any point of the box: all of it lies beyond one edge of the map,
// where a face is lit as if nothing stood in the sun's way.
bool beyondShadows(const Bounds& box, const ShadowMap& shadows) {
    const float margin = shadows.texelSize();
    const Bounds grown{box.min - margin, box.max + margin};
    Vec2 low(kFarAway), high(-kFarAway);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 point = shadows.worldToClip() * Vec4(grown.corner(corner), 1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return glm::any(glm::greaterThanEqual(low, Vec2(1))) || glm::any(glm::lessThanEqual(high, Vec2(-1)));
}

} // namespace

void MeshPainter::draw(const Scene& scene, std::vector<DrawItem> items, const std::function<void()>& backdrop) {
    informed_.clear();
    // Near to far, so that hidden faces fail the depth test early; what is flat, like the ground, hides least. Under
    // the sun the characters come first, and what lies beyond its depths, which is lit the same without reading them
    // and more cheaply: in software the first face that reads the depths waits for them, so the vertices of these are
    // worked while the rasteriser finishes the depths and the last frame.
    using Place = std::tuple<bool, bool, float>;
    std::vector<std::pair<Place, DrawItem>> placed;
    placed.reserve(items.size());
    for (DrawItem& item : items) {
        // From here on the flag means that the opening passes through the item.
        item.fadesWhenInTheWay = item.fadesWhenInTheWay && scene.cutaway && scene.cutaway->reaches(item.bounds);
        bool first = item.skeleton && !item.receiveShadows;
        if (scene.shadows && item.receiveShadows && beyondShadows(item.bounds, *scene.shadows)) {
            item.receiveShadows = false;
            first = true;
        }
        const Place place{scene.shadows && !first, item.bounds.size().y < 1,
                          lengthSquared(item.bounds.center() - scene.eye)};
        placed.emplace_back(place, std::move(item));
    }
    std::ranges::stable_sort(placed, {}, &std::pair<Place, DrawItem>::first);
    std::ranges::transform(placed, items.begin(), [](auto& each) { return std::move(each.second); });

    glEnable(GL_DEPTH_TEST);
    // Of two faces in one plane the first drawn shows, and that is the one modelled last.
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const DrawItem& item : items) {
        if (item.material.tint.a < 1)
            continue;
        prepare(scene, item, item.fadesWhenInTheWay ? kCutOut : 0u);
        item.drawSolid(scene.eye);
    }
    glDepthFunc(GL_LEQUAL);
    if (backdrop)
        backdrop();

    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // See-through faces blend far to near, after what lies flat, whichever came first among the solids.
    std::vector<const DrawItem*> seeThrough;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->material.tint.a < 1 || item->mesh->hasSeeThroughFaces())
            seeThrough.push_back(&*item);
    std::ranges::stable_sort(seeThrough, {}, [&scene](const DrawItem* item) {
        return std::pair(item->bounds.size().y >= 1, -lengthSquared(item->bounds.center() - scene.eye));
    });
    for (const DrawItem* item : seeThrough) {
        const bool faded = item->material.tint.a < 1;
        prepare(scene, *item, item->fadesWhenInTheWay ? kCutOut : 0u, !faded && item->mesh->seeThroughFacesGlow());
        faded ? item->mesh->drawAll() : item->mesh->drawSeeThrough();
    }
    glDepthMask(GL_TRUE);

    std::erase_if(items, [](const DrawItem& item) { return !item.fadesWhenInTheWay; });
    if (!items.empty())
        drawCutRim(scene, items);
}

void MeshPainter::drawCutRim(const Scene& scene, std::span<const DrawItem> items) {
    glDepthFunc(GL_LESS);
    for (const DrawItem& item : items) {
        const gl::ScissorScope scissor(scene.cutaway->area(item.bounds, scene.worldToClip, scene.picture));
        prepare(scene, item, kCutRim);
        item.drawSolid(scene.eye);
    }
    glDepthFunc(GL_LEQUAL);
}

void MeshPainter::prepare(const Scene& scene, const DrawItem& item, unsigned features, bool glowing) {
    features |= featuresOf(scene, item, glowing);
    auto found = programs_.find(features);
    if (found == programs_.end()) {
        const std::string head = definitions(features) + kLampShader;
        found = programs_
                    .try_emplace(features, head + kMeshVertexInput + kLitVertexShader,
                                 head + kCutawayShader + kLitFragmentShader)
                    .first;
    }
    const gl::Program& program = found->second;
    program.use();
    if (std::ranges::find(informed_, features) == informed_.end()) {
        informed_.push_back(features);
        inform(program, scene);
    }
    setPlacement(program, item);
    program.set("tint", item.material.tint);
    program.set("unlit", item.material.unlit ? 1.0f : 0.0f);
}

} // namespace platform
