/*
 * Shows one page at a time and opens by itself only while its key is missing from the store. Show
 * starts at the first page, and NextPage wraps round after the last.
 */
#include "screens/Tutorial.h"

#include "platform/Runtime.h"

void Tutorial::Show() {
    // An open tutorial keeps the page being read.
    if (IsOpen()) return;
    ShowPage(0);
    Open();
}

void Tutorial::Hide() { Close(); }

void Tutorial::ButtonOk() { Close(); }

void Tutorial::FirstShow() {
    auto& store = Platform::Runtime::Get().prefs;
    if (store.HasKey(IS_SHOW_TUTORIAL)) return;
    Show();
    store.SetString(IS_SHOW_TUTORIAL, "true");
    // Written at once: a crash during the first game must not bring the tutorial back.
    store.Save();
}

void Tutorial::NextPage() {
    if (!Pages.empty()) ShowPage((m_page + 1) % static_cast<int>(Pages.size()));
}

void Tutorial::ShowPage(int page) {
    m_page = page;
    for (size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i]) Pages[i]->SetActive(static_cast<int>(i) == page);
    if (PageCaption && static_cast<size_t>(page) < PageCaptions.size()) PageCaption->text = PageCaptions[page];
}
