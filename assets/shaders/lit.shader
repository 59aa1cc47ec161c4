// Diffuse and specular lighting from the scene's lights: _Color times vertex colour, an ambient
// term _Ambient, and a Blinn highlight of _Glossiness (0..1). A light that casts shadows darkens
// the side turned from it by its shadow strength: a sharp terminator for hard shadows, a soft
// one for soft shadows (there are no shadow maps).
@queue geometry
@property _Color color 1 1 1 1
@property _Ambient color 0.2 0.2 0.2 1
@property _Glossiness float 0.5
@common
VARYING vec3 v_WorldPosition;
VARYING vec3 v_WorldNormal;
VARYING vec4 v_Color;

@pass
@vertex
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_WorldNormal = (transpose(u_WorldToObject) * vec4(a_Normal, 0.0)).xyz;
    v_Color = a_Color;
    gl_Position = u_MatrixVP * world;
}

@fragment
uniform vec4 _Color;
uniform vec4 _Ambient;
uniform float _Glossiness;

void main() {
    vec3 n = normalize(v_WorldNormal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec3 albedo = _Color.rgb * v_Color.rgb;
    vec3 light = _Ambient.rgb;
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= u_LightCount) break;
        vec3 toLight = u_LightPosition[i].w > 0.5 ? normalize(u_LightPosition[i].xyz - v_WorldPosition)
                                                   : normalize(u_LightPosition[i].xyz);
        float facing = dot(n, toLight);
        float shadowKind = u_LightParams[i].z;
        float unshadowed = shadowKind < 0.5 ? 1.0 : (shadowKind < 1.5 ? step(0.05, facing) : smoothstep(-0.1, 0.4, facing));
        vec3 arriving = morvaneLight(i, v_WorldPosition, n) * mix(1.0, unshadowed, u_LightParams[i].w);
        light += arriving;
        float power = exp2(10.0 * _Glossiness + 1.0);
        highlight += arriving * pow(max(dot(n, normalize(toLight + toEye)), 0.0), power) * _Glossiness;
    }
    o_Color = vec4(albedo * light + highlight, _Color.a * v_Color.a);
}
