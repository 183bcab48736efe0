// The players of the four games that are played on the lawn.
#include "support/MiniGameWays.h"

using namespace drive;

namespace way {
namespace {

bool isNamed(const Shown& shown, std::string_view name) {
    return shown.picture.ends_with(name);
}

std::vector<Shown> cards() {
    return shownStartingWith("MiniGames/CardMemory/");
}

} // namespace

void playFindDiff(Player& player, Skill& skill) {
    while (isPlaying()) {
        const auto grid = shownStartingWith("MiniGames/FindDifferences/a");
        const bool wantsOdd = !skill.errs();
        player.wait(skill.reaction);
        const auto choice = std::ranges::find_if(grid, [&](const Shown& cell) {
            // A picture that occurs once is the odd one; a slip goes for one that occurs more
            // often. Of a, a and b, the aim is b, and a slip taps the first a.
            return (std::ranges::count(grid, cell.picture, &Shown::picture) == 1) == wantsOdd;
        });
        // The game may have ended during the reaction time.
        if (choice != grid.end() && isPlaying())
            player.tap(*choice);
        player.wait(0.75);
    }
}

void playCardMemory(Player& player, Skill& skill) {
    // Keyed by a card's index in `cards()`, so this relies on that order staying the same through
    // the game.
    std::map<std::size_t, std::string> seen;
    const auto turn = [&](std::size_t card) {
        player.tap(cards()[card]);
        player.wait(std::max(0.65, skill.reaction));
        return seen[card] = cards()[card].picture;
    };
    // The face-down card that is remembered to show `wanted`, or else one that has not been seen, or else
    // any.
    const auto recall = [&](const std::string& wanted) {
        const auto all = cards();
        std::vector<std::size_t> down;
        for (std::size_t card = 0; card < all.size(); ++card)
            if (isNamed(all[card], "p19.png"))
                down.push_back(card);
        // `max` returns the first of the highest ranked, so the shuffle makes the choice among
        // equals random. It needs at least one face-down card. An empty `wanted` matches no seen
        // picture, which puts unseen cards first.
        std::ranges::shuffle(down, skill.random);
        return std::ranges::max(down, {}, [&](std::size_t card) {
            return !seen.contains(card) ? 1 : seen[card] == wanted ? 2 : 0;
        });
    };
    while (isPlaying()) {
        const std::string first = turn(recall({}));
        turn(recall(skill.errs() ? "" : first));
        player.wait(1.2);
    }
}

void playSorting(Player& player, Skill& skill) {
    // Waiting in the loop's head puts the `isPlaying` check after each wait, right before the
    // screen is read.
    for (player.wait(skill.reaction); isPlaying(); player.wait(0.3 + skill.reaction)) {
        const auto toys = shownStartingWith("MiniGames/Sorting/d");
        const auto inQueue = [](const Shown& toy) { return std::abs(toy.box.center().x - 160) < 1; };
        const auto front = std::ranges::find_if(toys, inQueue);
        const auto label =
            std::ranges::find(toys, front->picture, &Shown::picture); // The boxes are drawn first.
        // An error flips the side: a box at x 200 sends the toy to 220, or to 100 on a slip.
        const bool right = (label->box.x > 160) != skill.errs();
        player.drag(*front, {right ? 220 : 100, front->box.center().y}, 0.1);
    }
}

void playWhack(Player& player, Skill& skill) {
    while (isPlaying()) {
        auto items = shownStartingWith("MiniGames/WhackBoo/coins");
        std::ranges::move(shownStartingWith("MiniGames/WhackBoo/time"), std::back_inserter(items));
        if (items.empty()) {
            // Lets the game go on, or the loop would spin on the same empty screen for ever.
            player.step();
            continue;
        }
        // The item can go away during the reaction time; the weak reference tells, and its box is
        // read anew for the tap.
        const engine::Weak<engine::Node> item = items[skill.random() % items.size()].node;
        player.wait(skill.reaction);
        if (!skill.errs() && item && item->isShown() && isPlaying())
            player.tap(item->worldBox().center());
        player.wait(0.3);
    }
}

} // namespace way
