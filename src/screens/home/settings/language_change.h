#pragma once

#include "config/language_type.h"
#include "engine/core/task.h"

namespace hx {

class GameObject;

// The steps that the two language popups share.

/// Turns on the toggle, among the popup's, that is named after the language, and the others off.
void MarkLanguageToggle(const GameObject& popup, LanguageType language);

/// Waits a moment for the closed popup to go, then saves the language. False when it is the player's already.
Task<bool> AdoptLanguage(LanguageType language);

/// Fills the bar of the loading screen, which then hides.
Task<> FinishLoading();

/// Goes back to the login panel, behind the loading screen.
Task<> ReturnToLogin();

}  // namespace hx
