#include "screens/GameScenes.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

namespace Screens {

namespace {

void BuildMainScene(Platform::World& world) {
    auto& rt = Platform::Runtime::Get();
    auto& cameraObject = world.Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.orthographicSize = rt.app.ScreenHeight() / 200;
    world.SetMainCamera(&camera);
}

}  // namespace

void RegisterScenes(Platform::World& world, const LaunchOptions&) { world.RegisterScene(MAIN_SCENE, BuildMainScene); }

void AddState(nlohmann::json&) {}

std::optional<Platform::Vec2> NamedPoint(const std::string&) { return std::nullopt; }

std::optional<Platform::Vec2> CardPoint(int) { return std::nullopt; }

}  // namespace Screens
