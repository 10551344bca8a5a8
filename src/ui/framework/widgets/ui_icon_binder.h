#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "ui/framework/widgets/sprite_pack.h"

namespace hx {

class Image;
class Material;

/// Fills an image with a sprite chosen by index, with one loaded from a location, or with an attribute's icon.
class UIIconBinder : public Behaviour {
public:
    enum class IconType { Normal, Attribute };
    enum class AttrType { AP, MaxHP };

    void Describe(Fields& fields) override;

    /// Throws for a name that is no attribute.
    static void LoadAttrIcon(const Ref<Image>& icon, std::string_view attStr);

    int SpriteIndex() const { return _spriteIndex; }
    /// An unchanged index does nothing, so the template's image must already show the sprite of index 0.
    /// A negative one clears the image; one that the pack lacks shows the default sprite.
    void SetSpriteIndex(int index);

    const std::string& Location() const { return _location; }
    /// An unchanged location does nothing. The default sprite shows while the new one loads.
    void SetLocation(std::string location);

    /// Null is the plain material.
    void SetMaterial(AssetPtr<Material> material);
    void SetNativeSize();

    /// The image on the same object, unless the template names another.
    Ref<Image> Target();

protected:
    void Awake() override;
    virtual void OnSpriteChanged();

private:
    void Display(AssetPtr<Sprite> sprite, AssetPtr<Material> material = nullptr);
    Task<> LoadSpriteBundle();

    Ref<Image> target;
    AssetPtr<Sprite> defaultSprite;
    AssetPtr<Material> defaultMaterial;
    SpritePack iconPack;
    bool isAsyncLoad = false;
    IconType iconType = IconType::Normal;
    AttrType attrType = AttrType::AP;
    int _spriteIndex = 0;
    std::string _location;
    /// Counts the changes of the picture, so that a load which another has overtaken sets nothing.
    int _changes = 0;
};

}  // namespace hx
