#include "bake/Recording.h"

#include "bake/Command.h"
#include "bake/Files.h"
#include "bake/Scratch.h"
#include "bake/Text.h"
#include "bake/Waveform.h"

#include <cstring>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr auto kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float kLevel = -18;      // of every finished sound, before its `louder`
constexpr float kLayerLevel = -40; // so low that no layer's peaks hold it back

const std::string kRate = std::to_string(Waveform::kRate);

/// How sox is told of a file that holds a Waveform's bare samples.
Command raw(const Path& file) {
    return {"-t", "f32", "-r", kRate, "-c", std::to_string(Waveform::kChannels), file};
}

/// -R fixes sox's noise and -D turns off its dither, so the bytes repeat. A warning means clipping or an
/// effect that did not do as asked, so it counts as a mistake.
void sox(const Command& input, const Command& output, const std::string& effects = {}) {
    Command command{"sox", "-R", "-D"};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), output.begin(), output.end());
    for (const std::string_view word : words(effects))
        command.emplace_back(word);
    if (const std::string warning = run(command); !warning.empty())
        throw Error(warning);
}

Path perform(const std::string& score, const Scratch& scratch) {
    const Path abc = scratch / "score.abc", midi = scratch / "score.mid", played = scratch / "played.raw";
    writeFile(abc, score);
    // abc2midi guesses its way past a mistake and succeeds, but says where it was.
    if (const std::string said = run({"abc2midi", abc, "-o", midi}); said.find(" in line") != said.npos)
        throw Error(said);
    // The empty command file keeps the user's own settings out.
    run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", kRate, "-T", "raw", "-O", "float", "-F", played,
         kSoundfont, midi});
    return played;
}

Waveform render(const SoundLayer& layer, const Scratch& scratch) {
    const Path file = scratch / "layer.raw";
    const Command input =
        layer.score.empty() ? Command{"-r", kRate, "-n"} : raw(perform(layer.score, scratch));
    sox(input, raw(file), layer.effects);

    const std::string bytes = readFile(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    Waveform sound(std::move(samples));
    if (sound.isSilent())
        throw Error("a layer is silent");
    sound.levelTo(kLayerLevel + layer.gain);
    return sound;
}

} // namespace

std::string Recording::recipe() const {
    std::string text = fmt::format("{} {} {} {}", kSoundfont, kLevel + louder, loop, wave);
    for (const SoundLayer& layer : layers)
        text += fmt::format("\n{} {} {}\n{}", layer.start, layer.gain, layer.effects, layer.score);
    return text;
}

void Recording::write(const Path& file) const {
    const Scratch scratch;
    Waveform sound;
    for (const SoundLayer& layer : layers)
        sound.mix(render(layer, scratch), layer.start);
    if (loop > 0)
        sound.foldIntoLoop(loop);
    else
        sound.trim();
    sound.levelTo(kLevel + louder);

    const Path mix = scratch / "mix.raw";
    writeFile(mix, {reinterpret_cast<const char*>(sound.samples().data()), sound.samples().size_bytes()});
    sox(raw(mix), wave ? Command{"-t", "wav", "-e", "signed", "-b", "16", file}
                       : Command{"-t", "ogg", "-C", "5", file});
}

} // namespace bake
