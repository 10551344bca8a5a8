#pragma once

#include <string>

namespace hx {

/// The texts of an alert, and afterwards its answer.
struct DialogNotification {
    static constexpr int BUTTON_POSITIVE = -1;
    static constexpr int BUTTON_NEGATIVE = -2;
    /// The close button, or a touch outside the alert.
    static constexpr int BUTTON_NEUTRAL = -3;

    std::string Title;
    std::string Message;
    std::string Confirm;
    std::string Cancel;
    bool CanCloseByOutSide = false;
    int DialogResult = 0;
};

}  // namespace hx
