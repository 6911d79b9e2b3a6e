// User-interface rectangles: a unit square mapped onto the rectangle's corners on screen (pixels), so
// that moved, turned and scaled widgets need no vertex uploads. A shadow whose middle is covered is
// drawn as a frame around that hole: the frame's inner corners (a_inner 1) are the hole's.
layout(location = 0) in vec2 a_unit;
layout(location = 1) in float a_inner;

uniform vec2 u_origin;  // the lower-left corner
uniform vec2 u_axisX;   // lower-left to lower-right
uniform vec2 u_axisY;   // lower-left to upper-left
uniform vec2 u_screen;
uniform vec4 u_uvRect;  // offset in xy, size in zw
uniform vec4 u_hole;    // the hole's lower-left (xy) and upper-right (zw) corners in the unit square

out vec2 v_local;
out vec2 v_uv;

void main() {
  vec2 unit = a_inner > 0.5 ? mix(u_hole.xy, u_hole.zw, a_unit) : a_unit;
  vec2 p = u_origin + u_axisX * unit.x + u_axisY * unit.y;
  v_local = unit;
  v_uv = u_uvRect.xy + unit * u_uvRect.zw;
  gl_Position = vec4(p / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
