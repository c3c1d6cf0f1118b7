/*
 * Makes the basic UI objects that the other builders are composed of. Object creates a positioned
 * child, and Group, Picture and Label each add one component to such a child and fill it in. Both
 * Button forms go through MakeButton, which puts a touch area, the button and a ButtonLook on one
 * object and hangs the face, icon and caption on it. From then on ButtonLook recolours those parts
 * from the button's state.
 */
#include "ui/UiBuilder.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/World.h"
#include "ui/SlicedPicture.h"

namespace Ui {

namespace {

// Shows a button's state on its pictures: darker while held, faded while it cannot be pressed.
class ButtonLook : public Platform::Component {
public:
    Platform::UiButton* button = nullptr;
    std::vector<Platform::UiImage*> images;
    Platform::UiText* caption = nullptr;

    // Overwrites the colours at each update, so a colour set on these parts from elsewhere does
    // not last. A button that cannot be pressed looks faded even while held. `button` is read
    // without a check and must be set before the first update.
    void Update() override {
        const float shade = !button->Pressable() ? 0.55f : button->Held() ? 0.75f : 1.0f;
        const float alpha = button->Pressable() ? 1.0f : 0.5f;
        for (auto* img : images) img->color = {shade, shade, shade, alpha};
        if (caption) caption->color = {shade, shade, shade, alpha};
    }
};

}  // namespace

Platform::GameObject& Object(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at) {
    auto& o = parent.world().Create(name, &parent);
    o.SetLocalPosition({at.x, at.y, 0});
    return o;
}

Platform::Panel& Group(Platform::GameObject& parent, const std::string& panelName, Platform::Vec2 at) {
    auto& panel = Object(parent, panelName, at).AddComponent<Platform::Panel>();
    panel.panelName = panelName;
    return panel;
}

Platform::UiImage& Picture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                           Platform::Vec2 size, Platform::ImagePtr sprite, Platform::Color color) {
    auto& img = Object(parent, name, at).AddComponent<Platform::UiImage>();
    img.size = size;
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

Platform::UiText& Label(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                        Platform::Vec2 size, const std::string& text, int fontSize, Platform::Color color,
                        bool bold, Platform::TextAlign align) {
    auto& label = Object(parent, name, at).AddComponent<Platform::UiText>();
    label.size = size;
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

namespace {

ButtonParts MakeButton(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                       Platform::Vec2 size, Platform::ImagePtr background, const Art::SlicedImage* sliced,
                       Platform::ImagePtr icon, const std::string& caption, int fontSize) {
    auto& o = Object(parent, controlName, at);
    auto& bg = o.AddComponent<Platform::UiImage>();
    bg.size = size;
    // Without a picture the background is invisible but still takes touches over the whole button.
    bg.color = background ? Platform::Color{} : Platform::Color{1, 1, 1, 0};
    // Moved after the colour is chosen, since that choice tests the pointer.
    bg.sprite = std::move(background);
    auto& button = o.AddComponent<Platform::UiButton>();
    button.size = size;
    button.controlName = controlName;
    auto& look = o.AddComponent<ButtonLook>();
    look.button = &button;
    // An invisible background stays out of the list: ButtonLook would give it an alpha of 0.5 or 1
    // and make it show.
    if (bg.sprite) look.images.push_back(&bg);
    // Replaces the list, which is still empty here because the sliced form passes no background
    // picture. The slices let touches through to the background, which covers the whole button.
    if (sliced) look.images = SlicedPieces(o, size, *sliced, false);
    Platform::UiText* label = nullptr;
    // Worked out before the icon is moved away, as the caption's place below depends on it too.
    const bool both = icon && !caption.empty();
    if (icon) {
        // With both on a button of 200 by 100, the icon is 55 square and centred 14 above the
        // middle, and the caption is centred 30 below it. Either one alone sits in the middle.
        const float side = std::min(size.x, size.y) * (both ? 0.55f : 0.7f);
        auto& pic = Picture(o, "icon", {0, both ? size.y * 0.14f : 0}, {side, side}, std::move(icon));
        pic.raycastTarget = false;
        look.images.push_back(&pic);
    }
    if (!caption.empty()) {
        const float y = both ? -size.y * 0.3f : 0;
        label = &Label(o, "caption", {0, y}, {size.x, fontSize * 1.3f}, caption, fontSize, {}, true);
        look.caption = label;
    }
    // The label is null when there is no caption, and for a sliced face the image returned is the
    // invisible touch area, not the slices.
    return {&button, &bg, label};
}

}  // namespace

ButtonParts Button(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                   Platform::Vec2 size, Platform::ImagePtr background, Platform::ImagePtr icon,
                   const std::string& caption, int fontSize) {
    return MakeButton(parent, controlName, at, size, std::move(background), nullptr, std::move(icon), caption,
                      fontSize);
}

ButtonParts Button(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                   Platform::Vec2 size, const Art::SlicedImage& background, Platform::ImagePtr icon,
                   const std::string& caption, int fontSize) {
    // The address of `background` is used during the call and not kept.
    return MakeButton(parent, controlName, at, size, nullptr, &background, std::move(icon), caption, fontSize);
}

}  // namespace Ui
