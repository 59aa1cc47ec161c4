// Bakes vertex colours into a texture: each triangle is drawn where its texture coordinates lie
// in the image, opaque, both sides, so every pixel a triangle covers gets its interpolated colour.
@queue geometry
@common
VARYING vec4 v_Color;

@pass
@cull off
@zwrite off
@ztest always
@vertex
void main() {
    v_Color = a_Color;
    gl_Position = vec4(a_Uv * 2.0 - 1.0, 0.0, 1.0);
}

@fragment
void main() {
    o_Color = vec4(v_Color.rgb, 1.0);
}
