/*
 * Builds the pictures of one screen by queueing drawing jobs and running them in two parallel
 * rounds. Sizes are scaled and letters rendered on the calling thread before the jobs start. Each
 * job writes its own slot of a set whose vectors already have their length, so the jobs take no
 * locks. They hold references to the sizes, the title word and the set, which must stay alive and
 * in place until Rounds::Run returns.
 */
#include "art/ArtSet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>

#include "art/Parallel.h"
#include "art/ScreenArt.h"
#include "art/TitleArt.h"

namespace Art {

namespace {

// Each field needs exactly one entry: ForScreen multiplies through this table, so a second entry
// would scale a size twice. The check below compares the count alone and relies on every field
// being an int.
constexpr int ArtSizes::* SIZE_FIELDS[] = {
    &ArtSizes::cardWidth,        &ArtSizes::iconSize,         &ArtSizes::buttonWidth,     &ArtSizes::buttonHeight,
    &ArtSizes::popupWidth,       &ArtSizes::popupHeight,      &ArtSizes::popupHeader,     &ArtSizes::dialogWidth,
    &ArtSizes::dialogHeight,     &ArtSizes::dialogHeader,     &ArtSizes::resultWidth,     &ArtSizes::resultHeight,
    &ArtSizes::ribbonWidth,      &ArtSizes::ribbonHeight,     &ArtSizes::titleWidth,      &ArtSizes::levelTile,
    &ArtSizes::pageDot,          &ArtSizes::resultStar,       &ArtSizes::bestTimesWidth,  &ArtSizes::bestTimesHeight,
    &ArtSizes::soundSwitchWidth, &ArtSizes::soundSwitchHeight, &ArtSizes::previewCardWidth, &ArtSizes::splashBarWidth,
    &ArtSizes::splashBarHeight,  &ArtSizes::loadingBarWidth,  &ArtSizes::loadingBarHeight, &ArtSizes::tutorialWidth,
    &ArtSizes::tutorialHeight,   &ArtSizes::tutorialHeader,
};
static_assert(sizeof(SIZE_FIELDS) / sizeof(SIZE_FIELDS[0]) * sizeof(int) == sizeof(ArtSizes), "every size is scaled");

using Jobs = std::vector<std::function<void()>>;

// Jobs in two rounds: the second waits for the first (a panel is sliced once all its bands are painted).
struct Rounds {
    Jobs first, then;
    void Run() {
        // Jobs of one round may run at the same time, so none may depend on another in its own
        // round.
        ParallelFor(static_cast<int>(first.size()), [&](int i) { first[i](); });
        ParallelFor(static_cast<int>(then.size()), [&](int i) { then[i](); });
        first.clear();  // lets go of the whole panels
        then.clear();
    }
};

void Hold(SlicedImage& out, const Platform::Image& whole) { out = Slice(whole); }
void Hold(BandedImage& out, const Platform::Image& whole) { out = Band(whole); }

// A popup panel painted in bands of rows, one job a band, then sliced or banded.
template <class Held>
void AddPanelJobs(Rounds& jobs, Held& out, int width, int height, int header) {
    // The band jobs and the final job share this image, so it lives until the last of them is
    // dropped. Bands cover separate rows and the last is cut short: a band of 64 and a height of
    // 150 would give rows 0-63, 64-127 and 128-149.
    auto img = std::make_shared<Platform::Image>(width, height);
    for (int y = 0; y < height; y += POPUP_BAND)
        jobs.first.push_back([img, header, y] { PaintPopupRows(*img, header, y, std::min(img->Height(), y + POPUP_BAND)); });
    jobs.then.push_back([img, &out] { Hold(out, *img); });
}

// The jobs of the screens' pictures, the longest first (the title, the best-times plate, the ribbon),
// since they are drawn whole by one thread each and so bound the build.
void AddScreenJobs(Rounds& rounds, const ArtSizes& z, const Glyph& titleWord, ScreenSet& out) {
    Jobs& jobs = rounds.first;
    jobs.push_back([&] { out.title = GameTitle(titleWord, z.titleWidth); });
    jobs.push_back([&] { out.bestTimes = Slice(*BestTimesPlate(z.bestTimesWidth, z.bestTimesHeight)); });
    jobs.push_back([&] { out.ribbon = Slice(*Ribbon(z.ribbonWidth, z.ribbonHeight)); });
    jobs.push_back([&] { out.backFrame = Slice(*CardBackFrame(z.previewCardWidth)); });
    jobs.push_back([&] { out.backSelection = Slice(*CardBackSelection(z.previewCardWidth)); });
    AddPanelJobs(rounds, out.resultPopup, z.resultWidth, z.resultHeight, 0);
    AddPanelJobs(rounds, out.dialog, z.dialogWidth, z.dialogHeight, z.dialogHeader);
    AddPanelJobs(rounds, out.tutorial, z.tutorialWidth, z.tutorialHeight, z.tutorialHeader);
    // Local to this function, hence the copy by [=] below: the jobs run after it has returned.
    const int starSize = LevelTileLayout(z.levelTile).starSize;
    const std::pair<Platform::ImagePtr*, std::function<Platform::ImagePtr()>> pieces[] = {
        {&out.levelTile, [&] { return LevelTile(z.levelTile); }},
        {&out.levelLock, [&] { return LevelLock(z.levelTile); }},
        {&out.levelStarFilled, [=] { return IconImage(Icon::StarFilled, starSize); }},
        {&out.levelStarEmpty, [=] { return IconImage(Icon::StarEmpty, starSize); }},
        {&out.pageDotActive, [&] { return PageDot(z.pageDot, true); }},
        {&out.pageDotInactive, [&] { return PageDot(z.pageDot, false); }},
        {&out.resultStarFilled, [&] { return ResultStar(z.resultStar, true); }},
        {&out.resultStarEmpty, [&] { return ResultStar(z.resultStar, false); }},
        {&out.soundOn, [&] { return SoundSwitch(z.soundSwitchWidth, z.soundSwitchHeight, true); }},
        {&out.soundOff, [&] { return SoundSwitch(z.soundSwitchWidth, z.soundSwitchHeight, false); }},
        {&out.splashTrack, [&] { return LoadingTrack(z.splashBarWidth, z.splashBarHeight); }},
        {&out.splashFill, [&] { return LoadingFill(z.splashBarWidth, z.splashBarHeight); }},
        {&out.loadingTrack, [&] { return LoadingTrack(z.loadingBarWidth, z.loadingBarHeight); }},
        {&out.loadingFill, [&] { return LoadingFill(z.loadingBarWidth, z.loadingBarHeight); }},
    };
    // slot and make are copied into the job because pieces is gone by the time Run is called.
    for (const auto& [slot, make] : pieces) jobs.push_back([slot, make] { *slot = make(); });
    // Sized before any job runs, since growing the vector while threads write to it would move its
    // elements.
    out.backs.resize(CARD_BACK_COUNT);
    for (int i = 0; i < CARD_BACK_COUNT; ++i) jobs.push_back([&, i] { out.backs[i] = CardBack(i, z.previewCardWidth); });
}

}  // namespace

ArtSizes ArtSizes::ForScreen(int screenWidth) {
    // For a width of 1080 the factor is 1.35, so the card becomes 135 and the icon 72 * 1.35 =
    // 97.2, rounded to 97. A width of zero or less counts as 1, and no size falls below one pixel.
    const float k = std::max(screenWidth, 1) / 800.0f;
    ArtSizes s;
    for (const auto field : SIZE_FIELDS) s.*field = std::max(1, static_cast<int>(std::lround(s.*field * k)));
    return s;
}

ScreenSet BuildScreenSet(Platform::TextRasterizer& text, int screenWidth) {
    const ArtSizes sizes = ArtSizes::ForScreen(screenWidth);
    const Glyph titleWord = TitleWord(text, sizes.titleWidth);
    ScreenSet set;
    Rounds jobs;
    AddScreenJobs(jobs, sizes, titleWord, set);
    jobs.Run();
    return set;
}

// Members are initialised in the order the class declares them, so m_sizes has to stay ahead of
// m_cards and m_titleWord, which read it.
ArtPainter::ArtPainter(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale)
    : m_sizes(ArtSizes::ForScreen(screenWidth)),
      m_feltWidth(std::max(1, static_cast<int>(std::lround(screenWidth * feltScale)))),
      m_feltHeight(std::max(1, static_cast<int>(std::lround(screenHeight * feltScale)))),
      m_cards(std::make_shared<const CardArt>(text, m_sizes.cardWidth)),
      m_titleWord(TitleWord(text, m_sizes.titleWidth)) {}

ArtSet ArtPainter::Paint(bool facesLater) const {
    const ArtSizes& sizes = m_sizes;
    // The felt, the biggest picture, is painted beside the jobs below.
    auto felt = std::async(std::launch::async, [this] { return ShownFelt(m_feltWidth, m_feltHeight); });
    ArtSet set;
    set.cards = m_cards->EmptySet();
    // Made while set.cards has its face slots but no faces; without facesLater the pointer stays
    // null.
    if (facesLater) set.lateFaces = std::make_shared<LateFaces>(m_cards, set.cards);
    set.icons.resize(ICON_COUNT);
    set.buttons.resize(BUTTON_STYLE_COUNT);

    // The big pictures come first, cut into bands where they can be, so that all cores stay busy
    // until the end.
    Rounds rounds;
    Jobs& jobs = rounds.first;
    AddScreenJobs(rounds, sizes, m_titleWord, set.screens);
    AddPanelJobs(rounds, set.popup, sizes.popupWidth, sizes.popupHeight, sizes.popupHeader);
    // Starting at FACE_JOBS skips jobs 0 to 51, the faces; the backs and the other table pictures
    // are painted either way.
    for (int job = facesLater ? CardArt::FACE_JOBS : 0; job < CardArt::JOB_COUNT; ++job)
        jobs.push_back([&, job] { m_cards->RunJob(job, set.cards); });
    for (int i = 0; i < ICON_COUNT; ++i)
        jobs.push_back([&, i] { set.icons[i] = IconImage(static_cast<Icon>(i), sizes.iconSize); });
    for (int i = 0; i < BUTTON_STYLE_COUNT; ++i)
        jobs.push_back([&, i] {
            set.buttons[i] = Slice(*ButtonBackground(sizes.buttonWidth, sizes.buttonHeight, static_cast<ButtonStyle>(i)));
        });
    rounds.Run();
    set.felt = felt.get();
    set.feltSize = {static_cast<float>(m_feltWidth), static_cast<float>(m_feltHeight)};
    return set;
}

// The painter is a temporary and Paint runs with facesLater false, so all faces are done and
// lateFaces is null on return.
ArtSet BuildArtSet(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale) {
    return ArtPainter(text, screenWidth, screenHeight, feltScale).Paint();
}

}  // namespace Art
