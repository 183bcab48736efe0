/*
 * Opens the room behind one door, with `door_` carrying the choice from the constructor to
 * `goStart`. The constructor hangs the panel and both buttons first, then looks the door up in
 * `kTips` for its picture and caption. The onward button leads to `goStart`, and the close button
 * fades back to the map.
 */
#include "clinic/road/SelectLevelTipLayer.h"

#include "clinic/road/WorkPlaceMapScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "state/GameService.h"
#include "toolkit/Build.h"

#include <algorithm>

using namespace engine;

namespace {

/// The numbers in the names of a door's pictures.
struct Tip {
    Door door;
    int picture, caption;
};

// The two numbers differ just for the first and second treatments: `FirstTreatment` takes picture
// 3 with caption 5.
constexpr Tip kTips[] = {
    {Door::Bath, 2, 2},           {Door::Grooming, 4, 4},
    {Door::FirstTreatment, 3, 5}, {Door::SecondTreatment, 5, 3},
    {Door::ThirdTreatment, 6, 6}, {Door::Feeding, 1, 1},
    {Door::DressUp, 7, 7},
};

} // namespace

Scene* SelectLevelTipLayer::scene(int doorIndex) {
    log::info("doorIndex =  {}", doorIndex);
    return Scene::create(make<SelectLevelTipLayer>(static_cast<Door>(doorIndex)));
}

SelectLevelTipLayer::SelectLevelTipLayer(Door door) : door_(door) {
    loadCB(0.3f);
    addPanel();
    addOnwardButton(kContinuePicture, {this, &SelectLevelTipLayer::goStart});
    const auto* close = addCloseButton({this, [] { fadeToScene(WorkPlaceMapScene::scene()); }});

    // A door without a row keeps the panel and both buttons, but gets no picture or caption.
    const Tip* tip = std::ranges::find(kTips, door, &Tip::door);
    if (tip == std::end(kTips))
        return;
    const Point top = size().at(0.5, 1);
    addSprite(this, fmt::format("new/ui/ui_smjm_wzbj_{}.png", tip->picture), top - kSizeDevice.at(0, 0.6));
    addSprite(this, fmt::format("new/ui/ui_smjm_wzz_{}.png", tip->caption), top - close->size().at(0, 0.7),
              2);
}

void SelectLevelTipLayer::goStart() {
    log::info("{}", static_cast<int>(door_));
    if (door_ == Door::Grooming)
        GameService::instance()->setWillShowMoPub(true);
    if (Scene* room = doors::sceneBehind(door_))
        director().replaceScene(room);
}
