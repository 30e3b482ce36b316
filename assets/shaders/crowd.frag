// Fills a row of seats from the sheet of fans. vUv.x counts seats and vUv.y runs down the row's card. vColor holds
// the light, and in its opacity the part of the sheet that the row draws from.
// uParameters: excitement from 0 to 1, fans in the sheet, and the width and height of one in texels.
vec4 shade() {
  float seat = floor(vUv.x);
  vec3 luck = fract(seat * vec3(0.1031, 0.1379, 0.0973));
  luck += dot(luck, luck.yzx + 33.33);
  luck = fract((luck.xxy + luck.yzz) * luck.zyx);
  float fan = floor((vColor.a * 0.62 + luck.x * 0.375) * uParameters.y);

  // Everybody bobs, and takes a turn at cheering; the more excited they are, the more of them at once.
  float cheering = step(fract(luck.y + uTime * 0.09), 0.13 + 0.8 * uParameters.x);
  float beat = fract(uTime * (0.6 + luck.z * 0.5) * (1.0 + cheering) + luck.y);
  float hop = 4.0 * beat * (1.0 - beat);
  float down = clamp(vUv.y - mix(0.1 - 0.025 * hop, 0.03 - 0.11 * hop, cheering), 0.0, 1.0) * 0.5;

  // The mipmap is chosen by hand, since the place in the sheet leaps from one seat to the next.
  vec2 texels = fwidth(vUv) * uParameters.zw;
  float level = min(0.5 * log2(texels.x * texels.y) - 0.3, 4.0);
  vec4 texel = textureLod(uTextures[0], vec2((fan + vUv.x - seat) / uParameters.y, mix(down, 1.0 - down, cheering)), level);

  // From behind they are shapes against the floodlights.
  vec3 light = gl_FrontFacing ? vColor.rgb : vec3(0.2, 0.24, 0.36);
  vec3 haze = vec3(0.05, 0.09, 0.2) * (1.25 - vColor.r);
  return vec4(texel.rgb / max(texel.a, 0.001) * light + haze, texel.a * 1.3 - 0.1);
}
