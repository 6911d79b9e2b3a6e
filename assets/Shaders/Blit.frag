// A picture copied onto another image: whole pixels at the same size, smoothly stretched (SCALED)
// otherwise.
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 o_color;

void main() {
#ifdef SCALED
  o_color = texture(_MainTex, v_uv);
#else
  o_color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#endif
}
