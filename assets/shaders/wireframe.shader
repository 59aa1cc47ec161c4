// Wireframe lines drawn from the object's own vertices: each vertex sits 1/1000 of its normal
// outside the surface, and the line is pulled a little towards the viewer in depth, so it wins
// against the surface it lies on and stays hidden behind surfaces in front. Colour: the
// shader-wide wireframe_color.
@queue 2100
@property wireframe_color color 0.05 0.05 0.05 1
@pass
@ztest lequal
@vertex
void main() {
    vec4 clip = u_MatrixMVP * vec4(a_Position + a_Normal * 0.001, 1.0);
    clip.z -= 0.0002 * clip.w;
    gl_Position = clip;
}

@fragment
uniform vec4 wireframe_color;

void main() {
    o_Color = wireframe_color;
}
