#version 300 es
// Marks the stencil buffer where a mask's picture is at least half opaque.
precision highp float;

uniform mediump sampler2DArray pictures;

in vec2 vUv;
flat in float vLayer;

out vec4 result;

void main() {
    result = texture(pictures, vec3(vUv, vLayer));
    if (result.a < 0.5) discard;
}
