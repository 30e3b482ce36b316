// The mowing pattern, with single blades where the camera is close enough to tell them apart.
float blade(vec2 place) {
  vec2 luck = fract(floor(place) * vec2(0.1031, 0.1379));
  luck += dot(luck, luck.yx + 33.33);
  vec2 inCell = fract(place);
  return (fract((luck.x + luck.y) * luck.x) - 0.5) * min(inCell.x, 1.0 - inCell.x);
}

vec4 shade() {
  // A finer mipmap keeps the stripes crisp at a slant without anisotropic filtering.
  vec3 turf = texture(uTextures[0], vUv, -1.0).rgb * vColor.rgb;
  vec3 toEye = uEye - vWorld;
  float nearness = clamp(1.1 - dot(toEye, toEye) / 170.0, 0.0, 1.0);
  float blades = blade(vWorld.xz * mat2(37.0, 13.0, -9.0, 25.0)) + blade(vWorld.xz * mat2(-17.0, 41.0, 23.0, 11.0));
  return vec4(turf * (1.0 + vec3(0.75, 0.5, 0.45) * blades * nearness), 1.0);
}
