in vec4 v_color;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;

layout(location = 0) out vec4 o_color;

void main() {
  // A soft round dot unless the texture gives the shape.
  float r = length(v_uv * 2.0 - 1.0);
  float shape = 1.0 - smoothstep(0.6, 1.0, r);
#ifdef UNTEXTURED
  vec4 c = v_color * _Color;
#else
  vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
#endif
  o_color = vec4(c.rgb, c.a * shape);
}
