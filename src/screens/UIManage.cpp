/*
 * Passes calls on to the table and does nothing while there is none. SetModeDraw stores the mode
 * before the reset, so that the reset already finds the new one.
 */
#include "screens/UIManage.h"

#include "framework/DEBUG.h"
#include "table/Table.h"

void UIManage::Awake() { m_Instance = this; }

void UIManage::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void UIManage::CHIABAI() {
    if (auto* table = Table::GetInstance()) table->CHIABAI();
}

void UIManage::Reset() {
    if (auto* table = Table::GetInstance()) table->ResetTable();
}

void UIManage::SetModeDraw(GameData::eModeDraw mode) {
    GameData::MODEDRAW = mode;
    Reset();
}

void UIManage::ShowWin() { BaseKestrel::DEBUG::Log("ShowWin"); }

void UIManage::ShowAutoWin() { BaseKestrel::DEBUG::Log("ShowAutoWin"); }
