#include "platform/Application.h"

#include "platform/Log.h"

namespace Platform {

bool Application::OpenURL(const std::string& url) {
    m_opened.push_back(url);
    // Only web addresses: anything else (file:, intent:, a command) could make the system run
    // something the player did not ask for.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n\"'`\\") != std::string::npos) {
        Log::Error("Application: refused to open \"{}\": only plain http and https addresses are opened", url);
        return false;
    }
    if (!m_opener) {
        Log::Info("Application: would open {}", url);
        return false;
    }
    return m_opener(url);
}

}  // namespace Platform
