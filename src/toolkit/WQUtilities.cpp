#include "toolkit/WQUtilities.h"

#include "bridge/ZQSpread.h"
#include "engine/io/Store.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widget/Dialog.h"

using namespace engine;

void WQUtilities::sendLifeFullNotification(int seconds) {
    if (store().getInt("SANDBOX_CURRENT_BONUS_TIMES") > 9)
        ZQSpread::cancalNotification("bonus");
    else
        ZQSpread::setNotification("Congratulations! Here is Your Daily Bonus! Let's pick it up!", seconds,
                                  "bonus", 1001);
}

void WQUtilities::showMoreGames() {
    if (ZQSpread::isCBHasMoreGames())
        ZQSpread::showCBMoreGames();
    else
        showNotLoadedMessage();
}

void WQUtilities::showNotLoadedMessage() {
    Dialog::showMessage("Loading More Free Apps...",
                        "The Free Apps have not been loaded. Please try again later!");
}

bool WQUtilities::saveScreenToFile(std::string_view file, std::initializer_list<Node*> nodes) {
    auto* screen = RenderTexture::create(windowSize());
    screen->paint(nodes);
    return screen->save(file);
}
