// Turns a card of three fans about its middle towards the camera, so that a stand seen from its side is still full.
// Its seats are numbered from a multiple of four, plus one. A card whose normal points up is a whole row, and stays.
// As in the plan of the stands.
const float kSeatWidth = 0.76;
// Half the terrace's slope: enough that no end of a card floats, too little to skew the faces.
const float kRake = 0.3;

void displace() {
  float fromMiddle = (mod(vUv.x - 0.5, 4.0) - 2.0) * kSeatWidth * (1.0 - vNormal.y);
  vec2 along = vec2(-vNormal.z, vNormal.x);
  vec2 toEye = normalize(uEye.xz - (vWorld.xz - along * fromMiddle));
  vec2 facing = normalize(toEye + vNormal.xz * 0.4);
  vec2 move = (vec2(-facing.y, facing.x) - along) * fromMiddle;
  vWorld += vec3(move.x, -dot(move, vNormal.xz) * kRake, move.y);

  // Those between the camera and the pitch are against the light.
  vColor.rgb *= 1.0 - 0.55 * clamp(-2.0 * dot(toEye, vNormal.xz), 0.0, 1.0);

  // Seen from above, the fans lean back a little, which keeps them from being squashed.
  float steepness = max(normalize(uEye - vWorld).y, 0.0);
  vWorld.xz -= facing * (steepness * 1.1 * (1.0 - vUv.y) * (1.0 - vNormal.y));
}
