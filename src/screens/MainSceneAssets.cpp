#include "screens/MainSceneAssets.h"

#include <memory>

#include "art/SoundArt.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/World.h"

namespace Screens {

namespace {

MainSceneAssets Make(std::shared_ptr<const Art::ArtPainter> painter) {
    // The sounds are made while the pictures are.
    auto sounds = std::async(std::launch::async, Art::MakeSounds);
    MainSceneAssets assets;
    assets.art = painter->Paint();
    assets.sounds = sounds.get();
    return assets;
}

}  // namespace

void MainScenePreloader::Awake() { gameObject().DontDestroyOnLoad(); }

void MainScenePreloader::Update() {
    if (!m_assets.valid()) Begin();
}

void MainScenePreloader::Begin() {
    auto* text = Platform::Runtime::Get().Text();
    if (!text) return;  // the main scene reports the missing font
    auto painter = std::make_shared<const Art::ArtPainter>(*text, static_cast<int>(screen.x),
                                                           static_cast<int>(screen.y), feltScale);
    m_assets = std::async(std::launch::async, Make, std::move(painter));
}

MainSceneAssets MainScenePreloader::Take() {
    if (!m_assets.valid()) Begin();
    return m_assets.get();
}

MainSceneAssets TakeMainSceneAssets(Platform::World& world, Platform::Vec2 screen, float feltScale) {
    if (auto* o = world.Find(MainScenePreloader::OBJECT_NAME)) {
        if (auto* preloader = o->GetComponent<MainScenePreloader>()) {
            MainSceneAssets assets = preloader->Take();
            o->Destroy();
            return assets;
        }
    }
    auto& rt = Platform::Runtime::Get();
    return Make(std::make_shared<const Art::ArtPainter>(*rt.Text(), static_cast<int>(screen.x),
                                                        static_cast<int>(screen.y), feltScale));
}

}  // namespace Screens
