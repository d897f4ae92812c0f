// Turns the casters' depths, seen from the light, into the blurred shadow map. Depths are in shadow ranges.
//   r, g: mean and deviation of the nearest depth, from which a surface estimates how much light reaches it.
//   b, a: the floor's darkness, blurred a little and a lot.
uniform highp sampler2D uSource;
out vec4 fragment;

#if BLUR
uniform ivec2 uStep;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(uSource, 0) - 1;
  float centre = texelFetch(uSource, at, 0).r;
  vec4 sum = vec4(0.0), total = vec4(0.0);
  for (int i = -2; i <= 2; ++i) {
    vec4 texel = texelFetch(uSource, clamp(at + i * uStep, ivec2(0), last), 0);
    float offset = texel.r - centre;
    vec4 weight = vec4(exp(-float(i * i) / vec3(1.3, 1.3, 2.6)), 0.0);
    sum += weight * vec4(offset, offset * offset + texel.g * texel.g, texel.b, 0.0);
    total += weight;
  }
  for (int i = -BLUR; i <= BLUR; ++i) {
    float weight = exp(-float(i * i) / 21.0);
    sum.a += weight * texelFetch(uSource, clamp(at + i * uStep, ivec2(0), last), 0).a;
    total.a += weight;
  }
  sum /= total;
  fragment = vec4(centre + sum.r, sqrt(max(sum.g - sum.r * sum.r, 0.0)), sum.ba);
}
#else
uniform vec4 uHeight;    // From a place in the map and a depth to the height above the floor.
uniform vec2 uStrength;  // Of the floor's cast and contact shadow.

void main() {
  vec4 depths;
  vec2 dark = vec2(0.0);
  for (int i = 0; i < 4; ++i) {
    ivec2 at = ivec2(gl_FragCoord.xy) * 2 + ivec2(i & 1, i >> 1);
    vec2 found = texelFetch(uSource, at, 0).rg;  // The nearest face, and the nearest underside.
    vec4 place = vec4((vec2(at) + 0.5) / vec2(textureSize(uSource, 0)), 0.0, 1.0);
    float base = dot(uHeight, place), top = base + uHeight.z * found.r;
    bool empty = found.r >= SHADOW_FAR;
    // Open floor counts as a surface: a far depth would swamp the statistics at every outline.
    depths[i] = empty ? clamp(-base / min(uHeight.z, -0.01), -SHADOW_FAR, SHADOW_FAR) : found.r;

    float height = max(found.g < SHADOW_FAR ? base + uHeight.z * found.g : top, 0.0);
    float covered = empty ? 0.0 : clamp(1.0 + top * 50.0, 0.0, 1.0);
    float near = clamp(1.0 - height * 16.0, 0.0, 1.0), touching = clamp(1.0 - height / CONTACT_HEIGHT, 0.0, 1.0);
    float thrown = uStrength.x * clamp(1.0 - height * 2.0, 0.45, 1.0);
    dark += covered * (thrown * vec2(0.6 * near, 1.0 - 0.6 * near) + uStrength.y * touching * vec2(0.55, 0.9));
  }
  float mean = dot(depths, vec4(0.25));
  fragment = vec4(mean, 0.5 * length(depths - mean), 0.25 * dark);
}
#endif
