// Every mesh, sprite and line. Lighting happens in view space: x right, y up, z away.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: occlusion
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

// Everything that differs between objects is in this stage, where software GL changes uniforms cheaply.
// 0-2: rows of model to view; 3-5: rows of the normal matrix, and scale; 6: colour; 7: texture scale and offset.
uniform vec4 uObject[8];
uniform mat4 uProjection;
uniform mat4 uViewToShadow;
uniform mat4 uViewToWorld;

out vec4 vColor;
#if LIT
out vec4 vNormal;
#endif
#if SHADOWED
out vec3 vShadow;
#endif
#if TEXTURED || CUSTOM
out vec2 vUv;
#endif
#if WOOD || SPECKLE
out vec3 vGrain;
#endif
#if LAMPS
out vec3 vView;
#endif
#if CUSTOM
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vWorld;
#endif
#if DISPLACED
vec3 Displace(vec3 position, vec3 normal);
#endif

void main() {
  vec4 local = vec4(aPosition, 1.0);
#if DISPLACED
  local.xyz = Displace(aPosition, aNormal.xyz);
#endif
  vec4 view = vec4(dot(uObject[0], local), dot(uObject[1], local), dot(uObject[2], local), 1.0);
  gl_Position = uProjection * view;
  vColor = aColor * uObject[6];
#if LIT
  vec3 normal = aNormal.xyz * mat3(uObject[3].xyz, uObject[4].xyz, uObject[5].xyz);
  vNormal = vec4(normal * inversesqrt(dot(normal, normal) + 1e-30), aNormal.w);
#endif
#if SHADOWED
  vShadow = (uViewToShadow * view).xyz;
#endif
#if TEXTURED || CUSTOM
  vUv = aUv * uObject[7].xy + uObject[7].zw;
#endif
#if WOOD || SPECKLE
  vGrain = aPosition * vec3(uObject[3].w, uObject[4].w, uObject[5].w);
#endif
#if WOOD == 2
  vGrain = vGrain.yxz;
#elif WOOD == 3
  vGrain = vGrain.zyx;
#elif SPECKLE
  // Turned, so that no flat face lies along the boundary of two layers of specks.
  vGrain = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64) * vGrain;
#endif
#if LAMPS
  vView = view.xyz;
#endif
#if CUSTOM
  vLocal = aPosition;
  vLocalNormal = aNormal.xyz;
  vWorld = (uViewToWorld * view).xyz;
#endif
}
