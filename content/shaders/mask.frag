#version 300 es
// Marks the stencil buffer where a mask's picture is at least half opaque.
precision highp float;

uniform sampler2D textures[1];

in vec2 vUv;

out vec4 result;

void main() {
    result = texture(textures[0], vUv);
    if (result.a < 0.5) discard;
}
