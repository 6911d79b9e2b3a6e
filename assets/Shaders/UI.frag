// Colour, picture, partial fill, rounded corners and soft shadows of images; also text labels. Built in
// variants, so that a rectangle runs only what it needs: FILL (a partial fill, with everything else),
// SHADOW (a soft shape of one colour), PICTURE (a picture tinted by the colour, with rounded corners),
// OPAQUE (the inside of an opaque flat colour, clear of its corners and edges), and without any of them
// a flat colour with rounded corners.
in vec2 v_local;
in vec2 v_uv;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec2 u_size;      // the rectangle in pixels
uniform float u_radius;   // corner radius in pixels
uniform float u_blur;     // soft edge in pixels (shadows): the shape is inset by it and faded over twice it
uniform int u_fill;       // 0 none, 1 horizontal, 2 vertical, 3 radial (clockwise from the top)
uniform float u_fillAmount;

out vec4 o_color;

float roundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + vec2(r);
  return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
#ifdef OPAQUE
  o_color = vec4(u_color.rgb, 1.0);
  return;
#endif
#ifdef FILL
  if (u_fill == 1 && v_local.x > u_fillAmount) discard;
  if (u_fill == 2 && v_local.y > u_fillAmount) discard;
  if (u_fill == 3) {
    vec2 d = v_local - vec2(0.5);
    float a = atan(d.x, d.y);
    if (a < 0.0) a += 6.28318531;
    if (a > u_fillAmount * 6.28318531) discard;
  }
#endif
#if defined(FILL) || defined(PICTURE)
  vec4 c = texture(u_texture, v_uv) * u_color;
#else
  vec4 c = u_color;
#endif
  vec2 halfSize = u_size * 0.5 - vec2(u_blur);
  float r = min(u_radius, min(halfSize.x, halfSize.y));
  float d = roundedBox((v_local - vec2(0.5)) * u_size, halfSize, r);
#if defined(FILL)
  float cover = u_blur > 0.0 ? 1.0 - smoothstep(-u_blur, u_blur, d) : clamp(0.5 - d, 0.0, 1.0);
#elif defined(SHADOW)
  float cover = 1.0 - smoothstep(-u_blur, u_blur, d);
#else
  float cover = clamp(0.5 - d, 0.0, 1.0);
#endif
  o_color = vec4(c.rgb, c.a * cover);
}
