// What a node draws on the screen, found by hiding it: for tests that a picture shows at its place.
#pragma once

#include "drive/Player.h"

#include <gtest/gtest.h>

#include <vector>

namespace way {

/// Whether what a node draws counts what its children draw.
enum class Children { Included, Left };

/// The pixels of the frame that change when the node is hidden, rows from the top.
std::vector<bool> pixelsOf(drive::Player& player, engine::Node* node, Children children = Children::Included);
/// In design points of the window, the box round what the node draws.
engine::Rect drawnBox(drive::Player& player, engine::Node* node, Children children = Children::Included);

/// Puts a finger down on what shows and keeps it there a frame: how many times as wide as at rest it is then
/// drawn (for the face of a button, its pressed picture where it has one). The finger stays down, for the
/// test to lift or move.
float widthGrowthWhileHeld(drive::Player& player, const drive::Shown& shown);

/// How many pixels both nodes draw, each found with the other hidden, so that neither hides the other.
int sharedPixels(drive::Player& player, engine::Node* one, engine::Node* other);

/// How what a node draws fills its box: how far the middle of the one lies from the other's, and how much of
/// the box is left empty across and up, in design points.
struct Fill {
    engine::Point offset;
    engine::Size margin;
};
Fill fillOf(drive::Player& player, engine::Node* node);
/// Whether what a node draws has its middle within `offset` of its box's and leaves at most `margin` of the
/// box empty across and up: a picture drawn no larger than it shows, at its place.
testing::AssertionResult showsAtItsPlace(drive::Player& player, engine::Node* node, float offset,
                                         float margin);

} // namespace way
