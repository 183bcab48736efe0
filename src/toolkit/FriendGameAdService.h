// Advertises the maker's other games above whatever scene runs.
#pragma once

#include "engine/core/Object.h"

namespace vx {

class FriendGameAdService : public engine::Object {
public:
    /// The host may answer any other number too.
    enum class GameType { None = -1, Sudsly, MoxelDoctor, Frostine };
    enum class ADPosition { LeftLow, RightLow, LeftMiddle, RightMiddle, LeftHigh, RightHigh };

    virtual GameType getShowingGameType() const;
    void showAD(bool show, ADPosition position);

private:
    int layerTag_ = 0; ///< Of its layer in the notification scene.
};

} // namespace vx
