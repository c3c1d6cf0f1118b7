// A big picture painted on a worker thread once its screen is already up, for a screen that opens
// rarely and lets go of its pictures when it closes. It shows from its object's second frame handler
// on, which waits for the worker if need be, so that a script sees it at the same frame every run.
#pragma once

#include <functional>
#include <future>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"

namespace Ui {

class WorkerPicture : public Platform::Component {
public:
    // Frame handlers, the first one included, before the picture shows: time for the worker.
    static constexpr int FRAMES = 2;

    // Starts painting the picture of this object's UiImage, which stays transparent until then.
    void Paint(std::function<Platform::ImagePtr()> paint);
    bool Shown() const { return !m_picture.valid() && m_frames >= FRAMES; }

    void Update() override;

private:
    std::future<Platform::ImagePtr> m_picture;
    int m_frames = 0;
};

// A transparent picture `name` whose pixels `paint` makes on a worker (see WorkerPicture).
Platform::GameObject& PictureFromWorker(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                        Platform::Vec2 size, std::function<Platform::ImagePtr()> paint);

}  // namespace Ui
