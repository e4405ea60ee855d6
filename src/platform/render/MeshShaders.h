#pragma once

// The sources of the lit meshes' shaders. Faces are flat, so all but shadows and lamps is worked out at the vertices.
namespace platform {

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
out vec3 surfaceColor;
out vec3 worldNormal;
#endif
#if defined(LAMPS) || defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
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
    surfaceColor = color.rgb * (1.0 - glow);
    worldNormal = normal;
#endif
#if defined(LAMPS) || defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
    worldPosition = position;
#endif
})";

inline constexpr const char* kLitFragmentShader = R"(
in vec4 baseColor;
out vec4 result;

#ifdef SHADOWS
uniform sampler2DShadow shadowMap;
in vec3 sunColor;
in vec3 shadowPoint;
#endif
#ifdef LAMPS
uniform vec4 lampPlaces[LAMPS];
uniform vec4 lampColors[LAMPS];
uniform float lampLimit;
in vec3 surfaceColor;
in vec3 worldNormal;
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
#if defined(LAMPS) || defined(CUT_OUT) || defined(CUT_RIM) || defined(PROJECTOR)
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
    vec3 lamplight = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - worldPosition;
        float reach = max(1.0 - dot(toLamp, toLamp) * lampPlaces[i].w, 0.0);
        reach *= reach;
        reach *= reach;
        reach *= reach;
        float facing = clamp(dot(worldNormal, toLamp) * 0.25 + 0.35, 0.0, 1.0);
        lamplight += lampColors[i].rgb * (facing * reach * reach);
    }
    color += surfaceColor * lamplight * (lampLimit / max(lamplight.r, lampLimit));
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
