/*
 * Passes the language's enum value to the icon binder once, at start, so the binder's pack must be
 * keyed by those numbers.
 */
#include "ui/framework/widgets/logo_adapter.h"

#include "app/language/language_tools.h"
#include "engine/scene/component_registry.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(LogoAdapter);

void LogoAdapter::Start() {
    GetComponent<UIIconBinder>()->SetSpriteIndex(static_cast<int>(LanguageTools::Instance().LanguageType()));
}

}  // namespace hx
