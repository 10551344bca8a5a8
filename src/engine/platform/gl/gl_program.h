#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace hx {

/// The shared vertex shader linked with one fragment shader of content/shaders. Needs a current GL context throughout.
class GlProgram {
public:
    /// Throws with the driver's message when a shader does not compile or link.
    explicit GlProgram(std::string_view fragmentFile);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// The values go to the shaders' uniforms of the same names, where they have them.
    void Use(std::span<const Vec4> parameters, std::span<const float> pageLayers) const;

private:
    unsigned _name = 0;
    int _parametersLocation = -1;
    int _pageLayersLocation = -1;
};

}  // namespace hx
