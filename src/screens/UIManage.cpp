// STUB: to be implemented
#include "screens/UIManage.h"

void UIManage::Awake() {}
void UIManage::OnDestroy() {}
void UIManage::CHIABAI() {}
void UIManage::Reset() {}
void UIManage::SetModeDraw(GameData::eModeDraw) {}
void UIManage::ShowWin() {}
void UIManage::ShowAutoWin() {}
