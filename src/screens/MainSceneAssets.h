// The main scene's pictures and sounds, made on worker threads while the first scene shows its bar, so
// that the first frame comes at once and the bar never stalls.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "art/ArtSet.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Panel.h"
#include "platform/TextRasterizer.h"

namespace Screens {

struct MainSceneAssets {
    Art::ArtSet art;
    std::vector<Platform::AudioClipPtr> sounds;
};

// Starts the work in its first frame handler, after the first scene's first frame is drawn (the letters
// are rendered then, on the main thread), and survives the change of scene until the main scene takes
// the assets.
class MainScenePreloader : public Platform::Component {
public:
    static constexpr const char* OBJECT_NAME = "MainScenePreloader";

    Platform::Vec2 screen;
    float feltScale = 1;

    void Awake() override;
    void Update() override;
    // The assets, waiting for the workers if they are not done.
    MainSceneAssets Take();

private:
    void Begin();
    std::future<MainSceneAssets> m_assets;
};

// Paints the card faces that the preload left blank as soon as the table may show one: when the play
// screen is shown or the table has its cards (a game taken up again turns cards up at once). They take
// a few milliseconds on all cores, and until then their memory is not used.
class LateFacePainter : public Platform::Component {
public:
    std::shared_ptr<Art::LateFaces> faces;
    const Platform::Panel* play = nullptr;

    void Update() override;
};

// The prepared assets when a preloader came through the scene change (it is then destroyed), else made
// here and now; the card faces are left for a LateFacePainter.
MainSceneAssets TakeMainSceneAssets(Platform::World& world, Platform::Vec2 screen, float feltScale);

}  // namespace Screens
