/*
 * Grows, shows, dries and cuts the fur, and writes each lasting change back to the shared play
 * state. Each patch ties a piece of the pet to its saved tufts and to the sprites made from them.
 * The constructor fills the saved lists if the pet has none and builds the sprites from them.
 * After that the sprites lead, and save() copies them back when drying stops or a tuft is cut.
 */
#include "clinic/care/bath/Tufts.h"

#include "engine/core/Random.h"
#include "engine/scene/PictureCache.h"

#include <span>

using namespace engine;

namespace {

constexpr std::string_view kFlutterTimer = "flutter";
constexpr int kTuftZ = 5;

// The top left corners of the tufts on their piece, in half points.
constexpr Point kHeadPlaces[] = {{110, 198}, {156, 258}, {300, 204}, {100, 90},  {112, 198}, {174, 220},
                                 {266, 262}, {282, 198}, {132, 228}, {226, 240}, {92, 160},  {150, 210},
                                 {220, 260}, {290, 210}, {277, 245}, {227, 265}, {260, 90},  {280, 92}};
constexpr Point kBodyPlaces[] = {{100, 156}, {120, 228}, {170, 280}, {194, 217}, {190, 120},
                                 {174, 242}, {170, 180}, {216, 134}, {234, 230}, {110, 185},
                                 {140, 260}, {180, 240}, {210, 180}, {256, 156}, {260, 180}};

GameSharedService& shared() {
    return *GameSharedService::getGameInstance();
}

// Halving the place gives the top left corner in points: {110, 198} becomes {55, 99}. The offset
// then leads to the root, 0.184 of the height below the top, which matches the tuft's anchor at
// 0.816. The starting tilt is a whole number of degrees below 30.
std::vector<HairTuft> grow(std::span<const Point> places) {
    const Point toRoot = pictures().sizeOf("cat.png").at(0.5, -0.184);
    std::vector<HairTuft> tufts;
    for (const Point place : places)
        tufts.push_back({.position = place / 2 + toRoot, .rotation = static_cast<float>(rng::next31() % 30)});
    return tufts;
}

} // namespace

// The patches hold references to the shared lists, so tufts that initHair() grows afterwards are
// seen by showHair() without another assignment.
Tufts::Tufts(const Pet& pet)
    : patches_{{{pet.piece(Pet::Piece::Head), shared().hairTufts1, {}},
                {pet.piece(Pet::Piece::Body), shared().hairTufts2, {}}}} {
    if (!shared().hasHairTufts(pet.kind()))
        initHair(pet.kind());
    showHair(pet.kind());
}

void Tufts::initHair(PetKind kind) {
    shared().hairTufts1 = grow(kHeadPlaces);
    shared().hairTufts2 = grow(kBodyPlaces);
    shared().hairTuftsOwner = kind;
}

void Tufts::showHair(PetKind kind) {
    for (Patch& patch : patches_)
        for (const HairTuft& tuft : patch.saved)
            patch.tufts.push_back(patch.piece->addChild(HairSprite::create(kind, tuft), kTuftZ));
}

void Tufts::save() {
    for (Patch& patch : patches_) {
        patch.saved.clear();
        for (const HairSprite* tuft : patch.tufts)
            patch.saved.push_back(tuft->state());
    }
}

/// The first gust takes the dryer's place on the pet for its place on each piece; the first move corrects it.
void Tufts::startDrying(Point dryer) {
    // The flag starts out true and the tufts are ruffled here at once, so the first tick of the
    // first drying smooths them.
    schedule(kFlutterTimer, 0.06f, {this, &Tufts::chuifengHairSchedule});
    for (Patch& patch : patches_) {
        for (HairSprite* tuft : patch.tufts) {
            tuft->setRuffled(true);
            tuft->checkSpriteRotation(toLocal(dryer));
        }
    }
}

// One flag serves both patches, so all tufts flap in step.
void Tufts::chuifengHairSchedule() {
    ruffled_ = !ruffled_;
    for (Patch& patch : patches_)
        for (HairSprite* tuft : patch.tufts)
            tuft->setRuffled(ruffled_);
}

// A tuft's position is in its piece's coordinates, so the world point is converted separately for
// each piece.
void Tufts::blowFrom(Point dryer) {
    for (Patch& patch : patches_)
        for (HairSprite* tuft : patch.tufts)
            tuft->checkSpriteRotation(patch.piece->toLocal(dryer));
}

// The tufts keep the picture and angle of the last gust, and those are what is saved.
void Tufts::stopDrying() {
    unschedule(kFlutterTimer);
    save();
}

// The first piece under the clipper is the only one cut, so the head wins where it overlaps the
// body. A point outside both pieces cuts nothing.
void Tufts::cutAt(Point clipper) {
    const auto patch = std::ranges::find_if(
        patches_, [clipper](const Patch& each) { return each.piece->containsWorldPoint(clipper); });
    if (patch == patches_.end())
        return;
    const auto isHit = [clipper](const HairSprite* tuft) { return tuft->containsWorldPoint(clipper); };
    for (HairSprite* tuft : patch->tufts)
        if (isHit(tuft))
            tuft->fall();
    // Only the pointers go here; the falling sprites stay on the piece until their action ends.
    // Saving comes after the erasing, so that a cut tuft does not grow back in the next room.
    if (std::erase_if(patch->tufts, isHit) > 0)
        save();
}
