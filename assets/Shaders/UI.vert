// User-interface rectangles: a unit square mapped onto the rectangle's corners on screen (pixels), so
// that moved, turned and scaled widgets need no vertex uploads.
layout(location = 0) in vec2 a_unit;

uniform vec2 u_origin;  // the lower-left corner
uniform vec2 u_axisX;   // lower-left to lower-right
uniform vec2 u_axisY;   // lower-left to upper-left
uniform vec2 u_screen;
uniform vec4 u_uvRect;  // offset in xy, size in zw

out vec2 v_local;
out vec2 v_uv;

void main() {
  vec2 p = u_origin + u_axisX * a_unit.x + u_axisY * a_unit.y;
  v_local = a_unit;
  v_uv = u_uvRect.xy + a_unit * u_uvRect.zw;
  gl_Position = vec4(p / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
