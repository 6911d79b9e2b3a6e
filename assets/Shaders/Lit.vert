// Meshes of the world: vertex colours, an optional texture, one sun and ambient light.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

uniform mat4 _ObjectToWorld;
uniform mat3 _NormalMatrix;  // object to world, for normals
uniform mat4 _ViewMatrix;
uniform mat4 _ProjectionMatrix;
uniform vec4 _MainTex_ST;

out vec3 v_normal;
out vec3 v_viewNormal;
out float v_distance;  // in front of the camera
out vec4 v_color;
out vec2 v_uv;

void main() {
  vec4 world = _ObjectToWorld * vec4(a_position, 1.0);
  v_normal = _NormalMatrix * a_normal;
  v_viewNormal = mat3(_ViewMatrix) * v_normal;
  v_color = a_color;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  vec4 view = _ViewMatrix * world;
  v_distance = -view.z;
  gl_Position = _ProjectionMatrix * view;
}
