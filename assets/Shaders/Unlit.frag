// Flat colour and texture, no light: the sky, signs, glowing things.
#pragma vertex Lit
#pragma include DepthNormals
in vec3 v_normal;
in vec3 v_viewNormal;
in float v_distance;
in vec4 v_color;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;

layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_depthNormal;

void main() {
#ifdef UNTEXTURED
  o_color = v_color * _Color;
#else
  o_color = texture(_MainTex, v_uv) * v_color * _Color;
#endif
  o_depthNormal = encodeDepthNormal(v_viewNormal, v_distance);
}
