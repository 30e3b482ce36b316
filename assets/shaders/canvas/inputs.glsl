// Colours have their opacity multiplied in, and lengths are in pixels.
// A texture coordinate, or the way from the middle of a box.
BETWEEN_STAGES vec2 vUv;
BETWEEN_STAGES vec4 vColor;
// Half size, corner radius and border width.
flat BETWEEN_STAGES vec4 vShape;
flat BETWEEN_STAGES vec4 vBorderColor;
// Offset, blur, and 1 if the box hides the shadow under it.
flat BETWEEN_STAGES vec4 vShadow;
flat BETWEEN_STAGES vec4 vShadowColor;
