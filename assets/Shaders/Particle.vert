// Camera-facing particles, already placed in world space by the renderer.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;

uniform mat4 _ViewMatrix;
uniform mat4 _ProjectionMatrix;

out vec4 v_color;
out vec2 v_uv;

void main() {
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = _ProjectionMatrix * _ViewMatrix * vec4(a_position, 1.0);
}
