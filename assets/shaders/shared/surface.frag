#if TEXTURES > 0
uniform sampler2D uTextures[TEXTURES];
#endif

out vec4 oColor;

vec4 textureAt(vec2 uv) {
  vec4 texel = vec4(1.0);
#if SKINNED
  // Samplers can only be picked by a constant.
#define PICK(n) if (vTexture == float(n)) texel = texture(uTextures[n], uv);
  PICK_TEXTURE
#elif TEXTURES > 0
  texel = texture(uTextures[0], uv);
#endif
  // Textures are stored with their opacity multiplied in, so that filtering leaves no dark fringes.
  return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec4 surface() {
  return textureAt(vUv) * vColor;
}

vec3 lit(vec3 color) {
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 toEye = normalize(uEye - vWorld);

  // A cheap stand-in for a power of the cosine.
  float aligned = clamp(dot(normal, normalize(toEye + uToLight)), 0.0, 1.0);
  float highlight = aligned / mix(mix(3.0, 45.0, vGloss), 1.0, aligned);
  highlight *= highlight;

  // Lifts outlines off the background. Floors, which are always seen at a slant, get none.
  float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  rim *= rim * rim * (1.0 - normal.y * normal.y);

  return color * lightOn(normal) + uKey * (highlight * highlight * vGloss * 0.7) + uSky * (color + 0.5) * (rim * 0.3);
}

vec4 shade();

void main() {
  oColor = shade();
#if SOLID
  oColor.a = 1.0;
#endif
}
