// Meshes of the world lit by one sun and ambient light: vertex colours times the colour, times the
// picture unless the UNTEXTURED variant (no picture) is drawn.
#pragma include DepthNormals
in vec3 v_normal;
in vec3 v_viewNormal;
in float v_distance;
in vec4 v_color;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 _LightDirection;  // the way the light travels
uniform vec3 _LightColor;
uniform vec3 _Ambient;

layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_depthNormal;  // for the outlines

void main() {
  vec3 n = normalize(v_normal);
  float diffuse = max(dot(n, -_LightDirection), 0.0);
#ifdef UNTEXTURED
  vec4 base = v_color * _Color;
#else
  vec4 base = texture(_MainTex, v_uv) * v_color * _Color;
#endif
  o_color = vec4(base.rgb * (_Ambient + _LightColor * diffuse), base.a);
  o_depthNormal = encodeDepthNormal(v_viewNormal, v_distance);
}
