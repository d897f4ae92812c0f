// The gradient, perhaps under a picture; what the floor's shadow multiplies it by; or a plain copy.
uniform vec3 uBottom, uTop, uShade;
uniform float uEdgeShade;  // In the margins: how dark the screen's soft shadow is where it meets them.
uniform sampler2D uPicture;
in vec2 vPlace;
out vec4 fragment;

void main() {
#if COPY
  vec3 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
#elif FLOOR
  vec2 dark = texture(uPicture, vPlace).ba;
  vec2 inside = min(vPlace, 1.0 - vPlace);
  float fade = clamp(min(inside.x, inside.y) * 20.0, 0.0, 1.0);
  vec3 color = mix(vec3(1.0), uShade, min(dark.r + dark.g, 1.0) * fade);
#else
  vec3 color = mix(uBottom, uTop, clamp(vPlace.y, 0.0, 1.0));
  vec2 outside = max(max(-vPlace, vPlace - 1.0), 0.0);
  color *= 1.0 - uEdgeShade * exp(-max(outside.x, outside.y * 0.5625) * 28.0);
#endif
#if PICTURE
  vec4 texel = texture(uPicture, vPlace);
  color = color * (1.0 - texel.a) + texel.rgb;
#endif
  fragment = vec4(color, 1.0);
}
