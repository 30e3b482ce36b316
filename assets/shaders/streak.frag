// A trail with a white-hot core and soft edges. vUv.x runs from its head to its tail, and vUv.y across it.
vec4 shade() {
  float core = 1.0 - abs(vUv.y * 2.0 - 1.0);
  return vec4(mix(vColor.rgb, vec3(1.0), smoothstep(0.3, 0.9, core - vUv.x * 0.6)), vColor.a * min(core * 2.2, 1.0));
}
