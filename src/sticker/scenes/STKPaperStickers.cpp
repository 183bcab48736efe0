#include "sticker/scenes/STKPaperStickers.h"

#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKObtaincard.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {

constexpr float kSnapDistance = 30;
constexpr Size kTrayBox{84, 84};
constexpr int kTrayZ = 1000;
constexpr int kStuckZ = 99;

/// Where the tray's stickers wait, and between which two places the one on offer bobs, by the window's size
/// and in the page's frame.
constexpr Point kWaiting{0.6, 0.15};
constexpr Point kOfferHigh{0.7, 0.15}, kOfferLow{0.7, 0.06};

/// Above the tray, the outlines of every page end this high up the page, which is centred in the window: as
/// high as the tray reaches on the tallest window, 15 % of it and half the tray's box.
constexpr float kOutlinesBottom = 146;

/// A place of the tray, in the page's frame. On a window tall enough for the offered sticker to bob down to
/// its lowest place and still clear the book's bar (whose middle is 5 % up the window and which is 48 points
/// high), the tray keeps the fractions above. On a shorter one that place would take the sticker behind the
/// bar's buttons and off the window's edge, so the tray keeps to a band between the bar and the page's
/// lowest outlines instead, bobbing by 9 % of the window where the band is tall enough.
Point trayPlace(Point fractions) {
    const Size window = windowSize();
    const Point pageCorner = window.center() - kSizeDevice.center();
    const float foot = window.height * 0.05f + 24 + 4 + kTrayBox.height / 2 - pageCorner.y;
    if (window.height * kOfferLow.y >= foot)
        return window.at(fractions.x, fractions.y);
    const float head =
        std::max(foot, std::min(foot + window.height * 0.09f, kOutlinesBottom - kTrayBox.height / 2));
    return {window.width * static_cast<float>(fractions.x), fractions.y > kOfferLow.y ? head : foot};
}

Point pointOf(const std::map<int, Point>& points, int id) {
    const Point* point = findIn(points, id);
    return point ? *point : Point{};
}

} // namespace

StickerList STKPaperStickers::stickersOf(const PhotoPaper& page) {
    StickerList stickers;
    for (int i = 0; i < std::min<int>(page.stickersNumbers, page.stickersIdIn.size()); ++i)
        if (const Stickers* sticker = service().getStickersById(page.stickersIdIn[i]))
            stickers.push_back(*sticker);
    return stickers;
}

Sprite* STKPaperStickers::addSilhouette(Node* parent, const PhotoPaper& page, const Stickers& sticker,
                                        Color stuck) {
    const int id = sticker.stickersId;
    auto* silhouette = addSprite(parent, sticker.resourceName, pointOf(page.position, id) * 0.5f);
    if (const UsrStickers* owned = service().getUsrStickersById(id); owned && owned->complete) {
        silhouette->setColor(stuck);
    } else {
        silhouette->setColor(colors::black);
        addLabel(silhouette, fmt::format("#{}", numberOf(id)), {.size = 15, .font = "Impact.ttf"},
                 colors::white, PercentageToPoint(pointOf(page.noCenter, id), silhouette));
    }
    return silhouette;
}

void STKPaperStickers::initStickers1(int page) {
    const PhotoPaper* paper = service().getPhotoPaperByPage(page);
    if (!paper)
        return;
    pageId_ = paper->photoPaperId;
    auto* group = addChild(WidgetLayer::create(), 5);
    for (const Stickers& sticker : stickersOf(*paper)) {
        Sprite* silhouette = addSilhouette(this, *paper, sticker);
        const UsrStickers* owned = service().getUsrStickersById(sticker.stickersId);
        if (owned && !owned->complete && owned->count != 0)
            inittiezhi(group, sticker, silhouette);
    }
    if (const auto chosen = std::ranges::find(tray_, service().getStickerId(), &Waiting::id);
        chosen != tray_.end())
        std::swap(*chosen, tray_.back());
    donghuan();
}

void STKPaperStickers::inittiezhi(Node* group, const Stickers& sticker, Sprite* silhouette) {
    auto* button = addAt(group, VXTouchableSprite::create(sticker.resourceName), trayPlace(kWaiting), kTrayZ);
    button->addTouchEventListener({this, &STKPaperStickers::touchEvent});
    button->setTouchEnabled(false);
    button->setScale(fitScale(button->size(), kTrayBox));
    tray_.push_back({button, silhouette, sticker.stickersId});
}

void STKPaperStickers::donghuan() {
    if (tray_.empty())
        return;
    VXTouchableSprite* button = tray_.back().button;
    button->stopAllActions();
    button->setZ(kTrayZ); // On top of those that wait.
    button->run(forever(sequence(moveTo(0.5f, trayPlace(kOfferHigh)), moveTo(0.5f, trayPlace(kOfferLow)))));
    button->setTouchEnabled(true);
}

void STKPaperStickers::touchEvent(WidgetButton* button, WidgetEvent event) {
    if (!button->isTouchEnabled())
        return;
    if (event == WidgetEvent::Moved)
        didMove();
    else if (event == WidgetEvent::Ended)
        didEnd();
}

void STKPaperStickers::didMove() {
    const auto [button, silhouette, id] = tray_.back();
    button->stopAllActions();
    if (distance(button->position(), silhouette->position()) >= kSnapDistance)
        return;
    service().stickOnPage(pageId_, id);
    silhouette->removeAllChildren();
    button->setZ(kStuckZ);
    button->setTouchEnabled(false);
    button->run(sequence(delay(0.2f), moveTo(0.25f, silhouette->position()), scaleTo(0.25f, 1.5f),
                         scaleTo(0.25f, 1), call(this, &STKPaperStickers::tihuan)));
}

void STKPaperStickers::didEnd() {
    donghuan();
}

void STKPaperStickers::tihuan() {
    tray_.back().silhouette->setVisible(false); // It would show as a dark edge around the sticker.
    tray_.pop_back();
    setIsdo();
    donghuan();
}

void STKPaperStickers::setIsdo() const {
    if (const UsrPhotoPaper* page = service().getUsrPhotoPaperById(pageId_); page && page->isDo) {
        service().setSelectIsdo(1);
        director().pushScene(STKObtaincard::scene());
    }
}

} // namespace Sticker
