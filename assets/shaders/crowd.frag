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
  vec2 inSheet = vec2((fan + vUv.x - seat) / uParameters.y, mix(down, 1.0 - down, cheering));
  vec4 texel = textureLod(uTextures[0], inSheet, level);

  // Now and then somebody takes a photograph.
  vec2 fromFlash = vec2(vUv.x - seat - 0.5, (vUv.y - 0.3) * 2.1);
  float flashing = step(fract(luck.z * 7.0 + uTime * 0.011), 0.0007 + 0.002 * uParameters.x);
  float flash = flashing * max(0.035 / (dot(fromFlash, fromFlash) + 0.01) - 0.15, 0.0);

  // The evening air between us and them keeps the crowd quieter than the play.
  vec3 color = texel.rgb / max(texel.a, 0.001) * vColor.rgb * 0.96 + vec3(0.045, 0.07, 0.15) * (1.35 - vColor.r);
  return vec4(color + flash, texel.a * 1.3 - 0.1 + flash);
}
