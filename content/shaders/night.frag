#version 300 es
// A veil of the vertex colour that clears towards the centres of two circles. A circle is (x, y, z, w): its centre as
// fractions of the screen, the weight of horizontal distance (0.5 is round), and its radius in screen heights.
precision highp float;

// The share of a circle's radius that is wholly clear.
const float CLEAR_CORE = 0.4;

uniform vec4 parameters[2];

in vec4 vMultiply;
in vec2 vViewport;

out vec4 result;

float Darkness(vec4 circle) {
    vec2 offset = (vViewport - circle.xy) * vec2(circle.z, 1.0);
    return smoothstep(CLEAR_CORE, 1.0, length(offset) / max(circle.w, 1e-4));
}

void main() {
    result = vMultiply * min(Darkness(parameters[0]), Darkness(parameters[1]));
}
