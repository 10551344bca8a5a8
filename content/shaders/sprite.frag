#version 300 es
// Draws nearly everything, so it must stay cheap on a software driver, which runs both sides of every branch: one
// texture read and a few products. Colour effects are folded into the vertex data beforehand (see Look), and pages are
// layers of one array. Colours are premultiplied.
precision highp float;

// Favours the larger of two mipmap levels, which keeps art sharp at any window size.
const float LEVEL_BIAS = -0.4;
const vec3 LUMINANCE = vec3(0.299, 0.587, 0.114);

uniform mediump sampler2DArray pictures;

in vec2 vUv;
in vec4 vMultiply;
in vec3 vAdd;
flat in vec2 vTone;
flat in float vLayer;

out vec4 result;

void main() {
    vec4 texel = texture(pictures, vec3(vUv, vLayer), LEVEL_BIAS);
    float luminance = dot(texel.rgb, LUMINANCE);
    luminance += 4.0 * vTone.y * luminance * (texel.a - luminance);
    texel.rgb = mix(texel.rgb, vec3(luminance), vTone.x);
    result = texel * vMultiply + vec4(vAdd * texel.a, 0.0);
}
