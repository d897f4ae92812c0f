// The one material. Squaring and square root stand in for the sRGB curve: they are cheap, and a face lit by exactly 1
// still shows exactly its palette colour.
in vec4 vColor;
#if LIT
in vec4 vNormal;
#endif
#if SHADOWED
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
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
uniform vec4 uLight[6];
#define lToKey uLight[0].xyz
#define lShadowStrength uLight[0].w
#define lKeyColor uLight[1].rgb
#define lAmbient uLight[2].rgb
#define lShadowRight uLight[3].xyz
#define lShadowUp uLight[4].xyz
#define lPixelToEye uLight[5]

const vec3 kSky = vec3(-0.12, 0.8, -0.588);

#if SHADOWED
// 1 in the light. The taps follow the surface's slope, so that a wide kernel does not find the surface itself.
float Sunlit(vec3 n, float facing) {
  const float texel = 1.0 / SHADOW_SIZE, depthTexel = texel / SHADOW_DEPTH;
  vec2 slope = vec2(dot(n, lShadowRight), dot(n, lShadowUp)) * (depthTexel / max(facing, 0.35));
  vec3 centre = vShadow;
  centre.z = min(centre.z, 0.999) - 0.85 * (abs(slope.x) + abs(slope.y)) - 0.2 * depthTexel;
  const vec2 a = vec2(1.15, 0.55), b = vec2(-0.55, 1.15);
  vec3 da = vec3(a * texel, dot(a, slope)), db = vec3(b * texel, dot(b, slope));
  float lit = texture(uShadowMap, centre + da) + texture(uShadowMap, centre - da) + texture(uShadowMap, centre + db) +
              texture(uShadowMap, centre - db);
  // A face turned from the light is its own shadow caster; its shading darkens it smoothly instead.
  return 1.0 - (1.0 - 0.25 * lit) * Saturate(facing * 3.0) * lShadowStrength;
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
  float towardEye = -dot(n, eye);
  vec3 r = eye + 2.0 * towardEye * n;
  float rim = Saturate(1.0 + n.z);
  rim *= rim;

  float facing = dot(n, lToKey);
  float sunlit = 1.0;
#if SHADOWED
  sunlit = Sunlit(n, facing);
#endif
  float key = Saturate(facing * 0.85 + 0.15) * sunlit;
  float sky = dot(n, kSky) * 0.5 + 0.5;
  vec3 fill = mix(vec3(0.36, 0.34, 0.36), vec3(0.60, 0.62, 0.65), sky) * lAmbient;
  vec3 light = fill * (0.25 + 0.75 * open) + lKeyColor * (0.54 * key * (0.5 + 0.5 * open));

  // Light that reaches shade has bounced off the thing itself, so shade is richer in colour rather than grey.
  vec3 hue = albedo / (max(albedo.r, max(albedo.g, albedo.b)) + 1e-4);
  float shade = Saturate(1.0 - light.g);
  light += (hue * (0.26 + 0.5 * mTranslucency) - 0.16 - 0.1 * mTranslucency) * shade * light * 1.4;

#if LAMPS
  for (int i = 0; i < 3 * LAMPS; i += 3) {
    vec3 to = uLamps[i].xyz - vView;
    float squared = dot(to, to) + 1e-6, fade = Saturate(1.0 - squared * uLamps[i].w);
    to *= inversesqrt(squared);
    float cone = Saturate((-dot(to, uLamps[i + 2].xyz) - uLamps[i + 2].w) * uLamps[i + 1].w);
    light += uLamps[i + 1].rgb * (fade * fade * Ease(cone) * Saturate(dot(n, to) * 0.7 + 0.3));
  }
#endif

  float boxes = SoftBox(r, vec3(-0.52, 0.62, -0.588), vec3(0.766, 0.643, 0.0), 1.7) * (0.3 + 0.7 * sunlit) +
                SoftBox(r, vec3(0.86, 0.30, -0.413), vec3(-0.329, 0.944, 0.0), 2.0) * 0.4;
  float above = Saturate(r.y * 0.6 + 0.5);
  vec3 shine = lKeyColor * (boxes * (0.3 + 0.6 * mGloss)) + lAmbient * (rim * rim * above * 0.45);
  shine *= mSpecular * open;
  vec3 lit = albedo * light + (albedo * 0.5 + 0.25) * lAmbient * (rim * mSheen * open * 0.5);

#if METAL
  // The studio as a mirror sees it: bright ceiling, a dark band below the horizon, pale floor, and slanted streaks.
  float height = r.y - 0.3 * r.x;
  float room = mix(0.52, 0.16, Ease(Saturate(height * 1.5 + 1.4))) + 0.72 * Ease(Saturate(height * 1.25 + 0.72));
  room *= 0.8 + 0.42 * Wave(r.x * 1.3 + r.y * 0.9 + 0.35);
  room = mix(0.45 + 0.45 * sky, room, 0.3 + 0.7 * mGloss) * (0.3 + 0.7 * open) * (0.7 + 0.3 * sunlit);
  vec3 mirrored = albedo * mix(hue, vec3(1.0), Saturate(room * 0.8 + 0.2)) * room * (0.8 * lAmbient + 0.3 * light);
  lit = mix(lit, mirrored, mMetallic);
  shine *= mix(vec3(1.0), 0.5 + 0.5 * hue, mMetallic);
#endif

  lit = min(lit + mEmission * vColor.a, 1.0);
  // What is clear is denser at its outline, and its highlights hide what is behind. Both go as it fades out.
  float present = Saturate(color.a * 5.0);
  float alpha = color.a + (1.0 - color.a) * present * mSpecular * mGloss * Saturate(rim * 0.9 + shine.g);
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
