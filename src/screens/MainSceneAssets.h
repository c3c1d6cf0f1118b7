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

// Paints each card face that the preload left blank in the frame a card first shows it, after every
// update, routine and tween of that frame, so that no card is ever drawn blank: one face takes a
// fraction of a millisecond, the many of a game taken up again are painted on all cores, and the
// faces no card has shown yet take no memory.
class LateFacePainter : public Platform::Component {
public:
    // Owns the faces and hooks the painting to the end of each frame of `world`.
    void Attach(Platform::World& world, std::shared_ptr<Art::LateFaces> faces);

private:
    std::shared_ptr<Art::LateFaces> m_faces;
};

// The prepared assets when a preloader came through the scene change (it is then destroyed), else made
// here and now; the card faces are left for a LateFacePainter.
MainSceneAssets TakeMainSceneAssets(Platform::World& world, Platform::Vec2 screen, float feltScale);

}  // namespace Screens
