in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 o_color;

void main() { o_color = texture(_MainTex, v_uv); }
