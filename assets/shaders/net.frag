// A cord runs along every whole number of vUv. Where they are too close to tell apart, they fade into a veil.
const float kCord = 0.075;

vec4 shade() {
  vec2 pixel = fwidth(vUv);
  vec2 width = max(vec2(kCord), pixel);
  vec2 fromCord = abs(fract(vUv + 0.5) - 0.5);
  vec2 cover = clamp((width * 0.5 - fromCord) / pixel + 0.5, 0.0, 1.0) * kCord / width;
  cover = mix(cover, vec2(kCord * 1.7), smoothstep(0.3, 0.6, pixel));
  return vec4(vColor.rgb, min(cover.x + cover.y, 0.9));
}
