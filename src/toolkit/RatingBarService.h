// Decides when the five-star rating prompt is shown. It floats above whatever scene runs.
#pragma once

namespace vx {

class RatingBarService {
public:
    /// Shows it after `delay` seconds, unless the player has given three stars or more, or the remote
    /// configuration forbids it.
    static void showRating(float delay) { showRating(isNotNow(), delay); }
    /// Without `force`, only if it has never been shown.
    static void showRating(bool force, float delay);
    static void closeRating();

    /// The player has not yet given three stars or more.
    static bool isNotNow();
    static void markRated();
};

} // namespace vx
