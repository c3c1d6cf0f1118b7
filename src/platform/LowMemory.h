// What the game gives back when the system is short of memory (a phone about to close background apps).
#pragma once

namespace Platform {

class Runtime;

// Logs the warning, drops every UI text picture (each is rendered again when next drawn) and runs the
// game's own low-memory handlers (Application::AddLowMemoryHandler).
void HandleLowMemory(Runtime& runtime);

}  // namespace Platform
