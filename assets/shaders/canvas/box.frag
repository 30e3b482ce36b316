out vec4 oColor;

// Negative inside the box.
float distanceToEdge(vec2 point) {
  vec2 beyond = abs(point) - vShape.xy + vShape.z;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
}

void main() {
  float edge = distanceToEdge(vUv);
  float inBox = clamp(0.5 - edge, 0.0, 1.0);
  float inBorder = inBox - clamp(0.5 - edge - vShape.w, 0.0, 1.0);
  vec4 color = clamp(vColor, 0.0, 1.0) * (inBox - inBorder * vBorderColor.a) + vBorderColor * inBorder;

  float inShadow = 1.0 - smoothstep(-vShadow.z, vShadow.z, distanceToEdge(vUv - vShadow.xy));
  oColor = color + vShadowColor * (inShadow * (1.0 - inBox * vShadow.w));
}
