#include "screens/MainSceneAssets.h"

#include <memory>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "art/SoundArt.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/World.h"
#include "platform/SpriteRenderer.h"
#include "table/Card.h"
#include "table/Table.h"
#include "tween/Tweener.h"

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

namespace {

// The codes of the cards on the table that show a face still blank.
std::vector<int> BlankFacesShown(const Art::LateFaces& faces) {
    std::vector<int> codes;
    const Table* table = Table::GetInstance();
    if (!table) return codes;
    for (int code = 0; code < static_cast<int>(table->Cards.size()); ++code) {
        const Card* card = table->Cards[code];
        const Platform::SpriteRenderer* shown = card ? card->Renderer() : nullptr;
        if (shown && shown->sprite && shown->sprite.get() == faces.Blank(code)) codes.push_back(code);
    }
    return codes;
}

}  // namespace

void LateFacePainter::Attach(Platform::World& world, std::shared_ptr<Art::LateFaces> faces) {
    m_faces = std::move(faces);
    // The tweens step at the end of the frame too, and may turn a card up: they step first.
    Tweening::Tweener::Library();
    world.AddFrameStep([weak = std::weak_ptr<Art::LateFaces>(m_faces)](float) {
        const auto faces = weak.lock();
        if (!faces || faces->Painted()) return;
        const std::vector<int> codes = BlankFacesShown(*faces);
        if (codes.empty()) return;
        faces->Paint(codes);
#ifdef __GLIBC__
        if (faces->Painted()) malloc_trim(0);  // the painting's working buffers are gone: give their memory back
#endif
    });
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
