// The panel of a small dialog (exit, rate): the dialog picture with its title in the header band.
#pragma once

#include <string>

#include "art/ArtSet.h"
#include "platform/GameObject.h"
#include "ui/Layout.h"

namespace Ui {

// The dialog's body under `parent`, centred on it; children are placed from the body's centre.
Platform::GameObject& DialogPanel(Platform::GameObject& parent, const Layout& l, const Art::ArtSet& art,
                                  const std::string& title);
// The body's size in pixels.
Platform::Vec2 DialogSize(const Layout& l);

}  // namespace Ui
