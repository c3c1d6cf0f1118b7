// STUB: to be implemented
#include "screens/LoadingScene.h"

void LoadingScene::Awake() {}
void LoadingScene::Start() {}
void LoadingScene::OnDestroy() {}
Platform::Routine LoadingScene::LoadingIEFake(int) { co_return; }
