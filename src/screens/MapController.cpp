/*
 * Turns two page objects into a pager over the root's maps. One page is on screen while the other
 * waits beside it, and isShowMap1 tells which is which, while _currentLevel holds the open map's
 * number. ShowMap must run first: it picks the map, fills and places both pages, and lets swipes
 * in after a delay. Arrow keys and swipes are read in Update and meet in OnChangeMapClick, which
 * swaps the roles of the pages and refuses further turns until a slide ends. Records are read from
 * the SceneManager root's table, and without a root there are simply no maps.
 */
#include "screens/MapController.h"

#include <algorithm>

#include "engine/Config.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/LevelController.h"
#include "screens/MapBoxController.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"
#include "tween/Tweener.h"
#include "ui/Layout.h"

namespace {

void PlaceX(MapBoxController* page, float x) {
    if (page) page->gameObject().SetLocalPosition({x, 0, 0});
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void MapController::ShowMap() {
    Screens::ShowPanel(Map);
    // Swipes stay off until the delayed call below, so the touch that opened the map cannot also
    // turn a page.
    _isTouch = false;
    // A slide left running by a close just before would carry a freshly placed page away.
    for (auto* page : {MapBox1, MapBox2})
        if (page) Tweening::Tweener::Cancel(page->gameObject());
    // The cancelled slide is not relied on to lift the block through OnMoveComplete; left set, it
    // would refuse every later turn.
    isBlockClick = false;
    // Must come before ShowMiniMap, which reads the _currentLevel chosen here.
    InitData();
    ShowMiniMap();
    // A delay still pending from an earlier opening would let swipes in too soon.
    StopRoutine(m_touchDelay);
    m_touchDelay = Invoke([this] { _isTouch = true; }, TOUCH_DELAY);
    // While this is false PlayGameController ignores New game, Hint, Undo and Settings; HideMap
    // sets it back.
    Config::IsClickCard = false;
}

void MapController::HideMap() {
    Screens::HidePanel(Map);
    _isTouch = false;
    m_touchBegan = false;
    StopRoutine(m_touchDelay);
    Config::IsClickCard = true;
}

void MapController::InitData() {
    const int m = CheckCurrentMap();
    _currentLevel = m;
    if (MapBox1) MapBox1->InitData(m, Records(m));
    // On the last map there is no next one to fill in, so the second page keeps its old content;
    // OnChangeMapClick cannot turn to it.
    if (MapBox2 && m + 1 <= MapCount()) MapBox2->InitData(m + 1, Records(m + 1));
    // Earlier turns may have left the second page in the middle, so both places and isShowMap1 are
    // reset together.
    PlaceX(MapBox1, 0);
    PlaceX(MapBox2, PageOffset());
    isShowMap1 = true;
    if (MapBox1) MapBox1->ShowNames(true);
    if (MapBox2) MapBox2->ShowNames(false);
    if (SceneManager::instance) SceneManager::instance->CurrentMap = m;
}

// Finds the first map holding a level with score 0; a map without records is passed over. With
// everything won, 10 maps give 9, and the clamp turns both 1 map and 0 maps into 1.
int MapController::CheckCurrentMap() const {
    const int count = MapCount();
    for (int map = 1; map <= count; ++map)
        for (const auto& record : Records(map))
            if (record && record->Score == 0) return map;
    // Every level won: the map before the last, as the game always did. Never outside the maps.
    return std::clamp(count - 1, 1, std::max(count, 1));
}

void MapController::ShowMiniMap() {
    for (auto* marker : MiniMap)
        if (marker) marker->SetActive(false);
    const int k = _currentLevel - 1;
    if (k >= 0 && k < static_cast<int>(MiniMap.size()) && MiniMap[k]) MiniMap[k]->SetActive(true);
    ShowArrows();
}

void MapController::ShowArrows() {
    if (ArrowPrevious) ArrowPrevious->SetActive(_currentLevel >= 2);
    if (ArrowNext) ArrowNext->SetActive(_currentLevel < MapCount());
}

// ---------------------------------------------------------------- page turns

void MapController::OnChangeMapClick(bool isRight) {
    if (isBlockClick) return;
    const int target = _currentLevel + (isRight ? 1 : -1);
    if (target < 1 || target > MapCount()) return;
    MapBoxController* outgoing = PageOnScreen();
    // Chosen before isShowMap1 flips below; PageOnScreen would name the other page afterwards.
    MapBoxController* incoming = isShowMap1 ? MapBox2 : MapBox1;
    if (!outgoing || !incoming) return;
    isBlockClick = true;
    const float offset = PageOffset();
    _currentLevel = target;
    // The incoming page starts on the side it enters from: for the next map it waits at +offset
    // and moves to 0 while the outgoing one moves to -offset.
    PlaceX(incoming, isRight ? offset : -offset);
    Tweening::Tweener::MoveLocalX(outgoing->gameObject(), isRight ? -offset : offset, TimeTween)
        .SetOnComplete([this] { OnMoveComplete(); });
    // The waiting page may hold any map, so it is refilled on each turn.
    incoming->InitData(_currentLevel, Records(_currentLevel));
    Tweening::Tweener::MoveLocalX(incoming->gameObject(), 0, TimeTween).SetOnComplete([this] { OnMoveComplete(); });
    outgoing->ShowNames(false);
    if (AudioController::instance) AudioController::instance->PlaySoundSortCard();
    if (SceneManager::instance) SceneManager::instance->CurrentMap = _currentLevel;
    isShowMap1 = !isShowMap1;
    ShowMiniMap();
}

// Both slides of a turn end here, and the second call changes nothing. It also readmits swipes,
// which ReadSwipe switched off when it started the turn.
void MapController::OnMoveComplete() {
    isBlockClick = false;
    _isTouch = true;
}

void MapController::Update() {
    if (!Screens::IsShown(Map)) return;
    const auto& input = Platform::Runtime::Get().input;
    // The arrows are the other way round from what one might expect: right shows the previous map.
    if (input.KeyDown("right") && _currentLevel >= 2) OnChangeMapClick(false);
    // With both keys down in one frame only one page turns, since the first turn has set
    // isBlockClick.
    if (input.KeyDown("left") && _currentLevel < MapCount()) OnChangeMapClick(true);
    ReadSwipe();
}

void MapController::ReadSwipe() {
    const auto& input = Platform::Runtime::Get().input;
    if (!_isTouch) {
        // A touch that began while turning was off never counts, even if it ends after.
        m_touchBegan = false;
        return;
    }
    const Platform::Vec2 at = input.TouchPosition();
    if (input.TouchPressedThisFrame()) {
        positon = {at.x, at.y, 0};
        m_touchBegan = true;
    }
    if (!input.TouchReleasedThisFrame() || !m_touchBegan) return;
    m_touchBegan = false;
    // With OffSet 3 and a press at x 100, a release at 103 or more goes back a map, one below 97
    // goes forward, and anything between is a tap that turns nothing.
    if (at.x >= positon.x + OffSet && _currentLevel >= 2) {
        _isTouch = false;
        OnChangeMapClick(false);
    } else if (at.x < positon.x - OffSet && _currentLevel < MapCount()) {
        _isTouch = false;
        OnChangeMapClick(true);
    }
}

// ---------------------------------------------------------------- after a win

void MapController::NextLevel() {
    // Works on the root's CurrentLevel, which serves as the zero-based index of the following
    // level: with 20 levels per map, 19 gives map 1, position 19, and 20 gives map 2, position 0.
    // The win must be saved before this call, because SaveGame writes into CurrentMapData, which
    // is replaced here.
    auto* root = SceneManager::instance;
    if (!root || root->LevelPerMap <= 0 || root->CurrentLevel < 0) return;
    const int map = root->CurrentLevel / root->LevelPerMap + 1;
    const size_t position = static_cast<size_t>(root->CurrentLevel % root->LevelPerMap);
    const auto& records = Records(map);
    // After the last level of the last map nothing follows: the same level is played again.
    if (position >= records.size() || !records[position]) return;
    // Shares the table's own record, so the next win's stars and score land in the progress table.
    root->CurrentMapData = records[position];
    root->CurrentMap = map;
}

// ---------------------------------------------------------------- buttons

void MapController::OnBackClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    if (SceneManager::instance) SceneManager::instance->OnButtonBackNativeClick();
}

void MapController::OnLikeClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    Platform::Runtime::Get().app.OpenURL(Config::URL_RATE);
}

