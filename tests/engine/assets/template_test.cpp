/*
 * Loads prefabs that include other prefabs and checks that each instance gets its own objects,
 * references and event handlers, and that a mistake in a document is reported with its line. A
 * small component, Bell, stands in for game code: Describe ties its members to the names used in
 * the documents and offers Tune as a handler. The fixture adds the Bell prefab that the other
 * documents include.
 */
#include "engine/assets/package.h"
#include "engine/assets/prefab.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "support/engine_test.h"

namespace hx {
namespace {

// Documents may write a value in kebab case, so dark-brass reads as DarkBrass.
enum class Metal { Iron, DarkBrass };

struct Bell final : Behaviour {
    void Describe(Fields& fields) override {
        fields("pitch", pitch)("metal", metal)("clapper", clapper)("others", others)("onRung", rung);
        fields.Action("Tune", this, &Bell::Tune);
    }
    void Tune(int newPitch) { pitch = newPitch; }

    int pitch = 1;
    Metal metal = Metal::Iron;
    Ref<Transform> clapper;
    std::vector<Ref<Bell>> others;
    Event<> rung;
};

REGISTER_COMPONENT(Bell);

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        // Nothing here sets the clapper field, yet it is found: the reference takes the child that
        // bears the field's name.
        AddDocument("Assets/Package/Bell.prefab", Prefab::KIND, "{Bell: {pitch: 5}, children: [{name: clapper}]}");
    }
};

TEST_F(TemplateTest, InstancesOfIncludesHaveTheirOwnReferencesAndHandlers) {
    AddDocument("Assets/Package/Tower.prefab", Prefab::KIND, R"(
Bell: {others: [Low, High]}
children:
  - {name: Low, include: Bell, Bell: {metal: dark-brass, onRung: {call: Tune, argument: 9, target: High}}}
  - {name: High, include: Bell, override: {clapper: {scale: 3}}})");
    const auto prefab = Package::Default().Load<Prefab>("Assets/Package/Tower.prefab");
    const Ref<Bell> tower = prefab->Instantiate()->GetComponent<Bell>();
    const Ref<Bell> low = tower->others.at(0);
    const Ref<Bell> high = tower->others.at(1);

    EXPECT_EQ(low->metal, Metal::DarkBrass);
    EXPECT_EQ(high->clapper->Path(), "Tower/High/clapper");
    EXPECT_EQ(high->clapper->LocalScale().x, 3);
    // Raises Low's event, whose handler names High as its target, so High's pitch goes from the
    // prefab's 5 to 9.
    low->rung.Raise();
    EXPECT_EQ(high->pitch, 9);
    // The prefab's own tree must not change when an instance does.
    EXPECT_EQ(prefab->Root().GetComponent<Bell>()->others.at(1)->pitch, 5);

    const Ref<Bell> twin = low->GetObject().Clone()->GetComponent<Bell>();
    // A reference to an object inside the copied tree moves to the copy, while the handler's
    // target outside it stays the same High.
    EXPECT_EQ(twin->clapper->Path(), "Low/clapper");
    EXPECT_EQ(twin->rung.bindings.at(0).target.Get(), &high->GetObject());
}

TEST_F(TemplateTest, MistakesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Gong: {}", "there is no component \"Gong\""},
        {"Bell: {pich: 1}", "unknown field \"pich\""},
        {"Bell: {pitch: 1.5}", "\"1.5\" is not a whole number"},
        {"Bell: {metal: tin}", "\"tin\" is none of Iron, DarkBrass"},
        {"Bell: {clapper: Nobody}", "there is no object \"Nobody\""},
        {"Bell: {onRung: Crack}", "no component offers the handler \"Crack\""},
        {"include: Gong", "there is no Prefab \"Gong\""},
        {"name: Again", "\"name\" stands here twice"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Build(Format("name: A\n{0}", entry.first)); },
                    ThrowsError(Format("test.yaml:2: {0}", entry.second)));
    }
    AddDocument("Assets/Package/Loop.prefab", Prefab::KIND, "include: Loop");
    EXPECT_THAT([] { Build("include: Loop"); }, ThrowsError("refers to itself"));
}

}  // namespace
}  // namespace hx
