// One triangle that covers the whole image; v_uv runs from 0 to 1 across it. The RECTS variant draws
// rectangles of the image instead, their corners given in the same 0 to 1 coordinates.
#ifdef RECTS
layout(location = 0) in vec2 a_uv;
#endif
out vec2 v_uv;

void main() {
#ifdef RECTS
  vec2 p = a_uv;
#else
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
#endif
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
