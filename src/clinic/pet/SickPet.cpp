/*
 * Gives the pet its random symptoms once, then switches its face between expressions. Blinking,
 * smiling, wincing and crying each begin with stopBiaoqinAnimation, and what must follow later
 * runs on the one timer kFaceTimer, so an old expression can't break into a new one. The band-aids
 * are also kept in bandAids_, from which stillCopy rebuilds the treated look.
 */
#include "clinic/pet/SickPet.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The background that the pet sits on; most symptoms are placed by fractions of it.
constexpr Size kRoom{320, 480};
constexpr std::string_view kBandAid = "ys_tool_ckt.png";
constexpr std::string_view kFaceTimer = "face";

// True for 51 to 99, so 49 times in 100; drawsLow is true for 0 to 49, so 50 times in 100.
bool drawsHigh() {
    return rng::next31() % 100 > 50;
}

bool drawsLow() {
    return rng::next31() % 100 < 50;
}

Sprite* addInjectionSpot(Pet& pet) {
    auto* spot = pet.addChild(Sprite::create(petResource("ys_tool_pf_{}.png", pet.kind())), 13);
    spot->setAnchor(anchor::topLeft);
    spot->setPosition({104.5, 241});
    return spot;
}

} // namespace

SickPet::SickPet(PetKind kind)
    : Pet(kind, Pose::Patient), injectionSpot_(addInjectionSpot(*this)), tears_(addChild(Node::create(), 9)) {
    addSymptoms();
    playZhayanAnimation();
    // Wagging starts after blinking, because playZhayanAnimation cancels a wag that is only due.
    // The first wag comes after 7 to 8.8 seconds.
    startWagging({7, 0.2f, 10}, {7, 0.1f, 40});
}

/// Each spot has an even chance, and the last ones make up two bumps, two wounds and one shard at least.
void SickPet::addSymptoms() {
    const auto addBump = [this](double x, double y) {
        redBumps.push_back(addSymptom("ys_tool_hgd.png", 9, kRoom.at(x, y)));
    };
    if (drawsHigh())
        addBump(0.3828125, 0.7292);
    if (drawsLow())
        addBump(0.396875, 0.5865);
    // With no bump so far, this one and the next are both forced, which makes two. With one so
    // far, the last is forced if this one isn't drawn.
    if (redBumps.empty() || drawsLow())
        addBump(0.5203, 0.65625);
    if (redBumps.size() < 2 || drawsLow())
        addBump(0.6, 0.6);

    const auto addWound = [this](double x, double y, float rotation) {
        wounds.push_back(addSymptom("ys_tool_sk.png", 2, kRoom.at(x, y), rotation));
    };
    if (drawsHigh())
        addWound(0.440625, 0.475, -30);
    if (drawsLow())
        addWound(0.55, 0.4427, 10);
    // The angle is chosen before the wound joins the list, so 110 is for a first wound and -110
    // for a later one.
    if (wounds.empty() || drawsLow())
        addWound(0.39, 0.402083, wounds.empty() ? 110 : -110);
    if (wounds.size() < 2 || drawsLow())
        addWound(0.50625, 0.301042, 10);

    const auto addShard = [this](Point position, float rotation) {
        glassShards.push_back(addSymptom("ys_tool_blc_1.png", 12, position, rotation));
        glassShards.back()->setAnchor(anchor::bottomLeft);
    };
    if (drawsLow())
        addShard({110, 156}, -120);
    if (glassShards.empty() || drawsLow())
        addShard({208, 157}, 0);
}

Sprite* SickPet::addSymptom(std::string_view picture, int z, Point position, float rotation) {
    auto* symptom = addChild(Sprite::create(picture), z);
    symptom->setPosition(position);
    symptom->setRotation(rotation);
    return symptom;
}

