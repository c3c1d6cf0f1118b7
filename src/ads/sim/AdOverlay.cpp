/*
 * Keeps the ad panels as named objects in the world's tree and looks them up there on every call;
 * no pointer is cached here, so a panel that went away with its world is built again when next
 * wanted. Lookups create nothing, while OverlayPanel makes the canvas and its two layers if they
 * are missing.
 */
#include "ads/sim/AdOverlay.h"

#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "ui/UiBuilder.h"

namespace AdSim {

namespace {

const char* LayerName(OverlayLayer layer) { return layer == OverlayLayer::Banner ? "banners" : "fullscreen"; }

// None without a runtime, so a caller being torn down late can still ask. A canvas already
// destroyed counts as absent, and Canvas() then makes a new one.
Platform::GameObject* FindCanvas() {
    if (!Platform::Runtime::Exists()) return nullptr;
    Platform::GameObject* canvas = Platform::Runtime::Get().world.Find(OVERLAY_CANVAS);
    return canvas && !canvas->Destroyed() ? canvas : nullptr;
}

Platform::GameObject& Canvas() {
    if (auto* found = FindCanvas()) return *found;
    auto& canvas = Platform::Runtime::Get().world.Create(OVERLAY_CANVAS);
    canvas.AddComponent<Platform::Canvas>().sortOrder = OVERLAY_SORT_ORDER;
    canvas.DontDestroyOnLoad();
    // Children draw in order: the full-screen ads cover the banner.
    Ui::Object(canvas, LayerName(OverlayLayer::Banner), {});
    Ui::Object(canvas, LayerName(OverlayLayer::FullScreen), {});
    return canvas;
}

Platform::GameObject* FindPanelObject(const std::string& name) {
    Platform::GameObject* canvas = FindCanvas();
    if (!canvas) return nullptr;
    for (auto* layer : canvas->Children())
        if (auto* panel = layer->FindChild(name)) return panel;
    return nullptr;
}

}  // namespace

Ui::Layout CurrentLayout() { return Ui::Layout(Platform::Runtime::Get().app.ScreenSize()); }

// The name is searched for on both layers first: when it is found, `layer` and `build` are
// ignored.
Platform::Panel& OverlayPanel(OverlayLayer layer, const std::string& name, const PanelBuilder& build) {
    if (auto* found = FindPanelObject(name)) return *found->GetComponent<Platform::Panel>();
    auto& parent = *Canvas().FindChild(LayerName(layer));
    auto& panel = Ui::Group(parent, name);
    build(panel.gameObject(), CurrentLayout());
    SetPanelShown(panel, false);
    return panel;
}

Platform::Panel* FindOverlayPanel(const std::string& name) {
    auto* o = FindPanelObject(name);
    return o ? o->GetComponent<Platform::Panel>() : nullptr;
}

void DestroyOverlayPanel(const std::string& name) {
    if (auto* o = FindPanelObject(name)) o->Destroy();
}

// All three change together, since a panel that is merely transparent could still take touches
// meant for the game.
void SetPanelShown(Platform::Panel& panel, bool shown) {
    panel.alpha = shown ? 1.0f : 0.0f;
    panel.catchTouches = shown;
    panel.interactable = shown;
}

bool PanelShown(const Platform::Panel* panel) { return panel && panel->alpha == 1; }

}  // namespace AdSim
