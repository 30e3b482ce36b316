// vUv.x is the distance from the middle of a line, and uParameters.x half the line's width.
vec4 shade() {
  float pixel = length(vec2(dFdx(vUv.x), dFdy(vUv.x)));
  // A line thinner than a pixel is drawn a pixel wide, and fainter.
  float halfWidth = max(uParameters.x, pixel * 0.6);
  float cover = clamp((halfWidth - abs(vUv.x)) / pixel + 0.5, 0.0, 1.0);
  return vec4(vColor.rgb, vColor.a * cover * sqrt(uParameters.x / halfWidth));
}
