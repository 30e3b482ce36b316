// Lit from every side, so that what is white stays white: the ball, the goals and the furniture.
void displace() {
  vColor.rgb *= 0.84 + 0.17 * vNormal.y + 0.12 * dot(vNormal, uToLight);
}
