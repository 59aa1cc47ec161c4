// A texture (_MainTex) times a colour (_Color), drawn with alpha blending in the transparent queue.
@queue transparent
@property _MainTex texture white
@property _Color color 1 1 1 1
@common
VARYING vec2 v_Uv;

@pass
@cull off
@zwrite off
@blend alpha
@vertex
void main() {
    v_Uv = a_Uv;
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}

@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * _Color;
}
