#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace hx {

/// Fills the label on its object with the text of a key: on its first frame, and whenever it is enabled after that.
/// It gives the label a RichTextFontChanger when that has none.
class UILocalize final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void OnLocalize();
    /// An empty text changes nothing.
    void SetValue(std::string_view text);

    std::string key;

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool mStarted = false;
};

}  // namespace hx
