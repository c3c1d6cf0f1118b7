// A picture made in its object's first frame handler, after the first frame has been drawn: for what a
// first scene shows but need not show at once. Until then the picture is transparent.
#pragma once

#include <functional>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/UiImage.h"

namespace Ui {

class DeferredPicture : public Platform::Component {
public:
    // Makes the picture; run once.
    std::function<Platform::ImagePtr()> make;

    void Update() override {
        if (!make) return;
        auto* image = gameObject().GetComponent<Platform::UiImage>();
        if (image) {
            image->sprite = std::exchange(make, nullptr)();
            image->color = {};
        }
    }
};

}  // namespace Ui