// Lies one above the wound, at z 3 for a wound at 2, and starts unrotated. stillCopy reads the
// kept pointer, so the band-aid must live on with the pet.
Sprite* SickPet::addBandAid(const Node& wound) {
    return bandAids_.emplace_back(addSymptom(kBandAid, wound.z() + 1, wound.position()));
}

// Each twin takes the place, rotation and scale of this moment, so a band-aid that is still
// shrinking is copied at its present size.
Pet* SickPet::stillCopy() const {
    auto* copy = Pet::create(kind(), Pose::Patient);
    addInjectionSpot(*copy);
    for (const Sprite* bandAid : bandAids_) {
        auto* twin = copy->addChild(Sprite::create(kBandAid), 100);
        twin->setPosition(bandAid->position());
        twin->setRotation(bandAid->rotation());
        twin->setScale(bandAid->scale());
    }
    return copy;
}

void SickPet::playZhayanAnimation() {
    stopBiaoqinAnimation();
    const auto blinkOnce = [this] { express(Mood::Blinking, frames(Expression::Blink)); };
    blinkOnce();
    // The interval is drawn once, as 2, 3 or 4 seconds, and then stays the same until the next
    // expression.
    schedule(kFaceTimer, Pause{2, 1, 3}.draw(), {this, blinkOnce});
}

void SickPet::playSmileAnimation() {
    stopBiaoqinAnimation();
    express(Mood::Smiling, frames(Expression::Smile));
    laugh();
    scheduleOnce(kFaceTimer, Pause{2, 1, 3}.draw(), {this, &SickPet::playZhayanAnimation});
}

void SickPet::playUnhappyAnimation() {
    stopBiaoqinAnimation();
    express(Mood::Unhappy, frames(Expression::Unhappy));
    laugh();
}

// Leaves kFaceTimer alone, so on a blinking pet the next blink ends the sulk.
void SickPet::scheduleUnhappyAnimation() {
    express(Mood::Unhappy, frames(Expression::Sulk));
}

void SickPet::playDakuAnimation() {
    stopBiaoqinAnimation();
    express(Mood::Unhappy, sequence(frames(Expression::StartCrying), forever(frames(Expression::Cry))));
    shedTears();
    const auto sob = [] { audio().playEffect("sound/babycry.mp3"); };
    sob();
    schedule(kFaceTimer, 1, {this, sob});
}

/// Three pictures of a falling tear, shown in turn.
void SickPet::shedTears() {
    // On the 480 high background these are 337.5, 327 and 315. With 0.1 seconds for each picture,
    // a tear falls every 0.3 seconds.
    constexpr std::array kHeights{0.703125, 0.68125, 0.65625};
    auto* tear = tears_->addChild(Sprite::create());
    std::vector<Action> fall;
    for (std::size_t i = 0; i < kHeights.size(); ++i) {
        fall.push_back(place(kRoom.at(0.35, kHeights[i])));
        fall.push_back(animate({fmt::format("body_dk_yl_{}.png", i + 1)}, 0.1f));
    }
    tear->run(forever(sequence(fall)));
}

// Starts itself again at the end of each round instead of looping, so that the wait of 2.8, 3.8 or
// 4.8 seconds is drawn anew.
void SickPet::playBitiAnimation(Node& drip) {
    drip.run(sequence(scaleTo(0.8f, 1, 1.3f), delay(0.8f), scaleTo(0.4f, 1), delay(Pause{2.8f, 1, 3}.draw()),
                      call(&drip, [&drip] { playBitiAnimation(drip); })));
}

// Leaves mood_ and any sound as they are; the caller sets the next mood through express.
void SickPet::stopBiaoqinAnimation() {
    piece(Piece::Face)->stopAllActions();
    unschedule(kFaceTimer);
    tears_->removeAllChildren();
    cancelWag();
}

// Only the latest sound is remembered for hush. Sobs aren't, so hush doesn't silence them.
void SickPet::laugh() {
    effectId_ = audio().playEffect("sound/babylaugh.mp3");
}

void SickPet::hush() {
    audio().stopEffect(effectId_);
}
