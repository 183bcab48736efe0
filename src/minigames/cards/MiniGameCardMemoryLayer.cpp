/*
 * Deals eight pairs at random and lets the player turn two cards at a time. A tap goes to
 * select(), which remembers the two cards; when the second has been seen, compare() turns a
 * mismatch back. The two stay remembered until both are at rest, which blocks further taps until
 * then.
 */
#include "minigames/cards/MiniGameCardMemoryLayer.h"
#include "minigames/frame/Draws.h"

#include "minigames/frame/Offers.h"

using namespace engine;
using CardState = MiniGameCardItem::State;

namespace {

constexpr int kPairs = 8;
constexpr int kKinds = 9; // Each has two pictures, of which a game uses one.
constexpr GridLayout kGrid{2 * kPairs, 4, {62.5, 82.5}};

std::vector<int> dealTypes() {
    std::vector<int> deck;
    // Kind 3, for example, becomes type 6 or 7, and that type goes into the deck twice.
    for (const int kind : drawDistinct(kPairs, 0, kKinds - 1))
        deck.insert(deck.end(), 2, 2 * kind + (rng::next31() % 100 <= 50));
    std::vector<int> dealt;
    // Drawing as many places as there are gives each just once, which shuffles the deck.
    for (const int place : drawDistinct(kGrid.count, 0, kGrid.count - 1))
        dealt.push_back(deck[place]);
    return dealt;
}

} // namespace

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer()
    : MiniGameLayer(
          {.id = gameId::kCardMemory, .background = MiniGameUtil::getUICommonPath("gamebg.jpg"), .z = 1}) {
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    score_ = 60;
    auto* menu = addChild(Menu::create(), 3);
    const Point corner = kMiniGameSizeDevice.at(0.5, 0.4) - kGrid.cell.at(2, 2.5);
    for (const int type : dealTypes()) {
        const int index = static_cast<int>(cards_.size());
        // The card is not yet in the list here, so the callback keeps its index and looks it up
        // when tapped.
        auto* card =
            make<MiniGameCardItem>(type, Callback<Node*>{this, [this, index] { select(cards_[index]); }});
        cards_.push_back(addAt(menu, card, corner + kGrid.cellTop(index)));
    }
}

void MiniGameCardMemoryLayer::restMenu() {
    parent()->addChild(MiniGamePurchasePopLayer::scene(300, this), 50);
}

bool MiniGameCardMemoryLayer::isTurnOver() const {
    const CardState settled = first_->isPair(second_) ? CardState::FaceUp : CardState::FaceDown;
    return first_->state() == settled && second_->state() == settled;
}

void MiniGameCardMemoryLayer::select(MiniGameCardItem* card) {
    // This also keeps one card from being chosen as both halves of a pair.
    if (card->state() != CardState::FaceDown)
        return;
    if (second_ && isTurnOver())
        first_ = second_ = nullptr;
    if (!first_)
        (first_ = card)->turnFront();
    else if (!second_)
        (second_ = card)->turnFront({this, &MiniGameCardMemoryLayer::compare});
}

void MiniGameCardMemoryLayer::compare() {
    if (first_->isPair(second_))
        return;
    --score_;
    first_->turnBack();
    second_->turnBack();
}

void MiniGameCardMemoryLayer::play() {
    showScore();
    // A card counts only after its front has been shown for a while, so the last pair is seen
    // before the end.
    const bool allUp = std::ranges::count(cards_, CardState::FaceUp, &MiniGameCardItem::state) == kGrid.count;
    if (reachesTarget() || score_ == 0 || allUp)
        gameOver();
}
