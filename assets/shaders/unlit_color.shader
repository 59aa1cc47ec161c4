// One flat colour, _Color (alpha blending is up to the queue and a copy with @blend alpha).
@queue geometry
@property _Color color 1 1 1 1
@pass
@vertex
void main() {
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}

@fragment
uniform vec4 _Color;

void main() {
    o_Color = _Color;
}
