// Small builders for the UI objects of screens and overlays, so that the scene code reads as a layout:
// panels, pictures, labels and buttons at pixel positions (origin at the parent's centre, y up).
#pragma once

#include <string>

#include "art/SlicedImage.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace Ui {

Platform::GameObject& Object(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at);

// A named group with one opacity and touch switch.
Platform::Panel& Group(Platform::GameObject& parent, const std::string& panelName, Platform::Vec2 at = {});

Platform::UiImage& Picture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                           Platform::Vec2 size, Platform::ImagePtr sprite, Platform::Color color = {});

Platform::UiText& Label(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                        Platform::Vec2 size, const std::string& text, int fontSize,
                        Platform::Color color = {}, bool bold = false,
                        Platform::TextAlign align = Platform::TextAlign::Centre);

// A button with a background picture, an optional icon above an optional caption. The background dims
// while the button is held and greys out while it cannot be pressed.
struct ButtonParts {
    Platform::UiButton* button;
    Platform::UiImage* background;
    Platform::UiText* caption;
};
ButtonParts Button(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                   Platform::Vec2 size, Platform::ImagePtr background, Platform::ImagePtr icon,
                   const std::string& caption, int fontSize);
// The same on a sliced background (a wide face drawn at its own size); `background` is then the
// invisible area that takes the touches.
ButtonParts Button(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                   Platform::Vec2 size, const Art::SlicedImage& background, Platform::ImagePtr icon,
                   const std::string& caption, int fontSize);

}  // namespace Ui
