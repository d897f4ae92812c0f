// The floor's shadow, worked out in the light's view from the shadow map alone. That map holds the undersides of
// things, so it also tells how high each is above the floor. Red is blurred a little and green a lot.
uniform highp sampler2D uSource;
out vec4 fragment;

#if BLUR
uniform ivec2 uStep;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(uSource, 0) - 1;
  vec2 sum = vec2(0.0), total = vec2(0.0);
  for (int i = -BLUR; i <= BLUR; ++i) {
    vec2 weight = exp(-float(i * i) / (2.0 * vec2(1.15 * 1.15, 3.4 * 3.4)));
    sum += weight * texelFetch(uSource, clamp(at + i * uStep, ivec2(0), last), 0).rg;
    total += weight;
  }
  fragment = vec4(sum / total, 0.0, 1.0);
}
#else
uniform vec4 uHeight;    // From shadow-map coordinates to height above the floor, in shadow ranges.
uniform vec2 uStrength;  // Cast and contact shadow.

void main() {
  vec2 dark = vec2(0.0);
  for (int i = 0; i < 4; ++i) {
    ivec2 at = ivec2(gl_FragCoord.xy) * 2 + ivec2(i & 1, i >> 1);
    float depth = texelFetch(uSource, at, 0).r;
    float height = dot(uHeight, vec4((vec2(at) + 0.5) / SHADOW_SIZE, depth, 1.0));
    float covered = depth < 1.0 ? clamp(1.5 + height * 50.0, 0.0, 1.0) : 0.0;
    float near = clamp(1.0 - height * 16.0, 0.0, 1.0), touching = clamp(1.0 - height * 55.0, 0.0, 1.0);
    float thrown = uStrength.x * clamp(1.0 - height * 2.0, 0.45, 1.0);
    dark += covered * (thrown * vec2(0.6 * near, 1.0 - 0.6 * near) + uStrength.y * touching * vec2(0.55, 0.9));
  }
  fragment = vec4(0.25 * dark, 0.0, 1.0);
}
#endif
