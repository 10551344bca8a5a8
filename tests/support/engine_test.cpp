/*
 * Steps an engine on a simulated platform, turning seconds into frame counts through
 * platform.frameSeconds. Documents that tests add go into the default package, which RestartEngine
 * replaces with an empty one.
 */
#include "support/engine_test.h"

#include "engine/assets/package.h"
#include "engine/assets/template_loader.h"
#include "packer/yaml/yaml_reader.h"

namespace hx {

EngineTest::EngineTest() { RestartEngine(); }

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / platform.frameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is checked before each frame, so one that already holds runs none. The check
    // after the loop covers the last frame.
    for (int left = RoundToInt(maxSeconds / platform.frameSeconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

void EngineTest::RestartEngine() {
    engine.emplace(platform);
    Package::SetDefault(std::make_shared<Package>());
}

Ref<GameObject> EngineTest::Build(const std::string& yaml, const Ref<Transform>& parent) {
    return GameObject::Place(LoadTemplate(ParseYaml(yaml, "test.yaml"), "Test"), parent);
}

void EngineTest::AddDocument(const std::string& location, std::string_view kind, const std::string& yaml) {
    Package::Default().Add(location, kind, ParseYaml(yaml, location).Encode());
}

}  // namespace hx
