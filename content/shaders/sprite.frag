#version 300 es
// Draws nearly everything, so it must stay cheap on a software driver: one texture read and a few products. Every
// colour effect is folded into the vertex data beforehand (see Look). Colours are premultiplied.
precision highp float;

// Favours the larger of two mipmap levels, which keeps art sharp at any window size.
const float LEVEL_BIAS = -0.5;
const vec3 LUMINANCE = vec3(0.299, 0.587, 0.114);

uniform sampler2D textures[8];

in vec2 vUv;
in vec4 vMultiply;
in vec3 vAdd;
flat in vec2 vTone;
flat in int vSlot;

out vec4 result;

vec4 Texel() {
    if (vSlot < 2) {
        if (vSlot == 0) return texture(textures[0], vUv, LEVEL_BIAS);
        return texture(textures[1], vUv, LEVEL_BIAS);
    }
    if (vSlot == 2) return texture(textures[2], vUv, LEVEL_BIAS);
    if (vSlot == 3) return texture(textures[3], vUv, LEVEL_BIAS);
    if (vSlot == 4) return texture(textures[4], vUv, LEVEL_BIAS);
    if (vSlot == 5) return texture(textures[5], vUv, LEVEL_BIAS);
    if (vSlot == 6) return texture(textures[6], vUv).rrrr;
    return texture(textures[7], vUv).rrrr;
}

void main() {
    vec4 texel = Texel();
    float luminance = dot(texel.rgb, LUMINANCE);
    luminance += 4.0 * vTone.y * luminance * (texel.a - luminance);
    texel.rgb = mix(texel.rgb, vec3(luminance), vTone.x);
    result = texel * vMultiply + vec4(vAdd * texel.a, 0.0);
}
