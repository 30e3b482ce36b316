vec4 shade() {
  return surface();
}
