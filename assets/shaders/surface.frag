// The one material. Squaring and square root stand in for the sRGB curve: they are cheap, and a face lit by exactly 1
// still shows exactly its palette colour.
in vec4 vColor;
#if LIT
in vec4 vNormal;
#endif
#if SHADOWED
in vec3 vShadow;
uniform highp sampler2D uShadowMap;
#endif
#if TEXTURED || CUSTOM
in vec2 vUv;
#endif
#if TEXTURED
uniform sampler2D uTexture;
#endif
#if WOOD || SPECKLE
in vec3 vGrain;
#endif
#if LAMPS
in vec3 vView;
uniform vec4 uLamps[3 * LAMPS];  // Position and 1 / range squared; colour; direction and cosine of the cone.
#endif
#if CUSTOM
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vWorld;
vec4 Surface(vec4 color);
#endif
out vec4 fragment;

uniform vec4 uMaterial[4];
#define mGloss uMaterial[0].x
#define mSpecular uMaterial[0].y
#define mMetallic uMaterial[0].z
#define mTranslucency uMaterial[0].w
#define mEmission uMaterial[1].rgb
#define mSheen uMaterial[1].w
#define mGrainStrength uMaterial[2].x
#define mCutoff uMaterial[2].y
#define mDecal uMaterial[2].z
#define mSeeThrough uMaterial[2].w
#define mBoxEdge uMaterial[3].x
#define mBoxGain uMaterial[3].y

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Ease(float x) { return x * x * (3.0 - 2.0 * x); }
// Like a sine of period 1 that runs 0..1.
float Wave(float x) { return Ease(abs(fract(x) * 2.0 - 1.0)); }

#if LIT
uniform vec4 uLight[4];
#define lToKey uLight[0].xyz
#define lShadowStrength uLight[0].w
#define lKeyColor uLight[1].rgb
#define lAmbient uLight[2].rgb
#define lPixelToEye uLight[3]

const vec3 kSky = vec3(-0.12, 0.8, -0.588);

#if SHADOWED
// 1 in the light: Chebyshev's bound on the share of nearby casters that are no nearer the light than this point.
float Sunlit() {
  vec2 depth = texture(uShadowMap, vShadow.xy).rg;
  float behind = max(min(vShadow.z, 1.9) - depth.r - 0.0006, 0.0), variance = depth.g * depth.g + 1e-6;
  float dark = Saturate(1.2 * behind * behind / (variance + behind * behind));
  return 1.0 - dark * lShadowStrength;
}
#endif

// A soft box around `centre`, `stretch` times as long along `along` as it is wide.
float SoftBox(vec3 r, vec3 centre, vec3 along, float stretch) {
  vec3 d = r - centre;
  float reach = dot(d, along);
  float squared = dot(d, d) - reach * reach * (1.0 - 1.0 / (stretch * stretch));
  return Ease(Saturate((mBoxEdge - squared) * mBoxGain));
}

