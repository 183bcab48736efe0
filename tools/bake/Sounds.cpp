/*
 * Turns the sound elements of the sources into jobs. For each member of a sound's family the
 * reader fills in attributes and texts from that member's scope, gathers the layers through nested
 * groups and binds the finished Recording into the job. Scores are read and mistakes in the
 * elements reported while the jobs are gathered; the sound itself is made when a job runs.
 */
#include "bake/Sounds.h"

#include "bake/Files.h"
#include "bake/Recording.h"
#include "bake/Text.h"

#include <fmt/core.h>

namespace bake {
namespace {

std::string textOf(Element element, const char* attribute, const Scope& scope) {
    return scope.fill(element.node.attribute(attribute).value());
}

// `otherwise` stands in for a missing attribute and is filled and converted like a written one.
float numberOf(Element element, const char* attribute, const Scope& scope, const char* otherwise = "0") {
    return toNumber(scope.fill(element.node.attribute(attribute).as_string(otherwise)));
}

/// A whole score around a few notes: played evenly, with a little reverberation (controller 91).
std::string scoreOf(Element notes, const Scope& scope) {
    // Seconds for a note of plain length: 0.1 gives a tempo of 60 / 0.1 = 600 beats a minute. The
    // tempo is rounded to a whole number, so 0.7 gives 86.
    const float beat = numberOf(notes, "beat", scope, "0.1");
    if (beat <= 0)
        throw Error("a beat must last some time");
    return fmt::format("X:1\nM:none\nL:1/4\nQ:1/4={:.0f}\nK:C\n"
                       "%%MIDI program {}\n%%MIDI control 91 40\n%%MIDI beat 96 96 96 1\n{}\n",
                       60 / beat, numberOf(notes, "instrument", scope),
                       trim(scope.fill(notes.node.child_value())));
}

// Keeps references only, so it must not outlive the assets path or the library. The jobs it makes
// may.
class SoundReader {
public:
    SoundReader(const Path& assets, const Library& library) : assets_(assets), library_(library) {}

    /// Adds a job for each member of the sound's family.
    void addJobs(Element sound, Jobs& jobs) const {
        // The file's own values get a scope between the globals and the rows, made afresh for each
        // sound.
        Scope ofFile(&library_.globals());
        setValues(sound.root().node, ofFile);
        library_.instances(sound, ofFile, nullptr, [&](const Scope& row) {
            const std::string file = textOf(sound, "file", row);
            Recording recording{
                {}, numberOf(sound, "louder", row), numberOf(sound, "loop", row), file.ends_with(".wav")};
            // Checked after the groups are expanded, since a group may yield no layer at all.
            addLayers(sound, row, recording.layers);
            if (recording.layers.empty())
                throw Error("a sound needs a layer");
            // bind_front stores a copy of the recording, so the job does not depend on this local
            // one.
            jobs.push_back(
                {file, sound.label(), recording.recipe(), std::bind_front(&Recording::write, recording)});
        });
    }

private:
    // A group adds no layer itself. Its row becomes the outer scope of its children, so a layer
    // can use the values of every group around it.
    void addLayers(Element parent, const Scope& outer, std::vector<SoundLayer>& layers) const {
        for (const pugi::xml_node node : parent.node.children()) {
            library_.instances(parent.at(node), outer, nullptr, [&](const Scope& row) {
                if (node.name() == std::string_view("group"))
                    addLayers(parent.at(node), row, layers);
                else
                    layers.push_back(layerOf(parent.at(node), row));
            });
        }
    }

    SoundLayer layerOf(Element element, const Scope& scope) const {
        // The "sox" attribute holds effects that notes or a score are played through. For a <sox>
        // element it is replaced below by the element's text.
        SoundLayer layer{"", textOf(element, "sox", scope), numberOf(element, "at", scope),
                         numberOf(element, "gain", scope)};
        if (layer.start < 0)
            throw Error("a layer cannot start before its sound");
        const std::string_view kind = element.node.name();
        // Notes and effects are filled in from the scope, but a score file is taken as it stands;
        // only its name is filled in. It is looked for in the folder of the source that names it.
        if (kind == "sox")
            layer.effects = scope.fill(element.node.child_value());
        else if (kind == "notes")
            layer.score = scoreOf(element, scope);
        else if (kind == "score")
            layer.score =
                readFile((assets_ / element.source->name).replace_filename(textOf(element, "file", scope)));
        else
            throw Error(fmt::format("<{}> is no kind of layer", kind));
        // Without a length sox would write silence until the disk is full.
        const auto chain = words(layer.effects);
        // "synth 0.5 sine 440" passes, "synth 0" does not. The test asks for an empty score rather
        // than for the kind of element, so an empty score file needs a length too.
        if (layer.score.empty() && (chain.size() < 2 || chain[0] != "synth" || asNumber(chain[1]) <= 0))
            throw Error("a layer without notes must begin with \"synth SECONDS\"");
        return layer;
    }

    const Path& assets_;
    const Library& library_;
};

} // namespace

Jobs soundJobs(const Path& assets, const Library& library) {
    const SoundReader reader(assets, library);
    Jobs jobs;
    for (const auto& [name, source] : library.sources()) {
        for (const pugi::xml_node node : source.document.child("sounds").children("sound")) {
            const Element sound{&source, node};
            // The label is added here because the errors thrown further in do not say which sound
            // they mean. The first one ends the whole search.
            try {
                reader.addJobs(sound, jobs);
            } catch (const Error& error) {
                throw Error(sound.label() + ": " + error.what());
            }
        }
    }
    return jobs;
}

} // namespace bake
