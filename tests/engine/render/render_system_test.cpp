/*
 * Builds small scenes from text, draws them through the RenderSystem and compares single pixels,
 * or the vertices and batches of the draw list, with values worked out by hand. The fixture sets
 * up a camera and three sprites that most tests share. Tests of looks go through a table of
 * materials and fields; tests of order, culling and change alter a live scene between frames, so
 * there the sequence of steps matters. Later tests cover texture pages, damaged pictures, clips
 * and masks, lines, and particles.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>

#include "engine/assets/package.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "support/drawing_test.h"

namespace hx {
namespace {

// The screen pixel where the world's origin appears while the fixture's camera stands at x 0, y 0.
constexpr Vec2 CENTRE(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
/// The camera of these tests shows one world unit as this many screen pixels.
constexpr float UNIT = 100;

class RenderSystemTest : public DrawingTest {
protected:
    RenderSystemTest() {
        // The orthographic size is half the view's height, so 21.6 units fill the screen's 2160
        // pixels, which is where UNIT's 100 comes from.
        Build("{position: [0, 0, -10], Camera: {orthographicSize: 10.8}}");
        AddSprite("White", Image32(Int2(8), COLOR_WHITE), {.size = Vec2(2 * UNIT)});
        AddSprite("Orange", Image32(Int2(8), {0.8f, 0.4f, 0, 1}), {.size = Vec2(2 * UNIT)});
        // Two units wide like the others, with a left border of one unit, which is just the part
        // that holds the red quarter. Shapes relies on this to tell slicing from stretching.
        AddSprite("Flag", Flag(), {.size = Vec2(2 * UNIT), .border = {UNIT, 0, 0, 0}});
    }

    /// Red in its top left quarter, blue elsewhere.
    static Image32 Flag() {
        Image32 flag(Int2(64), {0, 0, 1, 1});
        for (int y = 0; y < 32; ++y) {
            // The picture starts out blue, so swapping the first and third channels turns a pixel
            // red. Row 0 is the top one.
            for (int x = 0; x < 32; ++x) std::swap(flag.Pixel(x, y)[0], flag.Pixel(x, y)[2]);
        }
        return flag;
    }

    // Takes world units from the middle of the screen, which match the scene only while the
    // fixture's camera has not moved or zoomed.
    Color At(float x, float y) const { return PixelAt(CENTRE + Vec2(x, y) * UNIT); }

    // The material and the fields are the inside of a mapping, without its braces, and may be
    // empty for the material. The point is in world units, as At takes it.
    struct Case {
        std::string material;
        std::string fields;
        Vec2 at;
        Vec3 expected;
    };

    /// Draws a sprite renderer with each case's material and fields over a dark green ground.
    void Check(const std::vector<Case>& cases) {
        Camera::Main()->background = {0, 0.2f, 0, 1};
        for (const Case& each : cases) {
            // The document is added under the same name for each case, so the renderer built next
            // refers to this case's material.
            AddDocument("Assets/Package/Tried.asset", Material::KIND, "{" + each.material + "}");
            const Ref<GameObject> object = Build("SpriteRenderer: {material: Tried, " + each.fields + "}");
            DrawFrame();
            EXPECT_THAT(At(each.at.x, each.at.y), LooksLike(each.expected.x, each.expected.y, each.expected.z))
                << each.material << " / " << each.fields;
            // Gone at once, so that the next case is drawn over bare ground and not over this
            // sprite.
            object->DestroyImmediate();
        }
    }
};

// Equal to the background that Check sets; a case expects it where the sprite leaves the ground
// untouched.
constexpr Vec3 GROUND(0, 0.2f, 0);
constexpr Vec3 ORANGE(0.8f, 0.4f, 0);
constexpr Vec3 RED(1, 0, 0);
constexpr Vec3 BLUE(0, 0, 1);

TEST_F(RenderSystemTest, DrawsByLayerThenByOrderThenByAge) {
    const auto add = [](const std::string& fields) { return Build("SpriteRenderer: {sprite: White, " + fields + "}"); };
    // The orders are extreme on purpose: a layer must win over any order, so this one stays on top
    // at -2000000000 and the Terrian one below at 2000000000.
    const auto bullet = add("color: [1, 0, 0], sortingLayer: Bullet, sortingOrder: -2000000000");
    const auto older = add("color: [0, 1, 0], sortingOrder: 1000001");
    const auto younger = add("color: [0, 0, 1], sortingOrder: 1000001");
    const auto lower = add("color: [1, 1, 0], sortingOrder: 1000000");
    add("color: [1, 0, 1], sortingLayer: Terrian, sortingOrder: 2000000000");

    // All five cover the same spot. Hiding the top one after each frame uncovers the next: layer
    // first, then order 1000001 before 1000000, and of two equal orders the younger.
    for (const Ref<GameObject>& top : {bullet, younger, older, lower}) {
        DrawFrame();
        const Color color = top->GetComponent<SpriteRenderer>()->color;
        EXPECT_THAT(At(0, 0), LooksLike(color.r, color.g, color.b));
        top->SetActive(false);
    }

    RunFrames();
    // Four are hidden by now and a frame has passed, so a renderer that comes back must again be
    // sorted above the Terrian one.
    lower->SetActive(true);
    DrawFrame();
    EXPECT_THAT(At(0, 0), LooksLike(1, 1, 0));
}

/// A renderer keeps its place among those of its order while it is enabled again before the next frame is drawn,
/// however many others come and go; after that it counts as the youngest.
TEST_F(RenderSystemTest, AgeOutlastsGapsLeftByOthers) {
    const auto add = [](const std::string& color) {
        return Build("SpriteRenderer: {sprite: White, sortingOrder: 5, color: " + color + "}");
    };
    const auto oldest = add("[1, 0, 0]");
    const auto middle = add("[0, 1, 0]");
    const auto youngest = add("[0, 0, 1]");
    // Draws a frame and tells by its colour which of the overlapping sprites is on top.
    const auto expectOnTop = [&](const Ref<GameObject>& top) {
        DrawFrame();
        const Color color = top->GetComponent<SpriteRenderer>()->color;
        EXPECT_THAT(At(0, 0), LooksLike(color.r, color.g, color.b));
    };

    // Off and on with no frame between: red keeps its place at the bottom. Were it counted as new,
    // it would cover the blue one.
    oldest->SetActive(false);
    oldest->SetActive(true);
    RunFrames();
    expectOnTop(youngest);

    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<GameObject>> passing;
        // Twenty newcomers a round are younger than the three and leave gaps when destroyed. The
        // three must keep their order however those gaps are closed.
        for (int i = 0; i < 20; ++i) passing.push_back(add("[1, 1, 1]"));
        expectOnTop(passing.back());
        for (const Ref<GameObject>& each : passing) each->DestroyImmediate();
        RunFrames();
    }
    expectOnTop(youngest);

    oldest->SetActive(false);
    // This frame passes while red is hidden, so it loses its place and returns as the youngest.
    RunFrames();
    oldest->SetActive(true);
    expectOnTop(oldest);
    oldest->SetActive(false);
    youngest->SetActive(false);
    // With red and blue both hidden, green is what remains.
    expectOnTop(middle);
}

/// Whatever moves a sprite's bounds into or out of view is seen: its own moves and those above it, a new parent, its
/// sprite and its shape, and the camera's moves, turns and zooms.
TEST_F(RenderSystemTest, CullingFollowsEveryChangeOfBounds) {
    AddSprite("Wide", Image32(Int2(8), COLOR_WHITE), {.size = Vec2(4 * UNIT)});
    const Ref<GameObject> outer = Build("{}");
    const Ref<GameObject> holder = Build("{position: [3, 0, 0]}", outer->GetTransform());
    // Under this parent the sprite's middle is at 2 + 3.6 = 5.6 and its left edge at 4.6, inside
    // the 5.4 of half a screen.
    const Ref<GameObject> nearer = Build("{position: [2, 0, 0]}");
    // Half a screen is 5.4 units wide, so at 6.6 the two units of White lie just out of view.
    const Ref<SpriteRenderer> renderer =
        Build("{position: [3.6, 0, 0], SpriteRenderer: {sprite: White}}", holder->GetTransform())
            ->GetComponent<SpriteRenderer>();
    Transform& camera = Camera::Main()->GetTransform();
    // A sprite here takes four vertices, so this is the number of sprites in view. The list is
    // built without reading any pixel.
    const auto drawn = [] { return RenderSystem::Instance().BuildFrame().Vertices().size() / 4; };
    const auto sprite = [](std::string_view name) {
        return Package::Default().Load<Sprite>(Format("{0}{1}{2}", PACKAGE_ROOT, name, Sprite::EXTENSION));
    };

    // Steps come in pairs, one that brings the sprite into view and one that takes it out again,
    // and each starts from where the last left off. The check goes by even and odd index, so a new
    // step needs its counterpart.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"the parent moves in",
         [&] {
             holder->GetTransform().SetPosition({2.5f, 0, 0});
         }},
        {"the parent moves out",
         [&] {
             holder->GetTransform().SetPosition({3, 0, 0});
         }},
        {"the parent turns",
         [&] {
             // The offset of 3.6 now points up instead of right, which puts the sprite at (3,
             // 3.6), well in view.
             holder->GetTransform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"the parent turns back",
         [&] {
             holder->GetTransform().SetLocalEulerAngles({0, 0, 0});
         }},
        {"it moves in itself",
         [&] {
             renderer->GetTransform().SetLocalPosition({2.5f, 0, 0});
         }},
        {"it moves out itself",
         [&] {
             renderer->GetTransform().SetLocalPosition({3.6f, 0, 0});
         }},
        {"the parent's parent moves in",
         [&] {
             outer->GetTransform().SetPosition({-1, 0, 0});
         }},
        {"the parent's parent moves out",
         [&] {
             outer->GetTransform().SetPosition({0, 0, 0});
         }},
        {"a parent nearer the middle", [&] { renderer->GetTransform().SetParent(nearer->GetTransform(), false); }},
        {"the parent again", [&] { renderer->GetTransform().SetParent(holder->GetTransform(), false); }},
        {"a wider sprite", [&] { renderer->SetSprite(sprite("Wide")); }},
        {"the sprite again", [&] { renderer->SetSprite(sprite("White")); }},
        {"a wide sliced shape",
         [&] {
             renderer->SetDrawMode(SpriteDrawMode::Sliced);
             // Four units wide, the shape reaches from 4.6 to 8.6 and so crosses the edge at 5.4,
             // though its middle stays at 6.6.
             renderer->SetSize({4, 4});
         }},
        {"a narrow one",
         [&] {
             renderer->SetSize({2, 2});
         }},
        {"the camera follows it",
         [&] {
             // The view's right edge moves to 5.4 + 1.5 = 6.9, past the sprite's left edge at 5.6.
             camera.SetPosition({1.5f, 0, -10});
         }},
        {"the camera comes back",
         [&] {
             camera.SetPosition({0, 0, -10});
         }},
        {"the camera turns to it",
         [&] {
             // The view's long side, 10.8 either way, now lies along the world's x axis and takes
             // in the sprite at 6.6.
             camera.SetLocalEulerAngles({0, 0, 90});
         }},
        {"the camera turns back",
         [&] {
             camera.SetLocalEulerAngles({0, 0, 0});
         }},
        {"the camera zooms out", [&] { Camera::Main()->orthographicSize = 14; }},
        {"the camera zooms in", [&] { Camera::Main()->orthographicSize = 10.8f; }},
    };
    EXPECT_EQ(drawn(), 0u);
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step].second();
        EXPECT_EQ(drawn(), step % 2 == 0 ? 1u : 0u) << steps[step].first;
        RunFrames();
        // Asked again after a frame has run, since bounds that are remembered from frame to frame
        // could go wrong only then.
        EXPECT_EQ(drawn(), step % 2 == 0 ? 1u : 0u) << steps[step].first << ", a frame later";
    }
}

/// A plain sprite goes into the list without a mesh between: the same vertices, indices and batches as its mesh gives.
TEST_F(RenderSystemTest, APlainSpriteDrawsAsItsMeshWould) {
    const Ref<SpriteRenderer> renderer = Build(
                                             "{position: [1, 2, 0], rotation: [0, 0, 20], scale: [1.5, -1, 1], "
                                             "SpriteRenderer: {sprite: Flag, color: [1, 0.5, 0.25, 0.75]}}")
                                             ->GetComponent<SpriteRenderer>();
    for (const bool flipped : {false, true}) {
        for (const Shading shading : {Shading::Sprite, Shading::Night}) {
            renderer->SetFlipX(flipped);
            // One axis is mirrored at a time, the other one in the next round.
            renderer->SetFlipY(!flipped);
            // Every part of the look is set to something unusual, so that a part the direct way
            // leaves out makes the vertices differ.
            Look look;
            look.alpha = 0.8f;
            look.add = Vec3(0.1f, 0, 0.2f);
            look.shading = shading;
            std::array<DrawList, 2> lists;
            for (DrawList& list : lists) list.SetView(glm::ortho(-20.f, 20.f, -20.f, 20.f));

            Mat4 toWorld = renderer->GetTransform().LocalToWorld();
            // Negating the matrix's first column mirrors x and the second y, which is what the
            // renderer's flips have to amount to.
            toWorld[flipped ? 0 : 1] = -toWorld[flipped ? 0 : 1];
            Mesh mesh;
            mesh.AddSprite(*renderer->GetSprite(), renderer->GetSprite()->LocalRect(), renderer->color);
            // The first list takes the way through a mesh, the second the renderer's own.
            // Everything below compares the two.
            lists[0].Draw(mesh, toWorld, look);
            renderer->Draw({lists[1], *Camera::Main(), look});

            ASSERT_EQ(lists[1].Vertices().size(), 4u);
            // A comparison of raw bytes covers every vertex attribute at once and allows no
            // rounding difference.
            EXPECT_EQ(0, std::memcmp(lists[0].Vertices().data(), lists[1].Vertices().data(),
                                     lists[0].Vertices().size_bytes()));
            EXPECT_THAT(lists[1].Indices(), testing::ElementsAreArray(lists[0].Indices()));
            // One batch must exist before the first is looked into.
            ASSERT_EQ(lists[1].DrawCalls(), 1);
            EXPECT_EQ(lists[1].Batches()[0].texture, lists[0].Batches()[0].texture);
            EXPECT_EQ(lists[1].Batches()[0].shading, lists[0].Batches()[0].shading);
            EXPECT_EQ(lists[1].Batches()[0].indexCount, lists[0].Batches()[0].indexCount);
            EXPECT_THAT(lists[1].Pages(), testing::ElementsAreArray(lists[0].Pages()));
        }
    }
}

// Each row is one effect, or one set of factors, on the orange sprite over the ground.
TEST_F(RenderSystemTest, ColourEffects) {
    const std::string orange = "sprite: Orange";
    // The overlay mixes: half of (0.8, 0.4, 0) and half of blue give (0.4, 0.2, 0.5). The three
    // alphas multiply to 0.5 * 0.5 * 0.8 = 0.2, so green is 0.4 * 0.2 + 0.2 * 0.8 = 0.24. No
    // saturation leaves the luminance, 0.299 * 0.8 + 0.587 * 0.4 = 0.474. In the row with two
    // fades the renderer's value replaces the material's, while the material's intensity still
    // counts. The outline is tried just outside and just inside the sprite's edge at 1.
    Check({
        {"", orange, {}, ORANGE},
        {"values: {_OverlayIntensity: 0.5, _OverlayColor: '#0000ff'}", orange, {}, {0.4f, 0.2f, 0.5f}},
        {"values: {_Alpha: 0.5, _Fade: 0.5, _BattleEffectAlpha: 0.8}", orange, {}, {0.16f, 0.24f, 0}},
        {"values: {_MainColorIntensity: 1.2}", orange, {}, {0.96f, 0.48f, 0}},
        {"values: {_Color: [0.1, 0.2, 0.3, 0]}", orange, {}, {0.9f, 0.6f, 0.3f}},
        {"values: {_ColorLerp: 0.5}", orange, {}, {0.9f, 0.2f, 0}},
        {"values: {_Saturation: 0}", orange, {}, Vec3(0.474f)},
        {"values: {_ColorizeEnable: 1, _Hue: 240, _RemapMin: 0.2, _RemapMid: 0.7}", orange, {}, {0.27f, 0.27f, 0.68f}},
        {"additive: true", orange, {}, ORANGE + GROUND},
        {"values: {_Fade: 0, _MainColorIntensity: 0.5}", orange + ", values: {_Fade: 1}", {}, ORANGE / 2.0f},
        {"values: {_OutlineEnable: 1, _OutlineColor: red}", orange, {1.03f, 0}, RED},
        {"values: {_OutlineEnable: 1, _OutlineColor: red}", orange, {0.97f, 0}, ORANGE},
        {"values: {_OutlineEnable: 0, _OutlineColor: red}", orange, {1.03f, 0}, GROUND},
    });
}

TEST_F(RenderSystemTest, Shapes) {
    // The sprite spans -1 to 1, so 0.25 lies at x -0.5 and 0.75 at x 0.5: the sprite's colour up
    // to the first, the trail between them, and nothing beyond.
    const std::string bar = "sprite: Orange, values: {_Clip: 0.75, _Clip2: 0.25, _TrailColor: blue}";
    const std::string wide = "sprite: Flag, size: [6, 2], drawMode: ";
    // Sliced, the red border stays one unit wide, from -3 to -2, where plain stretching would
    // carry it to 0. Tiled, the two-unit picture repeats, and its third copy begins with red at 1.
    // A fan opens evenly about straight up: for 60 degrees, (-0.4, 0.8) is about 27 degrees off
    // and inside the 30, while (0.55, 0.8) is about 35 off and outside. A chain scaled by 2 holds
    // two copies of the picture, the second from 0 to 1.
    Check({
        {"", "sprite: Flag", {-0.5f, 0.5f}, RED},
        {"", "sprite: Flag, flipX: true, flipY: true", {0.5f, -0.5f}, RED},
        {"", wide + "Sliced", {-2.1f, 0.5f}, RED},
        {"", wide + "Sliced", {-1.5f, 0.5f}, BLUE},
        {"", wide + "Tiled", {1.5f, 0.5f}, RED},
        {"", wide + "Tiled", {0.5f, 0.5f}, BLUE},
        {"shading: Bar", bar, {-0.6f, 0}, ORANGE},
        {"shading: Bar", bar, {0.4f, 0}, BLUE},
        {"shading: Bar", bar, {0.6f, 0}, GROUND},
        {"shading: Fan, values: {_Angle: 60}", "sprite: Orange", {-0.4f, 0.8f}, ORANGE},
        {"shading: Fan, values: {_Angle: 60}", "sprite: Orange", {0.55f, 0.8f}, GROUND},
        {"shading: Fan, values: {_Angle: 300}", "sprite: Orange", {0.9f, -0.9f}, ORANGE},
        {"shading: Chain, values: {_ScaleX: 2}", "sprite: Flag", {0.25f, 0.5f}, RED},
        {"shading: Chain, values: {_ScaleX: 2}", "sprite: Flag", {-0.25f, 0.5f}, BLUE},
    });
}

TEST_F(RenderSystemTest, Veils) {
    // Thirty units cover the whole view, so the points below differ only by what the shading
    // leaves open.
    const std::string screen = "sprite: White, drawMode: Sliced, size: 30";
    // The circles' middles are shares of the screen: 0.75 of the height is 0.75 * 21.6 - 10.8 =
    // 5.4 units above the middle. The second circle opens only when _Is_Two_Circle is set.
    const std::string night =
        "shading: Night, values: {_Circle1: [0.5, 0.5, 0.5, 0.1], _Circle2: [0.5, 0.75, 0.5, 0.1]";
    // The opening is 400 by 200 pixels, so it reaches 2 units sideways and 1 up from its middle at
    // 5.4. The point at 1.9 is inside; the one at 6.6 is above it, where the ground is dimmed by
    // half.
    const std::string cutout = "shading: Cutout, values: {_Alpha: 0.5, _CutoutRect: [0.5, 0.75, 400, 200]}";
    Check({
        {night + "}", screen, {0, 0}, GROUND},
        {night + "}", screen, {0, 5.4f}, Vec3(1)},
        {night + ", _Is_Two_Circle: 1}", screen, {0, 5.4f}, GROUND},
        {cutout, screen, {1.9f, 5.4f}, GROUND},
        {cutout, screen, {0, 6.6f}, GROUND / 2.0f},
    });
}

TEST_F(RenderSystemTest, TheScenesLightSparesBars) {
    Build("{position: [-2, 0, 0], SpriteRenderer: {sprite: Orange}}");
    Build("{position: [2, 0, 0], SpriteRenderer: {sprite: Orange, sortingLayer: HPBar}}");
    ShaderValues& globals = ShaderValues::Global();
    globals.SetFloat(ShaderPropertyId("_WeatherExplosure"), 0.5f);
    // The colour's alpha is how far it is mixed in: three quarters of orange plus a quarter of
    // blue give (0.6, 0.3, 0.25). The exposure set above changes nothing until the weather effect
    // is enabled.
    globals.SetColor(ShaderPropertyId("_MyColor"), {0, 0, 1, 0.25f});
    DrawFrame();
    EXPECT_THAT(At(-2, 0), LooksLike(0.6f, 0.3f, 0.25f));

    globals.SetFloat(ShaderPropertyId("_WeatherEffectEnable"), 1);
    // Exposure halves orange to (0.4, 0.2, 0), the midtone brings red down to 0.32, and the mix
    // with blue then gives (0.24, 0.15, 0.25). The sprite in the HPBar layer keeps its plain
    // colour.
    globals.SetVector(ShaderPropertyId("_ColorBalanceMidtone"), {-100, 0, 0, 0});
    DrawFrame();
    EXPECT_THAT(At(-2, 0), LooksLike(0.24f, 0.15f, 0.25f));
    EXPECT_THAT(At(2, 0), LooksLike(0.8f, 0.4f, 0));
}

TEST_F(RenderSystemTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    AddDocument("Assets/Package/Dim.asset", Material::KIND, "values: {_MainColorIntensity: 0.5}");
    const auto first = Build("SpriteRenderer: {sprite: White, material: Dim}");
    Build("{position: [3, 0, 0], SpriteRenderer: {sprite: White, material: Dim}}");
    // The first sprite now has the material's 0.5 and a fade of 0.5 over black, which makes 0.25.
    // The second still uses the shared material and stays at 0.5.
    first->GetComponent<Renderer>()->OwnMaterial()->SetFloat(ShaderProperty::Fade, 0.5f);
    DrawFrame();
    EXPECT_THAT(At(0, 0), LooksLike(0.25f, 0.25f, 0.25f));
    EXPECT_THAT(At(3, 0), LooksLike(0.5f, 0.5f, 0.5f));

    // A misspelt value name is an error at loading, reported with its place in the text.
    EXPECT_THAT([] { Build("SpriteRenderer: {values: {_Fed: 1}}"); }, ThrowsError("test.yaml:1: no effect reads"));
}

TEST_F(RenderSystemTest, ADrawingFollowsEveryChangeOfItsValuesAndMaterial) {
    Camera::Main()->background = {0, 0.2f, 0, 1};
    const Ref<Renderer> renderer = Build("SpriteRenderer: {sprite: Orange}")->GetComponent<Renderer>();
    const auto shared = std::make_shared<Material>();
    // The test keeps its own pointer to this material, so that a later step can change it behind
    // the renderer's back.
    renderer->SetMaterial(shared);
    ShaderValues& overrides = renderer->Overrides();
    ShaderValues keeper;

    // The steps build on one another, so their order matters. A drawing that kept values worked
    // out earlier would show the previous step's colour. Moving the overrides out and back in has
    // to count as a change just as setting one does, and so does a change to the shared material,
    // which does not go through the renderer.
    const std::vector<std::tuple<std::string, std::function<void()>, Vec3>> steps{
        {"plain", [] {}, ORANGE},
        {"overlaid",
         [&] {
             overrides.SetFloat(ShaderProperty::OverlayIntensity, 0.5f);
             overrides.SetColor(ShaderProperty::OverlayColor, {0, 0, 1, 1});
         },
         {0.4f, 0.2f, 0.5f}},
        {"less", [&] { overrides.SetFloat(ShaderProperty::OverlayIntensity, 0.25f); }, {0.6f, 0.3f, 0.25f}},
        {"the same again", [&] { overrides.SetFloat(ShaderProperty::OverlayIntensity, 0.25f); }, {0.6f, 0.3f, 0.25f}},
        {"moved away", [&] { keeper = std::move(overrides); }, ORANGE},
        {"moved back", [&] { overrides = std::move(keeper); }, {0.6f, 0.3f, 0.25f}},
        {"cleared", [&] { overrides.Clear(); }, ORANGE},
        {"shared material", [&] { shared->SetFloat(ShaderProperty::MainColorIntensity, 0.5f); }, ORANGE / 2.0f},
        {"own material", [&] { renderer->OwnMaterial()->SetFloat(ShaderProperty::MainColorIntensity, 1); }, ORANGE},
        {"additive", [&] { renderer->OwnMaterial()->additive = true; }, ORANGE + GROUND},
        {"no material", [&] { renderer->SetMaterial(nullptr); }, ORANGE},
    };
    for (const auto& [name, change, expected] : steps) {
        change();
        // A frame is drawn after every step, so whatever the renderer remembers is filled in
        // before the next change.
        DrawFrame();
        EXPECT_THAT(At(0, 0), LooksLike(expected.x, expected.y, expected.z)) << name;
    }
}

TEST_F(RenderSystemTest, EffectsBreakNoBatchAndWhatIsOutOfViewIsLeftOut) {
    for (int i = 0; i < 300; ++i) {
        // The first 200 stand at 6.3 and reach into view at 5.3; the rest begin at 5.6, beyond the
        // edge at 5.4. Orders of 0 to 9 are scattered so that both pictures and the different
        // effects alternate in the sorted list. The doubled braces come out of Format as single
        // ones.
        Build(
            Format("{{position: [{0}, 0, 0], SpriteRenderer: {{sprite: {1}, sortingOrder: {2}, "
                   "values: {{_OverlayIntensity: 0.{2}, _ColorizeEnable: {3}}}}}}}",
                   i < 200 ? 6.3f : 6.6f, i % 3 == 0 ? "Flag" : "Orange", i * 7 % 10, i % 2));
    }
    const DrawList& list = RenderSystem::Instance().BuildFrame();
    // One call for two pictures and many effect values, which works only if those travel with the
    // vertices and not with the batch.
    EXPECT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(list.Vertices().size(), 200 * 4);
}

TEST_F(RenderSystemTest, EachPictureKeepsItsTexelsHoweverManyPagesComeAndGo) {
    constexpr int COUNT = 20;
    // Neighbouring pictures differ by 0.05 in red, which tells from a pixel whose texels were
    // drawn.
    const auto toneOf = [](int index) { return static_cast<float>(index) / COUNT; };
    // From -10 to 9, one unit apart: the sprites are one unit high, so they do not overlap and all
    // fit the view of 10.8 either way.
    const auto heightOf = [](int index) { return static_cast<float>(index) - COUNT / 2.0f; };
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < COUNT; ++i) {
        // The first is too wide for a page, and each of the others fills one.
        const Int2 texels = i == 0 ? Int2(1300, 8) : Int2(600, 600);
        AddSprite(Format("Tone{0}", i), Image32(texels, {toneOf(i), 0, 1, 1}), {.size = Vec2(UNIT)});
        objects.push_back(Build(Format("{{position: [0, {0}], SpriteRenderer: {{sprite: Tone{1}}}}}", heightOf(i), i)));
    }

    // Pages take new arrays when they outgrow those they have, in sight or, ahead of need, while a scene loads; the
    // old ones keep their texels, and a batch whose pages lie in several arrays still draws each with its own.
    for (const auto& [first, last, isSceneLoad] :
         {std::tuple{0, 6, false}, {5, 12, false}, {1, 7, true}, {0, 19, false}, {3, 9, false}}) {
        // Raises the event that follows a scene's loading, without loading one.
        if (isSceneLoad) SceneManager::Instance().sceneLoaded.Raise(SceneManager::Instance().BootScene());
        for (int i = 0; i < COUNT; ++i) objects[i]->SetActive(i >= first && i <= last);
        // The first picture lies on no page and needs a call of its own. The others share one,
        // even when their pages are in different arrays.
        EXPECT_EQ(DrawFrame(), first == 0 ? 2 : 1);
        // The point is close to the sprite's upper right corner, where texels put in the wrong
        // place or taken from a neighbour would show first.
        for (int i = first; i <= last; ++i)
            EXPECT_THAT(At(0.48f, heightOf(i) + 0.48f), LooksLike(toneOf(i), 0, 1)) << i;
    }
}

TEST_F(RenderSystemTest, ADamagedPictureIsReportedOnceAndTheOthersStillDraw) {
    // Too wide for a page, so that it takes no shared page with it.
    std::string damaged = Sprite({.size = Vec2(2 * UNIT)}, Image32(Int2(1100, 8), COLOR_WHITE)).Encode();
    // The encoded sprite keeps its length and header; the damage is at the very end of its data.
    damaged.back() = static_cast<char>(~damaged.back());
    Package::Default().Add(Format("{0}Damaged{1}", PACKAGE_ROOT, Sprite::EXTENSION), Sprite::KIND, damaged);
    Build("{position: [-2, 0], SpriteRenderer: {sprite: Orange}}");
    Build("{position: [2, 0], SpriteRenderer: {sprite: Damaged}}");

    // Unpacking fails while this frame is drawn: the error is logged and the other sprite still
    // appears.
    DrawFrame();
    EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    EXPECT_THAT(At(-2, 0), LooksLike(ORANGE.x, ORANGE.y, ORANGE.z));
    DrawFrame();
    // The second frame draws the same scene and must not log the error again.
    EXPECT_EQ(log.TakeErrors("is damaged"), 0);
}

TEST_F(RenderSystemTest, ClipsAndMasksNestInALetterboxedSurface) {
    // The screen of 1080 by 2160 takes 300 by 600 of this surface, with bars of 200 on the left
    // and right.
    surfaceSize = {700, 600};
    const auto box = [](const Rect& rect, const Color& color) {
        Mesh mesh;
        mesh.AddSprite(Sprite::White(), rect, color);
        return mesh;
    };
    const Connection drawing = RenderSystem::Instance().drawingOverlay.Connect([&](DrawList& list) {
        list.PushClip({0, 0, 1080, 800});
        // Clips intersect: 0 to 800 and 200 to 2200 leave the heights from 200 to 800.
        list.PushClip({0, 200, 1080, 2000});
        list.PushMask(box({100, 0, 600, 2160}, COLOR_WHITE), Mat4(1));
        // Masks intersect as well: 100 to 700 and 400 to 1000 leave the columns from 400 to 700
        // for the red box.
        list.PushMask(box({400, 0, 600, 2160}, COLOR_WHITE), Mat4(1));
        list.Draw(box({0, 0, 1080, 2160}, {1, 0, 0, 1}), Mat4(1));
        list.PopMask();
        // With the inner mask popped, green covers columns 100 to 700 of the outer one, from 600
        // up to the clip's end at 800.
        list.Draw(box({0, 600, 1080, 2160}, {0, 1, 0, 1}), Mat4(1));
        list.PopMask();
        list.PopClip();
        list.PopClip();
        // Drawn with no clip or mask left. It reaches past both sides of the screen, yet must not
        // spill into the bars.
        list.Draw(box({-500, 2000, 2000, 100}, {0, 0, 1, 1}), Mat4(1));
    });
    DrawFrame();

    EXPECT_THAT(PixelAt({500, 400}), LooksLike(1, 0, 0));
    for (const Vec2& inOuterMask : {Vec2(200, 700), Vec2(500, 700)})
        EXPECT_THAT(PixelAt(inOuterMask), LooksLike(0, 1, 0));
    EXPECT_THAT(PixelAt({10, 2050}), LooksLike(0, 0, 1));
    // In turn: outside the inner mask, outside both masks, below the clip, above the clip, and in
    // the left bar.
    for (const Vec2& hidden : {Vec2(200, 400), Vec2(800, 400), Vec2(500, 100), Vec2(500, 900), Vec2(-50, 2050)}) {
        EXPECT_THAT(PixelAt(hidden), LooksLike(0, 0, 0)) << hidden.x << ", " << hidden.y;
    }
}

TEST_F(RenderSystemTest, LinesFaceATiltedCameraAndDebugLinesLastOneFrame) {
    const Ref<Camera> camera =
        Build("{position: [0, 10, -10], rotation: [45, 0, 0], Camera: {}}")->GetComponent<Camera>();
    // The camera built last has taken over as the main one, so At and its UNIT do not apply here
    // and points go through the camera instead.
    ASSERT_EQ(Camera::Main(), camera);
    Build("LineRenderer: {positions: [[0, 0, 0], [0, 0, 3], [2, 0, 3]], width: 0.2, startColor: red, endColor: red}");
    RenderSystem::Instance().DrawDebugLine({-2, 0, -2}, {2, 0, -2}, {0, 1, 0, 1});
    const auto seenAt = [&](Vec3 point) { return PixelAt(camera->WorldToScreenPoint(point)); };

    DrawFrame();
    // The line is 0.2 wide, so it ends 0.1 from its middle: 0.08 is still on it and 0.12 is not.
    EXPECT_THAT(seenAt({0.08f, 0, 1}), LooksLike(1, 0, 0));
    EXPECT_THAT(seenAt({0.12f, 0, 1}), LooksLike(0, 0, 0));
    EXPECT_THAT(seenAt({1, 0, 3}), LooksLike(1, 0, 0));
    EXPECT_THAT(seenAt({1, 0, -2}), LooksLike(0, 1, 0));
    // The frame that runs here ends the debug line's life, while the LineRenderer belongs to the
    // scene and stays.
    RunFrames();
    DrawFrame();
    EXPECT_THAT(seenAt({1, 0, -2}), LooksLike(0, 0, 0));

    const Vec3 ground(1.5f, 0, -4);
    // A ground point taken to the screen and back along the ray must come out where it started,
    // within rounding.
    EXPECT_LT(Distance(camera->ScreenPointToRay(camera->WorldToScreenPoint(ground)).HitGround().value(), ground),
              1e-3f);
}

TEST_F(RenderSystemTest, ParticlesFollowTheirSpeedAndReplayFromWhereTheObjectIsPut) {
    const auto object = Build("ParticleSystem: {burst: 3, lifetime: 1, speed: 4, direction: 90, worldSpace: true}");
    const auto particles = object->GetComponent<ParticleSystem>();
    // At speed 4 along 90 degrees, which is up, half a second takes the three particles to y 2.
    RunSeconds(0.5f);
    particles->simulationSpeed = 0;
    // Two seconds are twice the lifetime, so all three are alive afterwards only because a speed
    // of 0 stops their ageing too.
    RunSeconds(2);
    DrawFrame();
    EXPECT_EQ(particles->ParticleCount(), 3);
    EXPECT_THAT(At(0, 2), LooksLike(1, 1, 1));
    EXPECT_THAT(At(0, 0), LooksLike(0, 0, 0));

    particles->simulationSpeed = 2;
    // At double speed one second ages them by two, past their lifetime of 1.
    RunSeconds(1);
    EXPECT_EQ(particles->ParticleCount(), 0);

    object->SetActive(false);
    object->SetActive(true);
    // The object moves after it is switched on but before a frame runs. The new burst must appear
    // here and not where the object stood before.
    object->GetTransform().SetPosition({3, 0, 0});
    RunFrames();
    DrawFrame();
    EXPECT_THAT(At(3, 0), LooksLike(1, 1, 1));
}

TEST_F(RenderSystemTest, ParticlesAreEmittedOverTimeAndOverDistance) {
    const auto particlesOf = [](const std::string& fields) {
        // A lifetime of 10 outlasts the test's few seconds, so no particle emitted during them
        // dies and the counts are simple sums.
        return Build("ParticleSystem: {lifetime: 10, " + fields + "}")->GetComponent<ParticleSystem>();
    };
    const auto once = particlesOf("delay: 1, duration: 1, perSecond: 10");
    const auto pulsing = particlesOf("looping: true, duration: 1, burst: 2");
    const auto warm = particlesOf("looping: true, prewarm: true, perSecond: 5");
    const auto capped = particlesOf("looping: true, perSecond: 1000, maxParticles: 7");
    const auto trail = particlesOf("looping: true, perDistance: 4");
    // The trail needs a frame at its starting place, from which the jump that follows is measured.
    RunFrames();
    trail->GetTransform().SetPosition({5, 0, 0});
    RunSeconds(3.5f);

    // One second at 10 a second, after a delay of one, with no second run. The tolerance allows
    // for where the frames fall.
    EXPECT_NEAR(once->ParticleCount(), 10, 1);
    // Bursts of 2 at 0, 1, 2 and 3 seconds.
    EXPECT_EQ(pulsing->ParticleCount(), 8);
    // Prewarmed, it starts as if long running: 5 a second with a lifetime of 10 hold at 50.
    EXPECT_NEAR(warm->ParticleCount(), 50, 2);
    EXPECT_EQ(capped->ParticleCount(), 7);
    // A jump of 5 units at 4 a unit, although it happens in a single frame.
    EXPECT_EQ(trail->ParticleCount(), 20);
}

}  // namespace
}  // namespace hx
