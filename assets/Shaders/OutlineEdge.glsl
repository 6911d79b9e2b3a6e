// Where the outlines are: 1 where the scene's depth or its normals jump, 0 elsewhere. Four samples on
// the corners of a square of _Scale pixels around the pixel are compared across its diagonals; the
// samples are whole texels of the scene, so the result is the same on every device. Needs DepthNormals.
uniform sampler2D _CameraNormalsTexture;  // the scene's normals and depth (DepthNormals.glsl)
uniform int _Scale;                // outline width in the scene's pixels
uniform float _DepthThreshold;     // relative depth jump that makes an edge
uniform float _DepthNormalCoeff;   // weight of normal jumps against depth jumps; 0: depth only

float outlineEdge(vec2 uv) {
  ivec2 size = textureSize(_CameraNormalsTexture, 0);
  // In the scene's pixels, also when the image drawn has another size.
  ivec2 p = ivec2(uv * vec2(size));
  int lo = _Scale / 2;
  int hi = _Scale - lo;
  ivec2 last = size - ivec2(1);
  vec3 n0, n1, n2, n3;
  float d0 = decodeDepthNormal(texelFetch(_CameraNormalsTexture, clamp(p + ivec2(-lo, -lo), ivec2(0), last), 0), n0);
  float d1 = decodeDepthNormal(texelFetch(_CameraNormalsTexture, clamp(p + ivec2(hi, hi), ivec2(0), last), 0), n1);
  float d2 = decodeDepthNormal(texelFetch(_CameraNormalsTexture, clamp(p + ivec2(hi, -lo), ivec2(0), last), 0), n2);
  float d3 = decodeDepthNormal(texelFetch(_CameraNormalsTexture, clamp(p + ivec2(-lo, hi), ivec2(0), last), 0), n3);

  float nearest = max(min(min(d0, d1), min(d2, d3)), 1e-4);
  float depthJump = length(vec2(d1 - d0, d3 - d2)) / nearest;
  // A surface seen edge-on changes depth quickly from pixel to pixel without any edge: ask more of it.
  float facing = max((n0.z + n1.z + n2.z + n3.z) * 0.25, 0.2);
  float depthEdge = _DepthThreshold > 0.0 ? depthJump * facing / _DepthThreshold : 0.0;
  float normalEdge = length(vec2(length(n1 - n0), length(n3 - n2))) * _DepthNormalCoeff;
  return step(1.0, max(depthEdge, normalEdge));
}
