// Reads a rig file into `RigData`. It is strict, so that a slip of the pen is named and not just unseen.
#include "engine/core/Log.h"
#include "engine/effect/RigData.h"
#include "engine/io/Resources.h"

#include <map>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <span>

namespace engine {
namespace {

using Json = rapidjson::Value;
using Fillings = std::map<std::string, std::string>;

// The time of the bone's own picture, which `finish` puts before the other keys. Those are at 0 or
// later, so there is a picture from the start, and a key at 0 takes over from it at once.
constexpr float kBeforeStart = -1;

// "step" stays at 0 all the way, so the old value holds until the next key is reached. An unknown
// name gives nothing, which `readTrack` reports.
std::optional<Easing> easingNamed(std::string_view name) {
    const std::pair<std::string_view, Easing> easings[] = {
        {"smooth", ease::sineInOut},   {"linear", ease::linear},
        {"in", ease::sineIn},          {"out", ease::sineOut},
        {"back", ease::backOut},       {"bounce", ease::bounceOut},
        {"elastic", ease::elasticOut}, {"step", {[](float, float) { return 0.f; }}},
    };
    for (const auto& [known, easing] : easings)
        if (known == name)
            return easing;
    return {};
}

// Null also for something that is not an object, such as the empty document left by a missing
// file. The member is looked for first, because rapidjson's `[]` requires it to exist.
const Json* member(const Json& object, const char* name) {
    return object.IsObject() && object.HasMember(name) ? &object[name] : nullptr;
}

/// After a problem it reads on with harmless values; the caller throws the result away.
class RigReader {
public:
    RigData read(std::string_view file);
    const std::string& problem() const { return problem_; }

private:
    /// An animation as it is written, which a later one may be `like`.
    struct Draft {
        // Still without the bones' own pictures, and with blanks in the names, so that an
        // animation made `like` this one can bring other fillings.
        RigAnimation animation;
        // Indexes of the hidden bones that appear in this animation.
        std::vector<int> shown;
        Fillings fillings;
    };

    // Only the first problem is kept, since the harmless values read after it may cause others.
    void fail(std::string problem) {
        if (problem_.empty())
            problem_ = std::move(problem);
    }
    // The message names the member entered last, as in: "turn" needs a number. The result goes
    // back to the caller, which can then step around a value of the wrong type.
    bool expect(bool holds, std::string_view what) {
        if (!holds)
            fail(fmt::format("\"{}\" needs {}", field_, what));
        return holds;
    }

    float number(const Json& json) { return expect(json.IsNumber(), "a number") ? json.GetFloat() : 0; }
    bool flag(const Json& json) { return expect(json.IsBool(), "true or false") && json.GetBool(); }
    std::string text(const Json& json) { return expect(json.IsString(), "a text") ? json.GetString() : ""; }
    std::span<const Json> list(const Json& json);
    Point point(std::span<const Json> numbers);
    // A lone number is treated as a list of one.
    Point point(const Json& json) { return point(json.IsArray() ? list(json) : std::span(&json, 1)); }
    int boneNamed(const std::string& name);
    /// Calls `take(name, value)` for each member.
    template <class Take>
    void members(const Json& json, Take take);
    void unknown(const std::string& name) { fail(fmt::format("\"{}\" means nothing there", name)); }

    rapidjson::Document parse(std::string_view file);
    void readFile(std::string_view file, int depth = 0);
    void readRig(const Json& json);
    void readFillings(const Json& json, Fillings& fillings);
    RigBone readBone(const Json& json);
    RigTrack readTrack(const Json& json);
    template <class Key>
    std::vector<Key> readTimedNames(const Json& json);
    void readMotion(const Json& json, RigMotion& motion);
    Draft readAnimation(const Json& json);
    Draft restDraft() const;
    RigAnimation finish(Draft draft) const;
    std::string pictureName(std::string name, const Fillings& fillings) const;

