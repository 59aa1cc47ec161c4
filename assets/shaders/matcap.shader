// Matcap shading: the view-space normal looks up a lit-sphere image (_MatCap), tinted by _Tint
// and turned by _Rotation degrees; vertex colours multiply in by _vertColors (0..1). The vertex
// alpha is the mask (1 free, 0 masked): masked clay shows darker, and is not drawn at all while
// _hideMask is set.
@queue geometry
@property _MatCap texture white
@property _Tint color 1 1 1 1
@property _Rotation float 0
@property _vertColors float 1
@common
VARYING vec3 v_ViewNormal;
VARYING vec4 v_Color;

@pass
@vertex
void main() {
    v_ViewNormal = (u_MatrixITMV * vec4(a_Normal, 0.0)).xyz;
    v_Color = a_Color;
    gl_Position = u_MatrixMVP * vec4(a_Position, 1.0);
}

@fragment
uniform sampler2D _MatCap;
uniform vec4 _Tint;
uniform float _Rotation;
uniform float _vertColors;
uniform float _hideMask;

void main() {
    float free = clamp(v_Color.a, 0.0, 1.0);
    if (_hideMask > 0.5 && free < 1.0) discard;
    vec3 n = normalize(v_ViewNormal);
    float angle = radians(_Rotation);
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec2 uv = turn * n.xy * 0.49 + 0.5;
    vec3 shade = texture(_MatCap, uv).rgb * _Tint.rgb;
    vec3 paint = mix(vec3(1.0), v_Color.rgb, _vertColors);
    o_Color = vec4(shade * paint * mix(0.35, 1.0, free), 1.0);
}
