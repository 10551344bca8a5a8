/*
 * Shows widgets built from YAML on one canvas and plays touches on them, using the game's own
 * fonts. Each touch goes to the platform and is followed by frames, so that widgets can respond
 * before the next one is sent. Tap and Pull are made of these single touches.
 */
#include "support/widget_test.h"

#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "packer/yaml/yaml_reader.h"
#include "support/source_folder.h"

namespace hx {

void AddGameFonts() {
    const DataNode faces = ParseYaml(ReadFile(SourceFolder() / "content/fonts/faces.yaml"), "faces.yaml");
    for (const DataNode& face : faces.Entries()) {
        Package::Default().Add(FontFace::LocationOf(face.key), FontFace::KIND, ReadFile(face.text));
    }
    constexpr const char* MAIN = "Assets/Package/Font/Main.asset";
    Package::Default().Add(MAIN, Font::KIND,
                           ParseYaml("{faces: [Latin, Thai, Arabic, Cjk], spriteFolder: Icons}", MAIN).Encode());
}

WidgetTest::WidgetTest() {
    // The fonts are added before any widget is built, so that labels can find them.
    AddGameFonts();
    canvas = Build("{rect: {}, Canvas: {}}");
}

Ref<GameObject> WidgetTest::Show(const std::string& yaml) {
    Ref<GameObject> root = Build(yaml, canvas->GetTransform());
    // Frames run here so that the new widgets are laid out before a test measures or touches them.
    RunFrames();
    return root;
}

void WidgetTest::Press(Vec2 point, int finger) { SendTouch(InputEvent::Type::TouchDown, point, finger); }

void WidgetTest::Move(Vec2 point, int finger) { SendTouch(InputEvent::Type::TouchMove, point, finger); }

void WidgetTest::Release(Vec2 point, int finger) { SendTouch(InputEvent::Type::TouchUp, point, finger); }

void WidgetTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

// Leaves the finger down, so the caller must release it. A pull from (0, 0) to (100, 0) moves to x
// = 10, 20 and so on, ending exactly at 100.
void WidgetTest::Pull(Vec2 from, Vec2 to, int finger) {
    constexpr int STEPS = 10;
    Press(from, finger);
    for (int step = 1; step <= STEPS; ++step) Move(Lerp(from, to, static_cast<float>(step) / STEPS), finger);
}

void WidgetTest::SendTouch(InputEvent::Type type, Vec2 point, int finger) {
    platform.Send({.type = type, .finger = finger, .position = point});
    RunFrames();
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
    return testing::AllOf(testing::Field("x", &Rect::x, near(x)), testing::Field("y", &Rect::y, near(y)),
                          testing::Field("width", &Rect::width, near(width)),
                          testing::Field("height", &Rect::height, near(height)));
}

}  // namespace hx
