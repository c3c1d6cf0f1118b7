// STUB: to be implemented
#include "screens/Tutorial.h"

void Tutorial::Awake() {}
void Tutorial::Update() {}
void Tutorial::Show() {}
void Tutorial::Hide() {}
void Tutorial::ButtonOk() {}
void Tutorial::FirstShow() {}
bool Tutorial::OwnsBackKey() const { return false; }
