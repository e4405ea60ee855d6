/*
 * Holds the GLSL from which `MeshPainter` assembles one program for each set of features: the
 * `#define` lines come first, then the lamp function that both stages share, then the stage
 * itself. `place`, `cutaway` and `remnant` must be defined by the strings joined in between. Each
 * varying is declared under the same condition in both stages and has to stay so, or the program
 * does not link.
 */
#pragma once

// The sources of the lit meshes' shaders. Faces are flat, so all but shadows and lamps is worked out at the vertices.
namespace platform {

// A lamp's strength is (1 - distance² / range²) to the 16th power. Of that bracket, `reach` is all that is linear
// across a face and can be interpolated, which leaves a pixel one square to subtract for all four lamps.
inline constexpr const char* kLampShader = R"(
vec4 lampStrength(vec4 reach, vec4 falloff, vec3 fromEye) {
    vec4 strength = max(reach - falloff * dot(fromEye, fromEye), 0.0);
    strength *= strength;
    strength *= strength;
    strength *= strength;
    return strength * strength;
})";

// With v the vertex and L the lamp, both relative to the eye, the bracket is peak - f|v - L|².
// `lampReachAtEye` holds peak - f|L|², `lampReach` adds 2f(v·L), and f|v|² is left to the pixel. A
// vector times `lampPlaces` gives one dot product per lamp. `lampFacing` grows with the lamp's
// height over the face's plane: 0 at 1.4 units behind it, 1 at 2.6 in front. The 1e-6 keeps the
// weights' sum above zero where no lamp reaches. The sign of `inNormal.w` tells gloss (positive)
// from glow (negative).
inline constexpr const char* kLitVertexShader = R"(
uniform mat4 worldToClip;
uniform vec3 eye, sky, equator, ground, sun, sunDirection;
uniform vec4 tint;
uniform float unlit;
out vec4 baseColor;

#ifdef SHADOWS
uniform mat4 worldToShadow;
uniform float shadowTexel;
out vec3 sunColor;
out vec3 shadowPoint;
#endif
#ifdef FOG
uniform vec2 fog;
out float fogShare;
#endif
#ifdef LAMPS
uniform mat4 lampPlaces, lampHues;
uniform vec4 lampReachAtEye, lampFalloff;
out vec3 fromEye, lampColor;
out vec4 lampReach, lampFacing;
#endif
#if defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
out vec3 worldPosition;
#endif

void main() {
    vec3 position, normal;
    place(position, normal);
    gl_Position = worldToClip * vec4(position, 1.0);

    vec4 color = inColor * tint;
    float gloss = max(inNormal.w, 0.0);
    float glow = max(-inNormal.w, unlit);
    vec3 toEye = normalize(eye - position);
    float facing = max(-dot(normal, sunDirection), 0.0);
    float highlight = max(dot(normal, normalize(toEye - sunDirection)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);

    vec3 ambient = equator + (sky - equator) * max(normal.y, 0.0) + (ground - equator) * max(-normal.y, 0.0);
    vec3 shaded = color.rgb * ambient + sky * (gloss * 0.22 * grazing * grazing);
    // The sun's light rises quickly as a face turns to it, which keeps slanted faces bright.
    vec3 sunny = sun * (color.rgb * (facing * (1.5 - 0.5 * facing)) + gloss * 0.55 * highlight * highlight) * (1.0 - glow);
    baseColor = vec4(mix(shaded, color.rgb, glow), color.a);

#ifdef SHADOWS
    sunColor = sunny;
    shadowPoint = (worldToShadow * vec4(position + normal * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
#else
    baseColor.rgb += sunny;
#endif
#ifdef FOG
    fogShare = (gl_Position.w - fog.x) * fog.y;
#endif
#ifdef LAMPS
    fromEye = position - eye;
    lampReach = lampReachAtEye + 2.0 * lampFalloff * (vec4(fromEye, 0.0) * lampPlaces);
    lampFacing = (vec4(normal, 0.0) * lampPlaces - dot(normal, fromEye)) * 0.25 + 0.35;
    vec4 weights = lampStrength(lampReach, lampFalloff, fromEye) + lampFalloff * 1e-6;
    lampColor = color.rgb * (1.0 - glow) * (lampHues * weights).rgb / dot(weights, vec4(1.0));
#endif
#if defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
    worldPosition = position;
#endif
})";

// The steps run in order: the fog also covers sun and lamplight, and the mask darkens the fogged
// colour, to black outside its area. `CUT_OUT` keeps just the pixels that `CUT_RIM` discards as
// whole, so none is drawn by both. `beyondMap` rises from 0 at 0.475 off the map's centre to 1 at
// its edge, 0.5, so that shadows fade out there instead of ending in a line. The lamps' sum is
// capped at 1 because `lampHues` already carries `lampLimit`.
inline constexpr const char* kLitFragmentShader = R"(
in vec4 baseColor;
out vec4 result;

#ifdef SHADOWS
uniform sampler2DShadow shadowMap;
in vec3 sunColor;
in vec3 shadowPoint;
#endif
#ifdef LAMPS
uniform vec4 lampFalloff;
in vec3 fromEye, lampColor;
in vec4 lampReach, lampFacing;
#endif
#ifdef PROJECTOR
uniform sampler2D _ShadowTex;
// The mask's corner, and one over its size.
uniform vec4 maskArea;
uniform float maskBlend;
#endif
#ifdef FOG
uniform vec3 fogColor;
in float fogShare;
#endif
#if defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
in vec3 worldPosition;
#endif

void main() {
    vec3 color = baseColor.rgb;
    float alpha = baseColor.a;
#ifdef CUT_OUT
    if (cutaway(worldPosition) < 1.0)
        discard;
#endif
#ifdef CUT_RIM
    float kept = cutaway(worldPosition);
    alpha *= mix(remnant(worldPosition, kept), 1.0, smoothstep(0.85, 1.0, kept));
    if (kept >= 1.0 || alpha < 0.01)
        discard;
#endif
#ifdef SHADOWS
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float beyondMap = clamp(max(offCentre.x, offCentre.y) * 40.0 - 19.0, 0.0, 1.0);
    color += sunColor * max(texture(shadowMap, shadowPoint), beyondMap);
#endif
#ifdef LAMPS
    vec4 lamplight = lampStrength(lampReach, lampFalloff, fromEye) * clamp(lampFacing, 0.0, 1.0);
    color += lampColor * min(dot(lamplight, vec4(1.0)), 1.0);
#endif
#ifdef FOG
    color = mix(color, fogColor, clamp(fogShare, 0.0, 1.0));
#endif
#ifdef PROJECTOR
    vec2 maskPoint = (worldPosition.xz - maskArea.xy) * maskArea.zw;
    vec2 mask = texture(_ShadowTex, maskPoint).rg;
    color *= maskPoint == clamp(maskPoint, 0.0, 1.0) ? sqrt(mix(mask.g, mask.r, maskBlend)) : 0.0;
#endif
    result = vec4(min(color, 1.0) * alpha, alpha);
})";

} // namespace platform
