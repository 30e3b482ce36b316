// Lit from every side, so that what is white stays white: the ball, the goals and the furniture.
void displace() {
  vColor.rgb *= 0.88 + 0.15 * vNormal.y + 0.13 * dot(vNormal, uToLight);
}
