// The tutorial: the rules and the controls on two pages, shown by activating its object.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UiText.h"
#include "screens/BackKeyDialog.h"

class Tutorial : public BackKeyDialog {
public:
    static inline const std::string IS_SHOW_TUTORIAL = "IS_SHOW_TUTORIAL";

    // --- set by the builder ---
    std::vector<Platform::GameObject*> Pages;  // in reading order; one is shown at a time
    Platform::UiText* PageCaption = nullptr;   // the caption of the page button
    std::vector<std::string> PageCaptions;     // that caption on each page

    void Show();
    void Hide();
    void ButtonOk();
    // Shows the tutorial on the very first game after installation only.
    void FirstShow();
    // Turns to the other page.
    void NextPage();
    int Page() const { return m_page; }

private:
    void ShowPage(int page);

    int m_page = 0;
};
