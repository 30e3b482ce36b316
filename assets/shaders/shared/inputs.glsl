// BETWEEN_STAGES is `out` in the vertex stage and `in` in the fragment stage.
BETWEEN_STAGES vec3 vWorld;
BETWEEN_STAGES vec3 vNormal;
BETWEEN_STAGES vec2 vUv;
BETWEEN_STAGES vec4 vColor;
flat BETWEEN_STAGES float vGloss;
// Which of uTextures the material reads; -1 for none.
flat BETWEEN_STAGES float vTexture;

uniform vec4 uParameters;
uniform float uTime;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;

vec3 lightOn(vec3 unitNormal) {
  // The key light wraps a little way round, as that of many lamps does.
  float facing = max(dot(unitNormal, uToLight) * 0.87 + 0.13, 0.0);
  return mix(uGround, uSky, unitNormal.y * 0.5 + 0.5) + uKey * facing;
}
