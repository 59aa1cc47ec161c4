// A sky for Sky clears: blends _SkyBottom, _SkyHorizon and _SkyTop by the height of the view
// direction through each pixel.
@queue background
@property _SkyTop color 0.35 0.5 0.75 1
@property _SkyHorizon color 0.75 0.8 0.85 1
@property _SkyBottom color 0.3 0.3 0.3 1
@common
VARYING vec3 v_Direction;

@pass
@vertex
void main() {
    // The full-screen triangle arrives in clip space; send it to the far plane.
    vec4 far = inverse(u_MatrixVP) * vec4(a_Position.xy, 1.0, 1.0);
    v_Direction = far.xyz / far.w - u_CameraPosition;
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);
}

@fragment
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;

void main() {
    float h = normalize(v_Direction).y;
    vec3 color = h >= 0.0 ? mix(_SkyHorizon.rgb, _SkyTop.rgb, h) : mix(_SkyHorizon.rgb, _SkyBottom.rgb, -h);
    o_Color = vec4(color, 1.0);
}
