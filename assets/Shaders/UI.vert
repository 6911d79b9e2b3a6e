// User-interface rectangles: a unit square mapped onto the rectangle's corners on screen (pixels), so
// that moved, turned and scaled widgets need no vertex uploads. An opaque image, or a shadow whose middle
// is covered, is drawn as its hole and the frame around it; their corners lie on a grid of six lines a
// side (a_grid): 0 and 5 the square's edges, 1 and 4 the hole's reach along the sides (u_edge), 2 and 3
// the hole clear of the corners (u_hole).
layout(location = 0) in vec2 a_grid;

uniform vec2 u_origin;  // the lower-left corner
uniform vec2 u_axisX;   // lower-left to lower-right
uniform vec2 u_axisY;   // lower-left to upper-left
uniform vec2 u_screen;
uniform vec4 u_uvRect;  // offset in xy, size in zw
uniform vec4 u_hole;    // the hole's lower-left (xy) and upper-right (zw) corners clear of the square's corners
uniform vec4 u_edge;    // the same along the square's sides

out vec2 v_local;
out vec2 v_uv;

float place(float line, float edgeLo, float holeLo, float holeHi, float edgeHi) {
  if (line < 0.5) return 0.0;
  if (line < 1.5) return edgeLo;
  if (line < 2.5) return holeLo;
  if (line < 3.5) return holeHi;
  if (line < 4.5) return edgeHi;
  return 1.0;
}

void main() {
  vec2 unit = vec2(place(a_grid.x, u_edge.x, u_hole.x, u_hole.z, u_edge.z),
                   place(a_grid.y, u_edge.y, u_hole.y, u_hole.w, u_edge.w));
  vec2 p = u_origin + u_axisX * unit.x + u_axisY * unit.y;
  v_local = unit;
  v_uv = u_uvRect.xy + unit * u_uvRect.zw;
  gl_Position = vec4(p / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