// ---------------------------------------------------------------- helpers

int MapController::MapCount() const { return SceneManager::instance ? SceneManager::instance->MapNumber : 0; }

const MapDataList& MapController::Records(int map) const {
    // Static, because the function returns a reference that must outlive the call.
    static const MapDataList none;
    if (!SceneManager::instance || map < 1 || map > MapCount()) return none;
    const auto& all = SceneManager::instance->AllMapData;
    const auto found = all.find(map);
    return found == all.end() ? none : found->second;
}

float MapController::PageOffset() const {
    return Ui::Layout(Platform::Runtime::Get().app.ScreenSize()).Px(PAGE_OFFSET);
}

// ---------------------------------------------------------------- state

void MapController::AddState(nlohmann::json& state) const {
    // Read from the markers themselves, not from _currentLevel, so it reports what is displayed:
    // zero-based, or -1 when none is lit.
    int marker = -1;
    for (size_t k = 0; k < MiniMap.size() && marker < 0; ++k)
        if (MiniMap[k] && MiniMap[k]->ActiveSelf()) marker = static_cast<int>(k);
    nlohmann::json buttons = nlohmann::json::array();
    const MapBoxController* page = PageOnScreen();
    if (page)
        for (const auto* button : page->CurrentLevelList)
            buttons.push_back({{"level", button->Level + 1},
                               {"star", button->Star},
                               {"lock", button->IsLock},
                               {"active", button->gameObject().ActiveSelf()}});
    // One list per stored map in ascending map number, without the number itself.
    nlohmann::json progress = nlohmann::json::array();
    if (SceneManager::instance)
        for (const auto& [map, records] : SceneManager::instance->AllMapData) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& r : records) list.push_back({{"star", r->Star}, {"score", r->Score}, {"lock", r->IsLock}});
            progress.push_back(list);
        }
    state["map"] = {{"page", _currentLevel},
                    {"isTouch", _isTouch},
                    {"isBlockClick", isBlockClick},
                    {"miniMap", marker},
                    {"buttons", buttons},
                    {"progress", progress}};
    state["texts"]["map.title"] = page && page->Level ? page->Level->text : std::string();
}
