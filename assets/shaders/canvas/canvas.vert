layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aBorderColor;
layout(location = 5) in vec4 aShadow;
layout(location = 6) in vec4 aShadowColor;

uniform vec2 uDisplaySize;

void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vBorderColor = aBorderColor;
  vShadow = aShadow;
  vShadowColor = aShadowColor;
  gl_Position = vec4((aPixel / uDisplaySize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
