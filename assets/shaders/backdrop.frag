// The gradient, and where the floor is shadowed the gradient darkened: drawing over is cheaper than blending.
uniform vec3 uBottom, uTop, uShade;
uniform vec4 uPixelToUv;
uniform sampler2D uPicture, uFloor;
in vec2 vPlace;
out vec4 fragment;

void main() {
  vec2 uv = gl_FragCoord.xy * uPixelToUv.xy + uPixelToUv.zw;
  vec3 color = mix(uBottom, uTop, clamp(uv.y, 0.0, 1.0));
#if PICTURE
  vec4 texel = texture(uPicture, uv);
  color = color * (1.0 - texel.a) + texel.rgb;
#endif
#if FLOOR
  vec2 dark = texture(uFloor, vPlace).rg;
  vec2 inside = min(vPlace, 1.0 - vPlace);
  float fade = clamp(min(inside.x, inside.y) * 20.0, 0.0, 1.0);
  color *= mix(vec3(1.0), uShade, min(dark.r + dark.g, 1.0) * fade);
#endif
  fragment = vec4(color, 1.0);
}
