// A small facade over the table with a static instance; the screen flow does not use it.
#pragma once

#include "engine/GameData.h"
#include "platform/Component.h"

class UIManage : public Platform::Component {
public:
    static inline UIManage* m_Instance = nullptr;

    static UIManage* GetInstance() { return m_Instance; }

    void Awake() override;
    void OnDestroy() override;

    void CHIABAI();
    void Reset();
    void SetModeDraw(GameData::eModeDraw mode);
    void ShowWin();
    void ShowAutoWin();
    void NewGame() {}
};
