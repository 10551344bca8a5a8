/*
 * Lists a material's fields, with its shader values grouped under one name, and copies whole
 * materials.
 */
#include "engine/render/material.h"

namespace hx {

REGISTER_ASSET(Material);

void Material::Describe(Fields& fields) {
    fields("shading", shading)("additive", additive)("values", static_cast<ShaderValues&>(*this));
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace hx
