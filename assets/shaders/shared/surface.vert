layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aBones;
layout(location = 5) in float aSecondBoneWeight;
layout(location = 6) in float aMaterial;

uniform mat4 uViewProjection;
// To the world: one for each bone of a skinned mesh, or for each copy of a rigid one.
uniform mat4 uMatrices[MOST_MATRICES];
uniform vec4 uColors[MOST_MATERIALS];
// Texture offset, gloss and texture number.
uniform vec4 uFinishes[MOST_MATERIALS];

void displace();

void main() {
#if SKINNED
  mat4 place = uMatrices[int(aBones.x)] * (1.0 - aSecondBoneWeight) + uMatrices[int(aBones.y)] * aSecondBoneWeight;
  int material = int(aMaterial);
#else
  mat4 place = uMatrices[gl_InstanceID];
  const int material = 0;
#endif
  mat3 axes = mat3(place);
  vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec4 finish = uFinishes[material];

  vWorld = (place * vec4(aPosition, 1.0)).xyz;
  vNormal = normalize(axes * (aNormal / max(scaleSquared, 1e-8)));
  vUv = aUv + finish.xy;
  vColor = aColor * uColors[material];
  vGloss = finish.z;
  vTexture = finish.w;
  displace();
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
