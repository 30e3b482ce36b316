vec4 shade() {
  vec4 color = surface();
  return vec4(lit(color.rgb), color.a);
}
