#pragma once

#include "engine/assets/asset.h"
#include "engine/render/look.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// A widget that draws a mesh in its rectangle and catches the pointers over it. The mesh is kept until the graphic is
/// marked dirty, resized or recoloured.
class Graphic : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha);
    const AssetPtr<Material>& GetMaterial() const { return _material; }
    /// Null is the plain material.
    void SetMaterial(AssetPtr<Material> material) { _material = std::move(material); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    void SetVerticesDirty() { _meshDirty = true; }
    /// Rebuilt first when dirty.
    const Mesh& CurrentMesh();

    void Paint(DrawList& list, const PaintState& state) override;
    bool CatchesPointer(Vec2 screenPoint) const override;
    void OnRectResized() override { SetVerticesDirty(); }

protected:
    /// Fills the empty `mesh` in local space, in the graphic's colour.
    virtual void OnPopulateMesh(Mesh& mesh) = 0;

    /// Sets a field that the mesh depends on, and tells whether that changed it.
    template <class T>
    bool ChangeMesh(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

private:
    /// The material's look, and what it was made of. Most graphics keep their material's values for many frames.
    struct KeptLook {
        const Material* material = nullptr;
        uint64_t version = 0;
        Shading shading = Shading::Sprite;
        bool additive = false;
        Look look;
    };

    /// Good until the material or its values change.
    const Look& MaterialLook();

    Color _color{1, 1, 1, 1};
    AssetPtr<Material> _material;
    KeptLook _kept;
    bool _raycastTarget = true;
    Mesh _mesh;
    bool _meshDirty = true;
};

}  // namespace hx
