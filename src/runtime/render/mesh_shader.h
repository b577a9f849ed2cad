/*
 * Holds the GLSL source of the model pass: a shared block of varyings, a vertex stage that does
 * nearly all of the lighting, and a fragment stage that joins the result with the light map. The
 * strings leave PASS undefined, so whoever builds the program has to define it, as an output for
 * the vertex stage and an input for the fragment stage. The feature switches must be the same for
 * both stages, because they decide which varyings exist on each side.
 */
#pragma once

#include <string_view>

// The shader of all models. In software every instruction of the fragment stage is paid a million times a
// frame, so whatever can be is worked out per vertex, and PATTERN, SHINE, DISSOLVE and BLEND are compiled in
// only where used.

namespace vt {

// The fragment stage computes vBase + vResponse * lamp, so both must stay linear and free of tone
// mapping. vGround.z is clamped to 0..1 there: at 0 the shade of the map counts fully, at 1 not at
// all. vDissolve carries the place in the wave field and, in w, the amount burnt. vAlpha holds the
// opacity and then the share of it that is written as alpha.
constexpr std::string_view kMeshVaryings = R"(
PASS vec3 vBase;      // The colour without lamps.
PASS vec3 vResponse;  // What full lamplight adds.
PASS vec3 vGround;    // The place in the light map, and how far above the shade on the ground.
#ifdef PATTERN
PASS vec3 vPattern;
#endif
#ifdef SHINE
PASS vec3 vWorld;
PASS vec3 vNormal;
#endif
#ifdef DISSOLVE
PASS vec4 vDissolve;
#endif
#ifdef BLEND
PASS vec2 vAlpha;
#endif
)";

// The matrix arrives transposed, hence vector * rows, and takes locations 4 to 6. Dividing the
// normal by the squared scale before turning it keeps it upright on unevenly scaled models, and
// 1e-12 guards an axis scaled to zero. Paint replaces the tinted colour instead of multiplying it.
// An upward face leaves the ground shade five times sooner than a side: at a height of 0.23 its
// vGround.z is 0.2 * 5 = 1, while a side gets there at 1.03. Pattern coordinates are multiplied by
// the scale, so stretching a model repeats its pattern instead of stretching it.
constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 paint;
layout(location = 9) in vec4 flash;
layout(location = 10) in vec4 shading;

uniform mat4 worldToClip;
uniform vec4 groundToMap;
uniform vec3 eye, ambient, sunColor, sunDirection;

const vec3 kKey = vec3(-0.42, 0.82, -0.39);  // Shapes are modelled as if all light came from here.
const float kBrightest = 3.0;

void main() {
  vec3 world = vec4(position, 1.0) * rows;
  mat3 basis = transpose(mat3(rows));
  vec3 scale = vec3(length(basis[0]), length(basis[1]), length(basis[2]));
  vec3 n = normalize(basis * (normal / (scale * scale + 1e-12)));
  gl_Position = worldToClip * vec4(world, 1.0);

  vec3 albedo = mix(color.rgb * mix(vec3(1.0), tint.rgb, max(finish.y, shading.z)), paint.rgb, paint.a);
  float emit = max(finish.x, shading.y);
  float key = 0.5 + 0.5 * dot(n, kKey);
  float form = 0.34 + 0.8 * key * key;
  vec3 lit = albedo * min(shading.x, 1.0) * (1.0 - emit);
  vec3 sun = sunColor * max(dot(n, -sunDirection), 0.0);

  // Whatever is brighter than the room also keeps a little light of its own, and a rim.
  float rim = 1.0 - abs(dot(n, normalize(eye - world)));
  float lift = clamp(shading.x - 1.0, 0.0, 1.0) * (1.0 * form + 0.7 * rim * rim);
  vBase = lit * (ambient * (0.25 + form) + sun + lift) + albedo * emit * (0.95 + 0.3 * key) + flash.rgb;
  // Pale paint answers less to lamps, or it would burn out under light that suits the dark floor.
  float pale = max(albedo.r, max(albedo.g, albedo.b));
  vResponse = lit / (0.8 + 0.75 * pale) * kBrightest * (0.3 + 0.7 * form) * clamp(1.15 - 0.16 * world.y, 0.55, 1.0);

  // A face takes the light of the ground in front of it.
  vGround.xy = (world.xz + n.xz * 0.4) * groundToMap.xy + groundToMap.zw;
  vGround.z = (world.y - 0.03) * (1.0 + 4.0 * max(n.y, 0.0)) + emit * 8.0;

#ifdef PATTERN
  vec3 p = position * scale * finish.w;
  vec3 side = abs(normal);
  vPattern.xy = side.y >= max(side.x, side.z) ? vec2(p.x + 0.5, 0.5 - p.z) : vec2((side.x > side.z ? p.z : p.x) + 0.5, -p.y);
  vPattern.z = finish.z;
#endif
#ifdef SHINE
  vWorld = world;
  vNormal = n;
#endif
#ifdef DISSOLVE
  vDissolve = vec4(world * 7.0, flash.w);
#endif
#ifdef BLEND
  vAlpha = vec2(color.a * tint.a, shading.w);
#endif
}
)";

