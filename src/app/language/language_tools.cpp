/*
 * Chooses texts, pictures and fonts by language. A device locale is reduced to one of three
 * starting languages, whereas pictures and fonts follow the current language held in a member. The
 * font lookups need `currentFontConfig` to be set first.
 */
#include "app/language/language_tools.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "config/language_template.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<LanguageTools>();

/// `tags` are the lowered parts of a Chinese locale. A named script decides; otherwise the region does.
bool IsTraditional(const std::vector<std::string_view>& tags) {
    const auto has = [&](std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); };
    // The script is tested before the region, so "zh_hans_hk" is not traditional although it names
    // Hong Kong. "zh_tw" and "zh_hant" are, and a bare "zh" is not.
    return !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
}

}  // namespace

std::string LanguageTools::GetText(std::string_view id, const std::vector<std::string>& args) {
    if (id.empty()) {
        LOG.ErrorFormat("语言id为空: {0}", id);
        return {};
    }
    return args.empty() ? LanguageTemplateManager::GetText(id) : LanguageTemplateManager::GetText(id, args);
}

AssetPtr<Sprite> LanguageTools::GetSprite(std::string_view spriteRootName) const {
    const std::string common = Format("UI/Language/{0}", spriteRootName);
    for (const std::string& name : {Format("UI/Language/{0}_{1}", spriteRootName, _languageType), common}) {
        const std::string location = Format("{0}{1}{2}", PACKAGE_ROOT, name, Sprite::EXTENSION);
        if (auto sprite = AssetManager::Instance().LoadAssetSyncAsType<Sprite>(location)) return sprite;
    }
    LOG.ErrorFormat("没有对应{0}的资源，及其默认资源:{1}", _languageType, common);
    return nullptr;
}

LanguageType LanguageTools::GetLanguageType(std::string_view systemLanguage) {
    LOG.InfoFormat("SystemLanguage: {0}", systemLanguage);
    // Cuts off an encoding and evens out case and separators: "zh-TW.UTF-8" becomes "zh_tw", then
    // the tags "zh" and "tw". Without a dot, `find` gives `npos` and `substr` keeps the whole
    // text.
    const std::string locale = ReplaceAll(ToLower(systemLanguage.substr(0, systemLanguage.find('.'))), "-", "_");
    const std::vector<std::string_view> tags = Split(locale, '_');

    // A traditional Chinese locale falls through to English, like any language besides Korean:
    // "zh_CN" gives Chinese, "zh_TW" English.
    if (tags.front() == "zh" && !IsTraditional(tags)) return hx::LanguageType::Chinese;
    return tags.front() == "ko" ? hx::LanguageType::Korean : hx::LanguageType::English;
}

LanguageType LanguageTools::GetDeviceLanguageType() {
    return GetLanguageType(Engine::Current().GetPlatform().SystemLanguage());
}

void LanguageTools::ReadAheadFaces() const {
    // A language's texts show from now on; those in a script of a large file need not wait for it to be read.
    const AssetPtr<Font>& font = CurrentFont();
    // Goes through the whole table but takes only the current language's column, so it has to run
    // after `_languageType` is set.
    for (LanguageTemplate& row : LanguageTemplateManager::Instance().Rows())
        font->ReadAheadFor(row.Column(_languageType));
}

const AssetPtr<Font>& LanguageTools::CurrentFont() const {
    if (!currentFontConfig) throw Error("No font is loaded");
    // `GetLanguageConfig` gives Traditional Chinese the English entry, so its font is swapped in
    // here. If no `traditionalFont` is set, the entry's own font serves.
    const bool isTraditional = _languageType == hx::LanguageType::ChineseTraditional && fontConfig->traditionalFont;
    return isTraditional ? fontConfig->traditionalFont : currentFontConfig->FontRunTime();
}

}  // namespace hx
