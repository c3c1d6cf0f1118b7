/*
 * Moves the painting of a picture off the main thread: PictureFromWorker makes a transparent image
 * and Paint starts the worker, then Update hands the finished pixels over on the second frame.
 */
#include "ui/WorkerPicture.h"

#include <utility>

#include "platform/UiImage.h"
#include "ui/UiBuilder.h"

namespace Ui {

void WorkerPicture::Paint(std::function<Platform::ImagePtr()> paint) {
    m_frames = 0;
    m_picture = std::async(std::launch::async, std::move(paint));
}

void WorkerPicture::Update() {
    // Validity is tested first, so the count stops at FRAMES once the future is spent; Shown()
    // needs both.
    if (!m_picture.valid() || ++m_frames < FRAMES) return;
    // Blocks until the worker has finished and leaves the future invalid, so this runs once per
    // Paint.
    Platform::ImagePtr picture = m_picture.get();
    if (auto* image = gameObject().GetComponent<Platform::UiImage>()) {
        image->sprite = std::move(picture);
        image->color = {};
    }
}

Platform::GameObject& PictureFromWorker(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                        Platform::Vec2 size, std::function<Platform::ImagePtr()> paint) {
    auto& image = Picture(parent, name, at, size, nullptr, {1, 1, 1, 0});
    image.gameObject().AddComponent<WorkerPicture>().Paint(std::move(paint));
    return image.gameObject();
}

}  // namespace Ui
