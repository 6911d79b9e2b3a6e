// The scene's view-space normal and distance, packed in one RGBA8 image for the outlines: the normal's x
// and y in red and green (its z, towards the camera, follows from them), the distance over the far plane
// in blue and alpha with 16 bits.
uniform vec4 _ProjectionParams;  // 1, near, far, 1 / far

vec4 encodeDepthNormal(vec3 viewNormal, float distance) {
  vec2 n = normalize(viewNormal).xy * 0.5 + 0.5;
  float d = clamp(distance * _ProjectionParams.w, 0.0, 1.0) * (65535.0 / 65536.0);
  float high = floor(d * 256.0) / 256.0;
  return vec4(n, high * (256.0 / 255.0), fract(d * 256.0) * (256.0 / 255.0));
}

// The distance in front of the camera; the normal goes into `normal`.
float decodeDepthNormal(vec4 texel, out vec3 normal) {
  vec2 n = texel.xy * 2.0 - 1.0;
  normal = vec3(n, sqrt(max(1.0 - dot(n, n), 0.0)));
  float d = texel.z * (255.0 / 256.0) + texel.w * (255.0 / 65536.0);
  return d * _ProjectionParams.z;
}
