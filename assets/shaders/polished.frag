// Metal that mirrors a made-up ring of floodlights under a dark sky.
vec4 shade() {
  vec3 normal = normalize(vNormal);
  vec3 toEye = normalize(uEye - vWorld);
  vec3 mirrored = reflect(-toEye, normal);
  float bearing = atan(mirrored.x, mirrored.z);

  float banks = smoothstep(-0.3, 0.9, sin(bearing * 3.0 + 0.9)) * smoothstep(-0.95, -0.1, mirrored.y);
  float horizon = smoothstep(-0.25, 0.0, mirrored.y) * (1.0 - smoothstep(0.3, 1.0, mirrored.y));
  float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0);
  float bright = 0.2 + 0.42 * banks + 0.2 * horizon + 0.25 * max(normal.y, 0.0) + 0.45 * rim;
  float glint = pow(max(dot(mirrored, uToLight), 0.0), 24.0) + pow(banks, 8.0) * horizon * 0.55;

  // Light that has bounced about in metal takes more of its colour.
  vec3 deep = vColor.rgb * vColor.rgb * vec3(0.5, 0.36, 0.3);
  vec3 metal = mix(deep, vColor.rgb * vec3(1.1, 1.14, 1.2), min(bright * 1.2, 1.0));
  return vec4(metal + glint * (0.2 + 0.6 * vColor.r) * vec3(0.8, 0.8, 0.9), 1.0);
}
