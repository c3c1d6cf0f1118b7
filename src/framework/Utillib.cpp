// Small helpers shared by the screens and the ad code.
#include "framework/Utillib.h"

#include <vector>

#include "framework/DEBUG.h"
#include "platform/Runtime.h"

namespace BaseKestrel {

Platform::Routine Utillib::StartDelay(float timeDelay, CallBack callBack) {
    co_await Platform::WaitSeconds{timeDelay};
    callBack();
}

void Utillib::SetActiveChild(Platform::GameObject& object, bool isActive) {
    // A copy: enable handlers of the children may re-parent objects.
    const std::vector<Platform::GameObject*> children = object.Children();
    for (Platform::GameObject* child : children) child->SetActive(isActive);
}

bool Utillib::CheckConnection() {
    if (Platform::Runtime::Get().app.InternetReachability() != Platform::Reachability::NotReachable) return true;
    DEBUG::LogError(TAG, "Error. Check internet connection!");
    return false;
}

}  // namespace BaseKestrel
