// Unlit, for what is seen at a slant. Reading a finer mipmap keeps it crisp without anisotropic filtering.
vec4 shade() {
  vec4 texel = texture(uTextures[0], vUv, -1.0);
  return vec4(texel.rgb / max(texel.a, 0.001), texel.a) * vColor;
}
