/*
 * Resolves an index, a location or an attribute to a sprite and puts it on the target image. Index
 * and location changes go through Display, which sets sprite and material together and counts the
 * change. An asynchronous load compares that count before and after its wait, so the latest
 * request wins whatever order the loads finish in.
 */
#include "ui/framework/widgets/ui_icon_binder.h"

#include "app/base/assets/asset_manager.h"
#include "config/battle/battle_attribute_template.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "ui/framework/ui_utils.h"

namespace hx {

REGISTER_COMPONENT(UIIconBinder);

void UIIconBinder::Describe(Fields& fields) {
    fields("iconPack", iconPack)("target", target)("defaultSprite", defaultSprite)("defaultMaterial", defaultMaterial);
    fields("isAsyncLoad", isAsyncLoad)("iconType", iconType)("attrType", attrType);
}

Ref<Image> UIIconBinder::Target() {
    // The image is looked up on first use, so setters work before Awake; a destroyed binder no
    // longer searches.
    if (!target && !IsDestroyed()) target = GetComponent<Image>();
    return target;
}

void UIIconBinder::Awake() {
    if (iconType == IconType::Attribute) LoadAttrIcon(Target(), EnumName(attrType));
}

void UIIconBinder::LoadAttrIcon(const Ref<Image>& icon, std::string_view attStr) {
    if (!icon) return;
    auto& attributes = BattleAttributeTemplateManager::Instance();
    icon->SetSprite(
        UIUtils::GetSprite(attributes.Require(static_cast<int>(attributes.GetAttributeType(attStr))).IconPath));
}

void UIIconBinder::SetSpriteIndex(int index) {
    // The index is stored even when there is no image to show it.
    if (std::exchange(_spriteIndex, index) != index && Target()) OnSpriteChanged();
}

void UIIconBinder::OnSpriteChanged() {
    if (_spriteIndex < 0) return Display(nullptr);
    const auto found = iconPack.find(_spriteIndex);
    if (found == iconPack.end()) return Display(defaultSprite, defaultMaterial);
    Display(found->second);
}

void UIIconBinder::SetLocation(std::string location) {
    if (location == _location) return;
    _location = std::move(location);
    if (!Target()) return;
    // This also raises the change count, which makes any load still running out of date before the
    // next one starts.
    Display(defaultSprite, defaultMaterial);
    LoadSpriteBundle();
}

Task<> UIIconBinder::LoadSpriteBundle() {
    if (!isAsyncLoad) co_return Display(UIUtils::GetSprite(_location));
    const int change = _changes;
    const AssetHandle load = AssetManager::Instance().LoadAssetAsync(_location);
    co_await load.Loaded();
    // If A starts at count 4 and a switch to B raises it to 5, A finds 4 against 5 and sets
    // nothing. The image may also have gone during the wait.
    if (change == _changes && target) Display(load.Get<Sprite>());
}

void UIIconBinder::Display(AssetPtr<Sprite> sprite, AssetPtr<Material> material) {
    ++_changes;
    target->SetSprite(std::move(sprite));
    // Without a material argument this resets the image to null, so the default material does not
    // stay on a loaded sprite.
    target->SetMaterial(std::move(material));
}

void UIIconBinder::SetMaterial(AssetPtr<Material> material) { Target()->SetMaterial(std::move(material)); }

void UIIconBinder::SetNativeSize() { Target()->SetNativeSize(); }

}  // namespace hx
