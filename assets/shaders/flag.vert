// vUv.x is the distance from the pole, and vUv.y the same as a share of the flag's length.
void displace() {
  float phase = vUv.y * 6.0 - uTime * 6.5 + (vWorld.x + vWorld.z) * 0.4 + vWorld.y;
  vWorld += (vNormal * sin(phase) * 0.16 + vec3(0.0, cos(phase * 0.5) * 0.1 - 0.12, 0.0)) * vUv.x;
  vColor.rgb *= 0.9 + 0.14 * cos(phase);
}
