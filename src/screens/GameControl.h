// Start-up sizing: measures the screen and derives the card size and scale, the stacking steps, the
// camera size and the background scale, and completes the store address. Must be created before the
// model (Compute), whose pile positions depend on these values.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

class GameControl : public Platform::Component {
public:
    // Set by the scene.
    Platform::SpriteRenderer* m_SpriteCard = nullptr;  // a card face; its size is the card's size
    Platform::GameObject* m_PrefabCard = nullptr;      // the card template; its x scale starts the card scale
    Platform::Camera* m_Camera = nullptr;
    Platform::SpriteRenderer* m_BackGround = nullptr;  // the table background

    void Awake() override;
    // Writes the screen and card sizes into GameData, sets the camera, then scales the background.
    void InitGameData();
    // Scales the background up uniformly when it is narrower than 1.25 screen widths.
    void SetUpPositionUI();
};
