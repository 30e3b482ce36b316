// Lights people as a portrait would: the grass's green is kept out of their shadows, a soft fill comes from the
// camera, and the brightest light is rounded off so that a white shirt keeps its shape.
vec4 shade() {
  vec4 color = surface();
  vec3 normal = normalize(vNormal);
  vec3 plain = lightOn(normal);

  vec3 light = mix(plain, dot(plain, vec3(0.3, 0.5, 0.2)) * vec3(1.05, 0.98, 0.97), 0.7);
  light += 0.17 * max(dot(normal, normalize(uEye - vWorld)), 0.0);
  light -= 0.16 * light * light;
  // Light that has scattered in skin or cloth takes on more of its colour.
  vec3 scattered = color.rgb * color.rgb * 0.2 * max(0.9 - light, 0.0);
  return vec4(lit(color.rgb) + color.rgb * (light - plain) + scattered, color.a);
}
