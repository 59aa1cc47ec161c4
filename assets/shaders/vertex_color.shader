// Vertex colours times _Color, both sides, alpha blended: line meshes, thick-line quads, guides.
@queue transparent
@property _Color color 1 1 1 1
@common
VARYING vec4 v_Color;

@pass
@cull off
@zwrite off
@blend alpha
@vertex
void main() {
    v_Color = a_Color;
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}

@fragment
uniform vec4 _Color;

void main() {
    o_Color = v_Color * _Color;
}
