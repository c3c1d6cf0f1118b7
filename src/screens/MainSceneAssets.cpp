#include "screens/MainSceneAssets.h"

#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "art/SoundArt.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/World.h"
#include "screens/PanelView.h"
#include "table/Table.h"

namespace Screens {

namespace {

// From here on, pictures and their working buffers get pages of their own that go back to the system
// when they are freed; otherwise the art painted on the worker threads would leave megabytes in the
// arenas that a running game never uses again. Not before: the first frame's few pictures are made
// faster from the heap.
void GiveFreedPicturesBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

MainSceneAssets Make(std::shared_ptr<const Art::ArtPainter> painter) {
    // The sounds are made while the pictures are.
    auto sounds = std::async(std::launch::async, Art::MakeSounds);
    MainSceneAssets assets;
    assets.art = painter->Paint(true);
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
    GiveFreedPicturesBack();
    auto painter = std::make_shared<const Art::ArtPainter>(*text, static_cast<int>(screen.x),
                                                           static_cast<int>(screen.y), feltScale);
    m_assets = std::async(std::launch::async, Make, std::move(painter));
}

MainSceneAssets MainScenePreloader::Take() {
    if (!m_assets.valid()) Begin();
    return m_assets.get();
}

void LateFacePainter::Update() {
    if (!faces) return;
    const Table* table = Table::GetInstance();
    if (!IsShown(play) && !(table && table->Cards[0])) return;
    faces->Paint();
    faces.reset();
#ifdef __GLIBC__
    malloc_trim(0);  // the painting's working buffers are gone: give their memory back
#endif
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
    GiveFreedPicturesBack();
    return Make(std::make_shared<const Art::ArtPainter>(*rt.Text(), static_cast<int>(screen.x),
                                                        static_cast<int>(screen.y), feltScale));
}

}  // namespace Screens
