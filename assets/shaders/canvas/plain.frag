out vec4 oColor;

void main() {
  oColor = vColor;
}
