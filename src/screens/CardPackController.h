// The card-back picker: one item per card back, cloned from a template, with a mark on the chosen one.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Panel.h"

class CardBackValue;

class CardPackController : public Platform::Component {
public:
    Platform::Panel* CardBackController = nullptr;
    std::vector<Platform::ImagePtr> CardBack;
    // Builds one picker item (with its CardBackValue) on a fresh object.
    std::function<void(Platform::GameObject&)> TemplateCardBack;
    Platform::GameObject* ParentItemCardBack = nullptr;
    std::vector<CardBackValue*> CardBackItemController;
    int PreCardBack = 0;
    bool IsPlayGame = false;

    void Start() override;

    void ShowCardPack(bool isplaygame);
    void HideCardPack();
    void InitCardBack();
    void OnCardBackClick(Platform::GameObject* cardItem);
    void OnBackClick();
};
