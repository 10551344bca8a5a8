#version 300 es
// Positions arrive in clip space: the draw list has already applied every transform.

const float FIXED_ONE = 4096.0;

// For each page of the frame, the layer of the texture array that holds it.
uniform float pageLayers[64];

layout(location = 0) in vec2 clipPosition;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 multiply;
layout(location = 3) in vec4 addAndPage;
layout(location = 4) in vec2 tone;

out vec2 vUv;
out vec4 vMultiply;
out vec3 vAdd;
flat out vec2 vTone;
flat out float vLayer;
out vec2 vViewport;

void main() {
    gl_Position = vec4(clipPosition, 0.0, 1.0);
    vUv = uv;
    vMultiply = multiply / FIXED_ONE;
    vAdd = addAndPage.rgb / FIXED_ONE;
    vTone = tone / FIXED_ONE;
    vLayer = pageLayers[int(addAndPage.a)];
    vViewport = clipPosition * 0.5 + 0.5;
}