    RigData rig_;
    std::string folder_;
    Fillings fillings_;
    // An animation read later under the same name replaces the earlier one.
    std::map<std::string, Draft> drafts_;
    std::string field_;
    std::string problem_;
};

std::span<const Json> RigReader::list(const Json& json) {
    if (!expect(json.IsArray(), "a list"))
        return {};
    return {json.Begin(), json.End()};
}

Point RigReader::point(std::span<const Json> numbers) {
    if (!expect(numbers.size() == 1 || numbers.size() == 2, "one or two numbers"))
        return {};
    // With one number, front and back are the same: 2 gives (2, 2), while [2, 3] gives (2, 3).
    return {number(numbers.front()), number(numbers.back())};
}

int RigReader::boneNamed(const std::string& name) {
    const int index = rig_.boneIndex(name);
    if (index < 0)
        fail(fmt::format("there is no bone \"{}\"", name));
    return index;
}

template <class Take>
void RigReader::members(const Json& json, Take take) {
    if (!expect(json.IsObject(), "an object"))
        return;
    for (auto each = json.MemberBegin(); each != json.MemberEnd(); ++each) {
        field_ = each->name.GetString();
        // The name is handed over as a copy, because a nested `members` changes `field_` while
        // `take` is still comparing.
        take(std::string(field_), each->value);
    }
}

rapidjson::Document RigReader::parse(std::string_view file) {
    rapidjson::Document document;
    const auto bytes = resources::exists(file) ? resources::read(file) : std::nullopt;
    if (!bytes) {
        fail(fmt::format("{} is missing", file));
        return document;
    }
    using namespace rapidjson;
    document.Parse<kParseCommentsFlag | kParseTrailingCommasFlag | kParseIterativeFlag>(bytes->c_str());
    if (document.HasParseError()) {
        const auto line = 1 + std::count(bytes->begin(), bytes->begin() + document.GetErrorOffset(), '\n');
        fail(fmt::format("line {}: {}", line, GetParseError_En(document.GetParseError())));
    }
    return document;
}

RigData RigReader::read(std::string_view file) {
    rig_.file = file;
    readFile(file);

    // Finishing waits until all files are read, because any of them may still add bones or change
    // the folder and the fillings.
    rig_.rest = finish(restDraft());
    for (const auto& [name, draft] : drafts_) {
        rig_.animations.push_back(finish(draft));
        rig_.animations.back().name = name;
    }
    return std::move(rig_);
}

/// Reads the files that it is like first.
void RigReader::readFile(std::string_view file, int depth) {
    constexpr int kDeepest = 8;
    const rapidjson::Document json = parse(file);
    const Json* like = member(json, "like");
    // What it is like is read first, so that this file's own values replace those and its bones
    // come after them. The depth ends a circle of files: a chain may hold eight `like`s, and the
    // ninth is a problem.
    if (like && expect(depth < kDeepest, "not to be like itself"))
        readFile(text(*like), depth + 1);
    readRig(json);
}

// Members are taken in the order of the file, so "bones" must stand before the "animations" that
// name them, while "folder" and "with" may stand anywhere. An animation is read before its place
// in `drafts_` is made or overwritten, so it can be `like` the one of the same name from an
// earlier file.
void RigReader::readRig(const Json& json) {
    members(json, [&](const std::string& name, const Json& value) {
        if (name == "size")
            rig_.size = {point(value).x, point(value).y};
        else if (name == "scale")
            rig_.scale = number(value);
        else if (name == "folder")
            folder_ = text(value);
        else if (name == "with")
            readFillings(value, fillings_);
        else if (name == "bones")
            for (const Json& bone : list(value))
                rig_.bones.push_back(readBone(bone));
        else if (name == "animations")
            members(value,
                    [&](const std::string& key, const Json& each) { drafts_[key] = readAnimation(each); });
        else if (name != "like")
            unknown(name);
    });
}

// The braces become part of the key: "skin" with "red" is kept as "{skin}" and replaces that text
// in picture names. A name given again takes the new text.
void RigReader::readFillings(const Json& json, Fillings& fillings) {
    members(json,
            [&](const std::string& name, const Json& value) { fillings['{' + name + '}'] = text(value); });
}

// The bone joins the list only after this returns, so "parent" finds earlier bones and not the
// bone itself. `finish` and `Rig` rely on that order.
RigBone RigReader::readBone(const Json& json) {
    RigBone bone;
    members(json, [&](const std::string& name, const Json& value) {
        if (name == "name")
            bone.name = text(value);
        else if (name == "parent")
            bone.parent = boneNamed(text(value));
        else if (name == "picture")
            bone.picture = text(value);
        else if (name == "anchor")
            bone.anchor = point(value);
        else if (name == "at")
            bone.rest.position = point(value);
        else if (name == "turn")
            bone.rest.turn = number(value);
        else if (name == "scale")
            bone.rest.scale = point(value);
        else if (name == "opacity")
            bone.rest.opacity = number(value);
        else if (name == "z")
            bone.z = static_cast<int>(number(value));
        else if (name == "hidden")
            bone.hidden = flag(value);
        else
            unknown(name);
    });
    return bone;
}

RigTrack RigReader::readTrack(const Json& json) {
    // A number or a list that starts with one is a fixed value, kept as a single key: [10, 20] is
    // a point, [[0, 10], [1, 20]] are two keys. An empty list goes on below and gives a track
    // without keys, which clears one taken over through "like".
    if (!json.IsArray() || (!json.Empty() && json[0].IsNumber()))
        return {{{0, point(json)}}};

    RigTrack track;
    for (const Json& key : list(json)) {
        auto parts = list(key);
        if (!expect(parts.size() >= 2, "keys with a time and a value"))
            break;
        const bool named = parts.back().IsString();
        const auto easing = easingNamed(named ? text(parts.back()) : "smooth");
        expect(easing.has_value(), "a known easing");
        // The time comes first and a named easing last, and what lies between is the value: [1,
        // 20, 30, "out"] has four parts and leaves two, 20 and 30. Without a name only the time is
        // taken off.
        track.keys.push_back({number(parts[0]), point(parts.subspan(1, parts.size() - (named ? 2 : 1))),
                              easing.value_or(Easing{})});
    }
    // `RigTrack::at` searches by halves and needs this order. Equal times pass.
    expect(std::ranges::is_sorted(track.keys, {}, &RigTrack::Key::time), "its keys in order of time");
    return track;
}

template <class Key>
std::vector<Key> RigReader::readTimedNames(const Json& json) {
    if (json.IsString())
        return {{0, text(json)}};
    std::vector<Key> keys;
    // A negative time is raised to 0, so that no key gets ahead of the bone's own picture.
    for (const Json& key : list(json))
        if (const auto parts = list(key); expect(parts.size() == 2, "keys with a time and a name"))
            keys.push_back({std::max(0.f, number(parts[0])), text(parts[1])});
    expect(std::ranges::is_sorted(keys, {}, &Key::time), "its keys in order of time");
    return keys;
}

// Only the tracks named here are replaced; the others stay as they came from the animation it is
// like.
void RigReader::readMotion(const Json& json, RigMotion& motion) {
    members(json, [&](const std::string& name, const Json& value) {
        if (name == "every")
            motion.period = number(value);
        else if (name == "move")
            motion.move = readTrack(value);
        else if (name == "turn")
            motion.turn = readTrack(value);
        else if (name == "scale")
            motion.scale = readTrack(value);
        else if (name == "opacity")
            motion.opacity = readTrack(value);
        else if (name == "picture")
            motion.pictures = readTimedNames<RigMotion::PictureKey>(value);
        else
            unknown(name);
    });
}

// One motion a bone, without keys, which leaves each bone in its rest pose.
RigReader::Draft RigReader::restDraft() const {
    return {.animation = {.motions = std::vector<RigMotion>(rig_.bones.size())}};
}

RigReader::Draft RigReader::readAnimation(const Json& json) {
    Draft draft = restDraft();
    // Looked up ahead of the other members, wherever it stands, because the copy replaces the
    // whole draft.
    if (const Json* like = member(json, "like")) {
        const auto model = drafts_.find(text(*like));
        if (expect(model != drafts_.end(), "to be like an earlier animation"))
            draft = model->second;
    }
    RigAnimation& animation = draft.animation;
    // The model may come from a file read before some of the bones were added.
    animation.motions.resize(rig_.bones.size());

    members(json, [&](const std::string& name, const Json& value) {
        if (name == "length") {
            animation.length = number(value);
        } else if (name == "loop") {
            animation.loops = flag(value);
        } else if (name == "with") {
            readFillings(value, draft.fillings);
        } else if (name == "events") {
            animation.events = readTimedNames<RigAnimation::Event>(value);
        } else if (name == "show") {
            // A new list replaces the one taken over, whereas fillings are added to those already
            // there.
            draft.shown.clear();
            for (const Json& bone : list(value))
                draft.shown.push_back(boneNamed(text(bone)));
        } else if (name == "bones") {
            members(value, [&](const std::string& bone, const Json& motion) {
                if (const int index = boneNamed(bone); index >= 0)
                    readMotion(motion, animation.motions[index]);
            });
        } else if (name != "like") {
            unknown(name);
        }
    });
    return draft;
}

RigAnimation RigReader::finish(Draft draft) const {
    draft.fillings.insert(fillings_.begin(), fillings_.end()); // The animation's own stay.
    auto& motions = draft.animation.motions;
    // Files read after this draft may have added bones, and `Rig` needs a motion for each.
    motions.resize(rig_.bones.size());
    for (int i = 0; i < std::ssize(motions); ++i) {
        const RigBone& bone = rig_.bones[i];
        RigMotion& motion = motions[i];
        // Parents come first, so theirs is already settled. A bone below a hidden one stays hidden
        // even if "show" names it.
        motion.shown = (!bone.hidden || std::ranges::count(draft.shown, i) > 0) &&
                       (bone.parent < 0 || motions[bone.parent].shown);
        motion.pictures.insert(motion.pictures.begin(), {kBeforeStart, bone.picture});
        for (auto& key : motion.pictures)
            key.name = pictureName(key.name, draft.fillings);
    }
    return std::move(draft.animation);
}

// With the folder "hero/", "arm" becomes "hero/arm" and "/arm" becomes "arm". An empty name stays
// empty, which means no picture, and gets no folder.
std::string RigReader::pictureName(std::string name, const Fillings& fillings) const {
    if (name.empty())
        return name;
    name = name.starts_with('/') ? name.substr(1) : folder_ + name;
    // The search goes on behind the inserted text, so a filling that contains its own blank does
    // not repeat for ever. The folder is already in front, so blanks in it are filled too.
    for (const auto& [blank, filling] : fillings)
        for (auto at = name.find(blank); at != name.npos; at = name.find(blank, at + filling.size()))
            name.replace(at, blank.size(), filling);
    return name;
}

} // namespace

std::optional<RigData> RigData::load(std::string_view file) {
    RigReader reader;
    RigData rig = reader.read(file);
    // `read` has moved the rig out, but the problem stays with the reader and can still be asked
    // for.
    if (reader.problem().empty())
        return rig;
    log::error("cannot load the rig {}: {}", file, reader.problem());
    return {};
}

} // namespace engine
