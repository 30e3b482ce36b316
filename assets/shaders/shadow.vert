// Keeps the place and the size of its object but not its turn, so that the shadow always points away from the masts.
void displace() {
  mat4 place = uMatrices[gl_InstanceID];
  float size = length(place[0].xyz);
  vWorld = place[3].xyz + aPosition * vec3(size, 1.0, size);
}
