// Outlines found at a lower resolution (_OutlineTexture: their colour, and how much of the pixel they
// cover in alpha) laid over the scene's colours at full resolution.
#pragma vertex Blit
in vec2 v_uv;

uniform sampler2D _MainTex;         // the scene's colours
uniform sampler2D _OutlineTexture;

out vec4 o_color;

void main() {
#ifdef SCALED
  vec4 scene = texture(_MainTex, v_uv);
#else
  vec4 scene = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#endif
  vec4 outline = texture(_OutlineTexture, v_uv);
  o_color = vec4(mix(scene.rgb, outline.rgb, outline.a), scene.a);
}
