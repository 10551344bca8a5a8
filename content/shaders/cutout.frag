#version 300 es
// A black veil with a rounded hole, and a bright frame that can close in on the hole from far away.
//   parameters[0]: the hole's centre as fractions of the screen, then its size in pixels
//   parameters[1]: the frame's distance from the hole, the frame's opacity, then the screen's size in pixels
precision highp float;

const float CORNER_RADIUS = 28.0;
const float FRAME_WIDTH = 8.0;
const float SOFTNESS = 1.5;
const vec3 FRAME_COLOR = vec3(1.0, 0.85, 0.35);

uniform vec4 parameters[2];

in vec4 vMultiply;
in vec2 vViewport;

out vec4 result;

// In pixels; negative inside.
float DistanceToHole() {
    vec2 halfSize = parameters[0].zw * 0.5;
    float radius = min(CORNER_RADIUS, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(vViewport - parameters[0].xy) * parameters[1].zw - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

void main() {
    float toHole = DistanceToHole();
    float veil = vMultiply.a * smoothstep(-SOFTNESS, SOFTNESS, toHole);
    float toFrame = abs(toHole - parameters[1].x - FRAME_WIDTH * 0.5) - FRAME_WIDTH * 0.5;
    float frame = parameters[1].y * (1.0 - smoothstep(-SOFTNESS, SOFTNESS, toFrame));
    result = mix(vec4(0.0, 0.0, 0.0, veil), vec4(FRAME_COLOR, 1.0), frame);
}
