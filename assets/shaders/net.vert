// The slack middle of each side stirs in the wind. The vertex's opacity says how slack it is.
void displace() {
  vWorld += vec3(0.5, 0.4, 1.0) * (0.035 * vColor.a * sin(uTime * 1.7 + vWorld.x * 0.9));
}
