// A quad from four corners in clip space, with a texture coordinate for each.
uniform vec4 uCorners[4];
uniform vec2 uPlaces[4];
out vec2 vPlace;

void main() {
  gl_Position = vec4(uCorners[gl_VertexID].xy, 0.0, uCorners[gl_VertexID].w);
  vPlace = uPlaces[gl_VertexID];
}
