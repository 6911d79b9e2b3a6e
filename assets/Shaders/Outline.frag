// Dark outlines where the scene's depth or its normals jump (OutlineEdge.glsl), drawn over the scene's
// colours. With _Mask set the image drawn holds the outlines alone (their colour, and how much of the
// pixel they cover in alpha): a smaller image whose outlines are laid over the full picture afterwards
// (OutlineComposite).
#pragma vertex Blit
#pragma include DepthNormals
#pragma include OutlineEdge
in vec2 v_uv;

uniform sampler2D _MainTex;  // the scene's colours
uniform int _Mask;
uniform vec4 _Color;

out vec4 o_color;

void main() {
  float edge = outlineEdge(v_uv) * _Color.a;
#ifdef SCALED
  vec4 scene = texture(_MainTex, v_uv);
#else
  vec4 scene = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#endif
  o_color = _Mask != 0 ? vec4(_Color.rgb, edge) : vec4(mix(scene.rgb, _Color.rgb, edge), scene.a);
}