// Patterns are doubled, so mid grey leaves the colour alone. The waves sum to -3..3, so before the
// dissolve amount is taken off, left lies in 0..1; what falls below 0 is discarded, and the strip
// up to 0.1 glows like embers. The tone curve takes 1 to about 0.9 and never passes 1.3 / 0.45,
// about 2.9. Colour leaves multiplied by its opacity; where vAlpha.y is 0 the written alpha is 0
// too, which under premultiplied blending adds light and covers nothing.
constexpr std::string_view kMeshFragmentShader = R"(
uniform sampler2D lightMap;
uniform sampler2DArray patterns;
uniform vec4 vignette;
uniform vec3 eye;
uniform vec4 shinePlaces[2], shineColors[2];

out vec4 result;

#ifdef SHINE
vec3 Shine(vec4 place, vec3 color, vec3 n, vec3 mirrored) {
  vec3 toLight = place.xyz - vWorld;
  float squared = dot(toLight, toLight);
  float fade = max(1.0 - squared * place.w, 0.0);
  toLight *= inversesqrt(squared + 1e-4);
  float glint = max(dot(mirrored, toLight), 0.0);
  glint *= glint;
  glint *= glint;
  return color * fade * fade * (0.35 * max(dot(n, toLight), 0.0) + 0.6 * glint * glint);
}
#endif

void main() {
  vec4 lamp = textureLod(lightMap, vGround.xy, 0.0);
#ifdef SHINE
  vec3 n = normalize(vNormal);
  vec3 mirrored = reflect(normalize(vWorld - eye), n);
  // Each lamp's own pool is in the map, so shine scaled by the map stays out of its shadows.
  lamp.rgb += min(lamp.rgb * 3.0, 0.33) * (Shine(shinePlaces[0], shineColors[0].rgb, n, mirrored) +
                                           Shine(shinePlaces[1], shineColors[1].rgb, n, mirrored));
#endif
  vec3 c = (vBase + vResponse * lamp.rgb) * mix(lamp.a, 1.0, clamp(vGround.z, 0.0, 1.0));
  float alpha = 1.0;
#ifdef PATTERN
  vec4 pattern = texture(patterns, vPattern);
  c *= pattern.rgb * 2.0;
  alpha = pattern.a;
#endif
#ifdef DISSOLVE
  vec3 wave = sin(vDissolve.xyz + 1.7 * sin(vDissolve.yzx * 1.9));
  float left = 0.5 + (wave.x + wave.y + wave.z) / 6.0 - vDissolve.w;
  if (left < 0.0) discard;
  c = mix(vec3(2.6, 1.1, 0.25), c, smoothstep(0.02, 0.1, left));
#endif
  vec2 offCenter = gl_FragCoord.xy * vignette.xy + vignette.zw;
  c *= 1.0 - dot(offCenter, offCenter);
  c = 1.3 * c / (1.0 + 0.45 * c);
#ifdef BLEND
  result = vec4(c, vAlpha.y) * (vAlpha.x * alpha);
#else
  result = vec4(c, 1.0);
#endif
}
)";

}  // namespace vt
