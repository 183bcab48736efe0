/*
 * Turns a property list into a `ParticleRecipe`. The entries are first merged with those of a base
 * file, then copied into the recipe through tables that tie a key to a member. Lists and ranges
 * are strings of words parted by white space. The final checks give `ParticleSystem` what it
 * relies on: a picture to choose and a life to divide by.
 */
#include "engine/effect/ParticleRecipe.h"

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/PictureCache.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

using Range = ParticleRecipe::Range;

// A plain number needs only a row here to be read from the file.
constexpr std::pair<std::string_view, float ParticleRecipe::*> kNumbers[] = {
    {"burst", &ParticleRecipe::burst},       {"rate", &ParticleRecipe::rate},
    {"duration", &ParticleRecipe::duration}, {"growth", &ParticleRecipe::growth},
    {"opacity", &ParticleRecipe::opacity},   {"gravity", &ParticleRecipe::gravity},
    {"drag", &ParticleRecipe::drag},         {"sway", &ParticleRecipe::sway},
    {"flutter", &ParticleRecipe::flutter},
};

constexpr std::pair<std::string_view, Range ParticleRecipe::*> kRanges[] = {
    {"life", &ParticleRecipe::life},   {"direction", &ParticleRecipe::direction},
    {"speed", &ParticleRecipe::speed}, {"size", &ParticleRecipe::size},
    {"spin", &ParticleRecipe::spin},
};

std::vector<std::string> wordsOf(const Value& value) {
    std::istringstream text(value.asString());
    return {std::istream_iterator<std::string>(text), {}};
}

/// One number stands for both.
Range pairOf(const Value& value, Range fallback) {
    const auto words = wordsOf(value);
    if (words.empty())
        return fallback;
    // "0.5 2" gives 0.5 to 2, and "3" gives 3 to 3; of more than two words, those between the
    // first and last are ignored.
    return {Value(words.front()).asFloat(), Value(words.back()).asFloat()};
}

/// The file's entries, over those of the file that it is `like`.
std::optional<Value> entriesOf(std::string_view file) {
    const auto own = loadPropertyList(file);
    if (!own || !own->contains("like"))
        return own;
    // The base is taken as it stands: a `like` of its own is not followed. If it does not load,
    // the whole recipe fails, even though the file itself was read.
    auto entries = loadPropertyList((*own)["like"].asString());
    if (entries)
        for (const auto& [key, value] : own->asDictionary())
            entries->set(key, value.held());
    return entries;
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    const auto found = entriesOf(file);
    if (!found)
        return {};
    const Value& entries = *found;

    ParticleRecipe recipe;
    // The member's present value is the fallback, so a missing key keeps the default from the
    // struct.
    for (const auto& [key, number] : kNumbers)
        recipe.*number = entries[key].asFloat(recipe.*number);
    for (const auto& [key, range] : kRanges)
        recipe.*range = pairOf(entries[key], recipe.*range);
    // A single number makes a square area, and none makes an empty one, where all particles appear
    // at the node.
    const auto [width, height] = pairOf(entries["area"], {});
    recipe.area = {width, height};
    recipe.opacity = std::clamp(recipe.opacity, 0.f, 1.f);

    for (const auto& digits : wordsOf(entries["colors"]))
        recipe.colors.push_back(Color::hex(std::strtoul(digits.c_str(), nullptr, 16)));
    // `ParticleSystem` picks a colour by a remainder of the list's size, so the list must not be
    // empty.
    if (recipe.colors.empty())
        recipe.colors = {engine::colors::white};

    for (const auto& name : wordsOf(entries["pictures"]))
        if (!recipe.pictures.emplace_back(engine::pictures().get(name)))
            return {};
    if (recipe.pictures.empty() || recipe.life.low <= 0 || recipe.life.high < recipe.life.low) {
        log::error("cannot load the particles {}: they need pictures and a life", file);
        return {};
    }
    return recipe;
}

} // namespace engine