// Returns premultiplied sRGB.
vec4 Light(vec4 color) {
  vec3 albedo = color.rgb * color.rgb;
  vec3 n = vNormal.xyz * inversesqrt(dot(vNormal.xyz, vNormal.xyz) + 1e-12);
#if TWO_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
  float open = Saturate(vNormal.w);
  // The eye is taken to be near, whatever the lens, so that reflections travel across flat faces.
  vec3 eye = normalize(vec3(gl_FragCoord.xy * lPixelToEye.xy + lPixelToEye.zw, 1.0));
  vec3 r = reflect(eye, n);
  float rim = Saturate(1.0 + n.z);
  rim *= rim;

  float facing = dot(n, lToKey);
  float sunlit = 1.0;
#if SHADOWED
  sunlit = Sunlit();
#endif
  // The key falls off a little across the view, so that no flat face is one flat colour.
  float key = Saturate(facing * 0.85 + 0.15) * sunlit * (0.98 + 0.25 * (eye.y - eye.x));
  float sky = dot(n, kSky) * 0.5 + 0.5;
  vec3 fill = mix(vec3(0.36, 0.35, 0.39), vec3(0.60, 0.63, 0.70), sky) * lAmbient;
  vec3 light = fill * (0.25 + 0.75 * open) + lKeyColor * (0.54 * key * (0.5 + 0.5 * open));

  // Light that reaches shade has bounced off the thing itself, so shade is richer in colour rather than grey.
  vec3 hue = albedo / (max(albedo.r, max(albedo.g, albedo.b)) + 1e-4);
  float shade = Saturate(1.0 - light.g);
  light += (hue * (0.28 + 0.4 * mTranslucency) - 0.2 - 0.45 * mTranslucency) * shade * light * 1.4;
  // What enters a translucent thing gathers on the side away from the light.
  light += hue * lKeyColor * (mTranslucency * 0.4 * open * rim * Saturate(0.4 - facing));

#if LAMPS
  for (int i = 0; i < 3 * LAMPS; i += 3) {
    vec3 to = uLamps[i].xyz - vView;
    float squared = dot(to, to) + 1e-6, fade = Saturate(1.0 - squared * uLamps[i].w);
    to *= inversesqrt(squared);
    float cone = Saturate((-dot(to, uLamps[i + 2].xyz) - uLamps[i + 2].w) * uLamps[i + 1].w);
    light += uLamps[i + 1].rgb * (fade * fade * Ease(cone) * Saturate(dot(n, to) * 0.7 + 0.3));
  }
#endif

  // Highlights take the eye to be far away: otherwise every glossy table top would catch one and lose its colour.
  vec3 glint = vec3(0.3 * eye.xy, 1.0);
  glint -= 2.0 * dot(n, glint) * n;
  float boxes = SoftBox(glint, vec3(-0.48, 0.6, -0.64), vec3(0.781, 0.625, 0.0), 1.0 + 0.5 * mGloss) * (0.3 + 0.7 * sunlit) +
                SoftBox(glint, vec3(0.86, 0.30, -0.413), vec3(-0.329, 0.944, 0.0), 1.8) * (0.45 * mGloss * mGloss);
  float above = Saturate(r.y * 0.6 + 0.5);
  vec3 shine = lKeyColor * (boxes * (0.45 + 0.5 * mGloss)) + lAmbient * (rim * rim * above * 0.45);
  shine *= mSpecular * open;
  vec3 lit = albedo * light + (albedo * 0.5 + 0.25) * lAmbient * (rim * mSheen * open * 0.5);

#if METAL
  // The studio as a mirror sees it: bright ceiling, a dark band below the horizon, pale floor, and slanted streaks.
  float height = r.y - 0.3 * r.x - 0.8 * eye.y;
  float room = mix(0.6, 0.17, Ease(Saturate(height * 1.8 + 1.9))) + 0.78 * Ease(Saturate(height * 1.3 + 0.85));
  room *= 0.72 + 0.5 * Wave((eye.x + 0.7 * eye.y) * 4.5 + 0.55 * n.x + 0.3 * n.y + 0.3);
  room = mix(0.45 + 0.45 * sky, room, 0.3 + 0.7 * mGloss) * (0.3 + 0.7 * open) * (0.7 + 0.3 * sunlit);
  vec3 mirrored = albedo * mix(hue, vec3(1.0), Saturate(room * 0.8 + 0.2)) * room * (0.8 * lAmbient + 0.3 * light);
  lit = mix(lit, mirrored, mMetallic);
  shine *= mix(vec3(1.0), 0.5 + 0.5 * hue, mMetallic);
#endif

  lit = min(lit + mEmission * vColor.a, 1.0);
  // What is clear is denser at its outline, and its highlights hide what is behind. Both go as it fades out.
  float present = Saturate(color.a * 5.0);
  float alpha = color.a + (1.0 - color.a) * present * mSpecular * mGloss * Saturate(rim * 0.9 + shine.g);
  lit *= 1.0 - 0.5 * (1.0 - color.a) * present * mSpecular * rim * (1.0 - above);
  return vec4(sqrt(lit + min(shine, 1.0) * (1.0 - lit)) * alpha, alpha);
}
#endif

void main() {
  vec4 color = clamp(vColor, 0.0, 1.0);  // Multisampling extrapolates beyond the edges of thin triangles.
#if WOOD
  vec3 p = vGrain;
  float ring = p.z + 0.6 * p.y + 0.9 * Wave(p.x * 0.055 + p.z * 0.11) + 0.35 * Wave(p.x * 0.13 - p.z * 0.23 + p.y * 0.2);
  float line = Wave(ring);
  color.rgb *= 1.0 + vec3(0.75, 1.0, 1.3) * mGrainStrength * (0.45 - 0.6 * line * line - 0.3 * Wave(ring * 3.7) - 0.3 * Wave(ring * 0.23));
#elif SPECKLE
  vec3 cell = fract(floor(vGrain) * vec3(0.1031, 0.1137, 0.0973));
  cell += dot(cell, cell.zyx + 31.32);
  color.rgb *= 1.0 + mGrainStrength * (fract((cell.x + cell.y) * cell.z) - 0.5);
#endif
#if TEXTURED
  vec4 texel = texture(uTexture, vUv);
  vec3 printed = texel.rgb / max(texel.a, 1e-3);
  // Where an opaque material's texture is clear, the plain colour shows.
  vec4 multiplied = color * mix(vec4(texel.rgb + 1.0 - texel.a, 1.0), vec4(printed, texel.a), mSeeThrough);
  float covered = mix(color.a, 1.0, texel.a * Saturate(color.a * 5.0));
  color = mix(multiplied, vec4(mix(color.rgb, printed, texel.a), covered), mDecal);
#endif
#if CUSTOM
  color = clamp(Surface(color), 0.0, 1.0);
#endif
#if CUTOFF
  if (color.a < mCutoff) discard;
#endif
#if OPAQUE
  color.a = 1.0;
#endif
#if LIT
  fragment = Light(color);
#else
  fragment = vec4((color.rgb + mEmission) * color.a, color.a);
#endif
}
