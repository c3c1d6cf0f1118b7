// One item of the card-back picker.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/UiImage.h"

class CardBackValue : public Platform::Component {
public:
    int IndexCard = 0;
    Platform::UiImage* CardBack = nullptr;
    Platform::GameObject* BlockCard = nullptr;  // the selection mark

    void IsCheckedCard(bool isChecked) {
        if (BlockCard) BlockCard->SetActive(isChecked);
    }
};
