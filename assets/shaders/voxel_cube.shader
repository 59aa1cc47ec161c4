// The voxel-size preview over a sculpted object: the cells of side _Scale that a voxel remesh
// would build (in the object's scaled frame, as the remesh builds them) drawn as a light checker
// with dark cell edges, alpha blended over the object where it already stands.
@queue transparent
@property _Scale float 0.02
@property _Color color 0.1 0.1 0.1 0.55
@common
VARYING vec3 v_Cell;

@pass
@zwrite off
@ztest lequal
@blend alpha
@vertex
uniform float _Scale;

void main() {
    vec3 scale = vec3(length(u_ObjectToWorld[0].xyz), length(u_ObjectToWorld[1].xyz), length(u_ObjectToWorld[2].xyz));
    v_Cell = a_Position * scale / max(_Scale, 1e-6);
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}

@fragment
uniform vec4 _Color;

void main() {
    vec3 f = fract(v_Cell);
    vec3 width = fwidth(v_Cell) * 1.5;
    vec3 edge = step(f, width) + step(1.0 - width, f);
    float onEdge = clamp(edge.x + edge.y + edge.z, 0.0, 1.0);
    vec3 cell = floor(v_Cell);
    float checker = mod(cell.x + cell.y + cell.z, 2.0);
    float alpha = max(onEdge * _Color.a, checker * _Color.a * 0.35);
    o_Color = vec4(_Color.rgb, alpha);
}
