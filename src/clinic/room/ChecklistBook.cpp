/*
 * Keeps one book item that shrinks to an icon and grows to the open list, with rows, buttons and
 * cover as its children so that they scale along. `open` and `close` only flip `open_` and start a
 * move; `showControls` then derives what is visible from `open_`, `ticks_` and whether the book is
 * enabled. It must therefore run after each change of these, both at the start and at the end of a
 * move.
 */
#include "clinic/room/ChecklistBook.h"

#include "clinic/popups/ToolRow.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

// The icon gives way to the title bar. The open book blocks everything but its own buttons.
constexpr int kIconPriority = -126;
// The book itself answers at the icon's priority, behind this one, so taps reach it only while
// `touchBegan` returns false.
constexpr int kBlockerPriority = -130;
constexpr int kButtonPriority = -131;

constexpr std::string_view kTick = "new/ui/ui_xzk_qd.png";
/// The rows are too small to read on the wall; this covers them there with a few large marks.
constexpr std::string_view kCover = "new/ui/ui_js_kuang_cover.png";
constexpr std::string_view kCoverTick = "new/ui/ui_js_kuang_tick.png";
constexpr int kCoverZ = 5;
/// Where the cover's ticks sit, from its bottom-left corner, top box first.
constexpr Point kCoverTicks[] = {{65, 188}, {65, 126}, {65, 64}};
constexpr float kIconScale = 0.2f;
constexpr int kMoveTag = 1;
// Apart from `kMoveTag`, so a wiggle can restart without halting a move.
constexpr int kWiggleTag = 2;

} // namespace

ChecklistBook::ChecklistBook(const std::vector<Entry>& entries, Setting setting, Callback<> tapped,
                             Callback<> leave)
    : setting_(setting) {
    pinLayer(this, anchor::topLeft);
    setZ(setting.closedZ);
    takeTouches(kBlockerPriority);

    book_ = addMenuButton(this, {"new/ui/ui_js_kuang_1.png"}, iconPosition(), {this, tapped},
                          {.priority = kIconPriority});
    book_->setScale(kIconScale);
    closeItem_ = addMenuButton(book_, {"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"}, fraction(0.97, 0.97),
                               {this, &ChecklistBook::close}, {.priority = kButtonPriority});
    finishItem_ = addMenuButton(book_, {"new/ui/ui_up.png"}, fraction(0.5, 0), {this, leave},
                                {.priority = kButtonPriority});
    hint_ = addSprite(book_, "new/ui/ui_tcwz_1.png", fraction(0.5, 0.2));
    for (const Entry& entry : entries)
        addRow(entry);
    cover_ = addSprite(book_, kCover, kMiddle, kCoverZ);
    for (const Point at : kCoverTicks)
        coverTicks_.push_back(addSprite(cover_, kCoverTick, at));
    showControls();
}

Point ChecklistBook::iconPosition() const {
    return kSizeDevice.at(0.1, 0.72) - Point{0, setting_.iconDrop};
}

void ChecklistBook::addRow(const Entry& entry) {
    // Read before the push, so the row's index equals its place in `ticks_` and `tickBoxes_`,
    // which `bookPlayAnimation` relies on.
    const int index = static_cast<int>(ticks_.size());
    tickBoxes_.push_back(addToolRow(book_, index, entry.picture, entry.coins).box);
    ticks_.push_back(entry.done);
    if (entry.done)
        addSprite(tickBoxes_.back(), kTick, fraction(-0.05, 0.5), 0, anchor::left);
}

void ChecklistBook::bookPlayAnimation(int entry) {
    if (ticks_[entry])
        return;
    ticks_[entry] = true;
    addSprite(tickBoxes_[entry], kTick, kMiddle);
    showControls();

    book_->stopAction(kWiggleTag);
    // A wiggle cut off halfway would leave the book tilted. The new one lasts 2 * 0.4 = 0.8
    // seconds.
    book_->setRotation(0);
    book_->run(repeat(2, sequence(rotateTo(0.1f, 20), rotateTo(0.2f, -20), rotateTo(0.1f, 0))), kWiggleTag);
}

void ChecklistBook::open() {
    if (std::exchange(open_, true))
        return;
    setZ(setting_.openZ);
    moveBook(book_->toParent(windowSize().at(0.5, 0.43)), 1);
}

void ChecklistBook::close() {
    if (!std::exchange(open_, false))
        return;
    setZ(setting_.closedZ);
    moveBook(iconPosition(), kIconScale);
}

/// The book is disabled on its way.
void ChecklistBook::moveBook(Point position, float scale) {
    book_->setEnabled(false);
    // A halted move never reaches its `arrive`, so only the latest one enables the book.
    book_->stopAction(kMoveTag);
    const auto arrive = [this] {
        book_->setEnabled(true);
        showControls();
    };
    book_->run(sequence(together(moveTo(0.2f, position), scaleTo(0.2f, scale)), call(this, arrive)),
               kMoveTag);
    // Runs while the book is disabled, which hides the close and leave buttons until `arrive`.
    showControls();
}

void ChecklistBook::showControls() {
    const bool unfinished = std::ranges::count(ticks_, false) > 0;
    const bool arrived = open_ && book_->isEnabled();
    cover_->setVisible(!open_);
    // Its boxes fill up as the rows do, and all of them only when every row is done.
    const auto done = static_cast<double>(std::ranges::count(ticks_, true));
    // With 4 rows, 2 done give 2 * 3 / 4 = 1.5, rounded to 2 marks; 3 done give 2.25, still 2. The
    // `max` keeps an empty list from dividing by zero.
    const auto shown = std::lround(done * std::size(kCoverTicks) / std::max<std::size_t>(ticks_.size(), 1));
    for (std::size_t i = 0; i < coverTicks_.size(); ++i)
        coverTicks_[i]->setVisible(std::cmp_less(i, shown));
    hint_->setVisible(open_ && unfinished);
    closeItem_->setVisible(arrived);
    finishItem_->setVisible(arrived && unfinished);
}
