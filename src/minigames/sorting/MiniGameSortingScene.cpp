#include "minigames/sorting/MiniGameSortingScene.h"

#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "minigames/frame/Draws.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getSortingPath;

struct Box {
    Point place; ///< In fractions of the design size.
    int opensAt; ///< The score.
};
constexpr Box kBoxes[] = {{{0.2, 0.1}, 0}, {{0.8, 0.1}, 0}, {{0.8, 0.3}, 6}, {{0.2, 0.3}, 12}};

/// For two, three and four open boxes: the highest draw, of 0 to 99, that gives box 0, 1, 2 and 3.
constexpr int kDraws[][4] = {{99, 50}, {99, 70, 40}, {99, 80, 60, 30}};

constexpr Point kFront = kMiniGameSizeDevice.at(0.5, 0.2);
constexpr int kQueueLength = 4;
constexpr int kLongestRun = 3;
constexpr float kShortestSwipe = 0.1f * kWidth;
/// A swipe counts only when it starts left of this. It is measured on the height, so on a
/// 320 x 480 screen it lies right of the middle and a right-hand strip takes no swipes.
constexpr float kSwipeStartsLeftOf = 0.4f * kHeight;
constexpr float kReactionSeconds = 0.25f;

} // namespace

MiniGameSortingScene::MiniGameSortingScene()
    : MiniGameLayer(
          {.id = gameId::kSorting, .seconds = 30, .background = MiniGameUtil::getUICommonPath("gamebg.jpg")}),
      top_(addPinnedLayer(this, anchor::top, 1)), kinds_(drawDistinct(std::ssize(kBoxes), 1, 16)) {
    addSprite(top_, path("kuang.png"), kFront);
    for (const auto& [place, opensAt] : kBoxes) {
        auto* box = addSprite(top_, path("xiangzi.png"), kMiniGameSizeDevice.at(place.x, place.y));
        box->setScale(0.8f);
        addSprite(box, toyOf(static_cast<int>(boxes_.size())), fraction(0.5, 0.4))->setScale(0.6f);
        boxes_.push_back(box);
    }
    showOpenBoxes();
    while (queue_.size() < kQueueLength)
        SortInitOneActor();
    setTouchEnabled(true);
}

int MiniGameSortingScene::openBoxes() const {
    return static_cast<int>(
        std::ranges::count_if(kBoxes, [this](const Box& box) { return score_ >= box.opensAt; }));
}

void MiniGameSortingScene::showOpenBoxes() {
    for (int box = 0; box < std::ssize(boxes_); ++box)
        boxes_[box]->setVisible(box < openBoxes());
}

std::string MiniGameSortingScene::toyOf(int box) const {
    return path(fmt::format("d{}.png", kinds_[box]));
}

int MiniGameSortingScene::confirmNameId() const {
    const int draw = createRandomInt(0, 99);
    int box = openBoxes() - 1;
    while (draw > kDraws[openBoxes() - 2][box])
        --box;
    return box;
}

void MiniGameSortingScene::SortInitOneActor() {
    const auto makesRunTooLong = [this](int box) {
        return queue_.size() >= kLongestRun && std::ranges::count(queue_.end() - kLongestRun, queue_.end(),
                                                                  box, &SortActor::box) == kLongestRun;
    };
    int box = confirmNameId();
    while (makesRunTooLong(box))
        box = confirmNameId();
    auto* toy = addSprite(top_, toyOf(box), kFront, 1);
    toy->setY(kFront.y + static_cast<float>(queue_.size()) * toy->height());
    queue_.push_back({toy, box});
}

bool MiniGameSortingScene::touchBegan(const Touch& touch) {
    if (!busy_ && !lockingFinger_)
        swipingFinger_ = touch.finger;
    return true;
}

void MiniGameSortingScene::touchEnded(const Touch& touch) {
    if (lockingFinger_ == touch.finger)
        lockingFinger_.reset();
    if (swipingFinger_ == touch.finger)
        swipingFinger_.reset();
}

void MiniGameSortingScene::touchMoved(const Touch& touch) {
    const float swiped = touch.location.x - touch.start.x;
    if (!isPlaying() || swipingFinger_ != touch.finger || std::abs(swiped) <= kShortestSwipe ||
        touch.start.x >= kSwipeStartsLeftOf)
        return;
    swipingFinger_.reset();
    lockingFinger_ = touch.finger;
    busy_ = true;
    run(sequence(delay(kReactionSeconds), call(this, [this] { busy_ = false; })));
    const bool belongsRight = kBoxes[queue_.front().box].place.x > 0.5f;
    belongsRight == (swiped > 0) ? sortFront() : refuseFront();
}

void MiniGameSortingScene::sortFront() {
    audio().playEffect(fmt::format("sound/MiniGames/Sorting/slRight{}.mp3", createRandomInt(1, 3)));
    SortInitOneActor();
    for (std::size_t i = 1; i < queue_.size(); ++i)
        queue_[i].picture->run(moveTo(kReactionSeconds, queue_[i - 1].picture->position()));

    const auto count = [this] {
        score_ += isPlaying();
        showOpenBoxes();
    };
    const auto [toy, box] = queue_.front();
    queue_.pop_front();
    toy->run(
        sequence(together(moveTo(kReactionSeconds, boxes_[box]->position()), scaleTo(kReactionSeconds, 0.1f)),
                 call(this, count), removeSelf()));
}

void MiniGameSortingScene::refuseFront() {
    audio().playEffect("sound/MiniGames/Sorting/slWrong.mp3");
    queue_.front().picture->run(blink(kReactionSeconds, 5));
}

void MiniGameSortingScene::play() {
    if (countFrame())
        gameOver();
}
