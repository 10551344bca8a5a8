#include "engine/ui/component_as.h"

#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "support/widget_test.h"

namespace hx {
namespace {

/// Something else that the widget is first, so that its components lie further into the object.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

struct ListeningImage final : Listener, Image {};

REGISTER_COMPONENT(ListeningImage);

using ComponentAsTest = WidgetTest;

/// Each component is asked twice, the second time from what is known of its class.
TEST_F(ComponentAsTest, GivesWhatADynamicCastGives) {
    const Ref<GameObject> object = Show(R"(
rect: 100
Image: {}
Mask: {}
ListeningImage: {})");
    for (int round = 0; round < 2; ++round) {
        for (const auto& component : object->Components()) {
            Component* plain = component.get();
            EXPECT_EQ(ComponentAs<UIBehaviour>(*plain), dynamic_cast<UIBehaviour*>(plain)) << round;
            EXPECT_EQ(ComponentAs<Graphic>(*plain), dynamic_cast<Graphic*>(plain)) << round;
            EXPECT_EQ(ComponentAs<Mask>(*plain), dynamic_cast<Mask*>(plain)) << round;
            EXPECT_EQ(ComponentAs<RectTransform>(*plain), dynamic_cast<RectTransform*>(plain)) << round;
        }
    }
    EXPECT_NE(ComponentAs<Graphic>(*object->GetComponent<ListeningImage>()), nullptr);
}

}  // namespace
}  // namespace hx
