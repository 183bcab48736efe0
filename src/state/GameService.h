// What the play scenes share beyond one visit: the item catalogues, the tools that the last play used, and
// the count of plays.
#pragma once

#include "state/Catalogue.h"
#include "state/Singleton.h"

#include <vector>

class GameService : public WQSingleton<GameService> {
public:
    /// Counts a finished play. Every fourth makes the rating prompt due.
    void addPlayGameNick();
    /// Whether a map should ask for the rating prompt. Asking clears it.
    bool takeRatingDue();

    /// Whether tool 0 to 4 was used in the play that ended last.
    bool isOneUsedToolThroteVt(int tool) const;
    void setOneUsedToolThroteVt(int tool, bool used);

    std::vector<Care> getCaresOfType(Care::Type type) const;
    std::vector<Decoration> getDecorationsOfType(Decoration::Type type) const;
    std::vector<GarbageInfo> getGarbagesOfType(GarbageInfo::GarbageType type) const;

    /// Picks the other kind of banner for the next entry into the second grooming room.
    bool getWillShowMoPub() const { return willShowMoPub_; }
    void setWillShowMoPub(bool show) { willShowMoPub_ = show; }

private:
    bool willShowMoPub_ = false;
};
