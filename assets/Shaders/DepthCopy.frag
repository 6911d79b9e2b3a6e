// The scene's depth copied onto another image's depth buffer, stretched to its size.
#pragma vertex Blit
in vec2 v_uv;
uniform sampler2D _CameraDepthTexture;

void main() { gl_FragDepth = texture(_CameraDepthTexture, v_uv).r; }
