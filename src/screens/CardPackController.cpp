/*
 * Runs the card-back picker: clones one item per picture, marks the chosen one and passes the
 * choice to the table and the scene manager. PreCardBack is the index of the current choice and
 * tells a click which item loses its mark. Config::IsClickCard is switched off when the panel is
 * shown and on again when it is hidden.
 */
#include "screens/CardPackController.h"

#include "engine/Config.h"
#include "platform/World.h"
#include "screens/AudioController.h"
#include "screens/CardBackValue.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"
#include "screens/SettingController.h"
#include "table/Table.h"

namespace {

SceneManager* Root() { return SceneManager::instance; }

bool ValidIndex(int i, size_t size) { return i >= 0 && i < static_cast<int>(size); }

}  // namespace

void CardPackController::Start() {
    // Comes first, since the range check and the mark below need the filled list.
    InitCardBack();
    PreCardBack = Root() ? Root()->GetCardBack() : 0;
    // A stored index outside the list, such as 7 with 5 items, or 0 when no items were built,
    // marks nothing and leaves the table's index alone.
    if (!ValidIndex(PreCardBack, CardBackItemController.size())) return;
    CardBackItemController[PreCardBack]->IsCheckedCard(true);
    if (Table* table = Table::GetInstance()) table->cardBackIndex = PreCardBack;
}

void CardPackController::InitCardBack() {
    if (!TemplateCardBack || !ParentItemCardBack) return;
    for (size_t i = 0; i < CardBack.size(); ++i) {
        auto& item = gameObject().world().Instantiate(TemplateCardBack, ParentItemCardBack,
                                                      "CardBackItem" + std::to_string(i));
        item.SetLocalScale({1, 1, 0});
        item.SetActive(true);
        auto* value = item.GetComponent<CardBackValue>();
        if (!value) continue;
        value->IndexCard = static_cast<int>(i);
        if (value->CardBack) value->CardBack->sprite = CardBack[i];
        CardBackItemController.push_back(value);
    }
}

void CardPackController::ShowCardPack(bool /*isplaygame*/) {
    // Whether any game has been started decides how a choice reaches the table, wherever the picker
    // was opened from.
    IsPlayGame = Root() && Root()->isPlayGame;
    Screens::ShowPanel(CardBackController);
    Config::IsClickCard = false;
}

void CardPackController::HideCardPack() {
    Screens::HidePanel(CardBackController);
    Config::IsClickCard = true;
}

void CardPackController::OnCardBackClick(Platform::GameObject* cardItem) {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    auto* value = cardItem ? cardItem->GetComponent<CardBackValue>() : nullptr;
    if (!value) return;
    // The old mark goes before the new one is set, so clicking the item already chosen leaves it
    // marked. The range check covers a stored index that Start turned down.
    if (ValidIndex(PreCardBack, CardBackItemController.size())) CardBackItemController[PreCardBack]->IsCheckedCard(false);
    value->IsCheckedCard(true);
    PreCardBack = value->IndexCard;
    if (Table* table = Table::GetInstance()) {
        // Once a game has been started the change goes through the table's ChangeCardBack; before
        // that only the index is set.
        if (IsPlayGame)
            table->ChangeCardBack(PreCardBack);
        else
            table->cardBackIndex = PreCardBack;
    }
    if (Root()) Root()->SetCardBack(PreCardBack);
}

void CardPackController::OnBackClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    HideCardPack();
    // The settings panel gets its own IsPlayGame back, not the picker's.
    if (Root() && Root()->SettingController) Root()->SettingController->ShowSetting(Root()->SettingController->IsPlayGame);
}
