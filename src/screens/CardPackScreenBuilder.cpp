/*
 * Lays out the card-back picker under the canvas and returns its controller, which sits on an
 * object of its own. No grid item is made here: the controller is handed the panel, the grid
 * object, the back pictures and a callback that furnishes one item object. Presses on an item or
 * on Back are forwarded to the controller, and the finished panel starts hidden.
 */
#include "screens/CardPackScreenBuilder.h"

#include <memory>
#include <string>

#include "platform/Runtime.h"
#include "screens/CardBackValue.h"
#include "screens/CardPackController.h"
#include "screens/PanelView.h"
#include "ui/Layout.h"
#include "ui/SlicedPicture.h"

namespace Screens {

namespace {

using Platform::Vec2;

// The column formula below subtracts 1 to centre the grid, which fits exactly three columns;
// another count needs another offset.
constexpr int COLUMNS = 3;
constexpr float CELL_X = 200;  // design pixels between item centres
constexpr float CELL_Y = 270;
// Height of the first row's centre above the panel's origin; later rows go down from it.
constexpr float GRID_TOP = 170;

Vec2 SizeOf(const Platform::ImagePtr& image) {
    return {static_cast<float>(image->Width()), static_cast<float>(image->Height())};
}

}  // namespace

CardPackController& BuildCardPackScreen(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "cardpack");
    auto& root = panel.gameObject();
    auto& picker = canvas.world().Create("CardPackController").AddComponent<CardPackController>();
    picker.CardBackController = &panel;

    Ui::MenuBackdrop(root, l, art);
    Ui::Label(root, "title", {0, l.Top() - l.Px(90)}, l.Px(700, 70), "Card Backs", l.Font(54), Ui::TITLE_INK, true);
    Ui::Label(root, "hint", {0, l.Top() - l.Px(150)}, l.Px(700, 40), "Tap a back to play with it", l.Font(28),
              Ui::TITLE_INK);
    auto& grid = Ui::Object(root, "items", {0, l.Px(GRID_TOP)});
    picker.ParentItemCardBack = &grid;
    picker.CardBack = art.screens.backs;

    // One picker item: a frame, the back, the selection mark over it, pressable as a whole. Items are
    // placed in a grid in the order they are made. The template outlives this function, so it keeps its
    // own pictures and count.
    auto made = std::make_shared<int>(0);
    // The first back must exist, since its size is measured here and then used for every item. The
    // controller is held by reference, the rest by value.
    picker.TemplateCardBack = [&picker, l, made, frame = art.screens.backFrame, mark = art.screens.backSelection,
                               backSize = SizeOf(art.screens.backs[0])](Platform::GameObject& item) {
        // Copies of this callback share the count, and it never restarts, so a number is not given
        // twice.
        const int i = (*made)++;
        // Item 4, for example, lands in column 4 % 3 - 1 = 0 and row 4 / 3 = 1: centred, 270
        // design pixels below the first row.
        item.SetLocalPosition({l.Px(CELL_X) * static_cast<float>(i % COLUMNS - 1),
                               -l.Px(CELL_Y) * static_cast<float>(i / COLUMNS), 0});
        auto& button = item.AddComponent<Platform::UiButton>();
        button.size = frame.Size();
        button.controlName = "cardpack.item." + std::to_string(i);
        auto& value = item.AddComponent<CardBackValue>();
        Ui::SlicedPieces(item, frame.Size(), frame, false);
        // The picture starts without an image; the value component keeps the pointer through which
        // one can be set.
        value.CardBack = &Ui::Picture(item, "back", {}, backSize, nullptr);
        value.CardBack->raycastTarget = false;
        auto& selected = Ui::Object(item, "selected", {});
        Ui::SlicedPieces(selected, mark.Size(), mark, false);
        value.BlockCard = &selected;
        value.BlockCard->SetActive(false);
        button.AddListener([&picker, &item] { picker.OnCardBackClick(&item); });
    };

    auto back = Ui::Button(root, "cardpack.back", {0, l.Bottom() + l.Px(200)}, l.Px(300, 96),
                           Ui::ButtonOf(art, Art::ButtonStyle::Green), Ui::IconOf(art, Art::Icon::Back), "Back",
                           l.Font(30));
    back.button->AddListener([&picker] { picker.OnBackClick(); });
    HidePanel(&panel);
    return picker;
}

}  // namespace Screens
