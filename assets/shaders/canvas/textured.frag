uniform sampler2D uTextures[1];

out vec4 oColor;

void main() {
  oColor = texture(uTextures[0], vUv) * vColor;
}
