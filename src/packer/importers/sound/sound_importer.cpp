/*
 * Turns ABC scores and sox recipes among the audio sources into Ogg clips for the package, with
 * the help of command line tools. ImportAll reads each source and gives the pack context a cache
 * key and a function that does the conversion. Convert renders the samples, masters them to a
 * target loudness and encodes them, with a scratch folder of its own for the files the tools
 * exchange. The two formats differ only in their render function; both take settings such as level
 * and loop from comments in the source.
 */
#include <cmath>
#include <random>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/text_utils.h"
#include "engine/platform/process.h"
#include "packer/importers/sound/samples.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Part of the cache key in ImportAll. The key does not cover the constants and commands below, so
// a change to them that alters the sound needs a new value here.
constexpr std::string_view VERSION = "sound 1";
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* OGG_QUALITY = "3";

/// The level, in decibels from full scale, of a sound's loudest stretch of that length.
struct LoudnessTarget {
    float windowSeconds;
    float decibels;
};

// Low enough for a crowd of effects to sound together, over the music, before the mix clips.
constexpr LoudnessTarget EFFECT_LOUDNESS{0.1f, -20};
constexpr LoudnessTarget MUSIC_LOUDNESS{3, -24};
constexpr std::string_view MUSIC_FOLDER = "bgm/";
// Master lets no peak pass this level, about 0.71 of full scale, even if the loudness target is
// then missed.
constexpr float PEAK_DECIBELS = -3;
// About 0.0005 of full scale. It serves both to reject a silent sound and to find where a tail
// ends.
constexpr float SILENCE_DECIBELS = -66;

/// A folder for the tools' files, which goes with this value.
class Scratch {
public:
    Scratch() { fs::create_directory(_folder); }
    // A copy would remove the folder while the other value still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // Removal may fail without an exception, which would end the program if it left a
        // destructor.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    std::string File(std::string_view name) const { return _folder / name; }

private:
    // The random part keeps sounds converted at the same time, or by another process, out of each
    // other's files.
    fs::path _folder = fs::temp_directory_path() / Format("hexmarch-sound-{0:x}", std::random_device()());
};

// For amplitudes, 20 decibels are a factor of ten: -20 gives 0.1 and -6 about 0.5.
float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

Words SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The tool's standard output. Its complaints are the error when it fails.
std::string Run(const Words& command) {
    ProcessResult result = RunProcess(command);
    // For sox writing to "-", the output is raw sample bytes, not text.
    if (result.exitCode == 0) return std::move(result.output);
    throw Error("{0} failed: {1}", command.front(), Trim(result.errors.empty() ? result.output : result.errors));
}

/// With -R even its noise is the same on every run; -V1 keeps it to errors.
Words Sox() { return {"sox", "-R", "-V1"}; }

Words Layout() { return {"-r", std::to_string(Samples::RATE), "-c", std::to_string(Samples::CHANNELS)}; }

// Raw floats have no header, so rate and channels must be stated for input and output alike. Sox
// applies such options to the file named after them, which is why they come first.
Words Raw(const std::string& file) { return Layout() + Words{"-t", "f32", file}; }

/// Sox's effects applied to samples, with headroom, since it clips whatever passes full scale.
Samples Process(Samples samples, const Words& effects, const Scratch& scratch) {
    constexpr float WORKING_PEAK = 0.25f;
    // A peak of 0.25 leaves the effects room for a fourfold rise. The old level is not restored,
    // so layers added after a "mix" line join a mix whose level was reset here; Master sets the
    // final level. A silent mix is left alone, since it would divide by zero.
    if (samples.Peak() > 0) samples.Amplify(WORKING_PEAK / samples.Peak());
    WriteFileSafely(scratch.File("mix"), samples.RawBytes());
    return Samples(Run(Sox() + Raw(scratch.File("mix")) + Raw("-") + effects));
}

Samples Synthesise(const Words& effects) {
    // Without a length, sox would go on until the disk is full.
    if (effects.size() < 2 || effects[0] != "synth" || ParseFloat(effects[1]).value_or(0) <= 0) {
        throw Error("a layer begins with \"synth\" and its seconds");
    }
    // The input is the null file with one channel; the output asks for two, so sox spreads the
    // layer over both.
    return Samples(Run(Sox() + Words{"-r", std::to_string(Samples::RATE), "-c", "1", "-n"} + Raw("-") + effects));
}

Samples RenderRecipe(const SourceFile& source, std::string_view text, const Scratch& scratch) {
    Samples mix;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank lines and comments count too, so that an error names the line as an editor shows
        // it.
        ++lineNumber;
        const Words words = SplitWords(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            if (words.front() == "mix") {
                // The effects change everything mixed so far and nothing that follows: with a
                // layer, a "mix" line and another layer, only the first layer gets the effects.
                mix = Process(mix, {words.begin() + 1, words.end()}, scratch);
            } else {
                mix.Mix(Synthesise(words));
            }
        } catch (const Error& error) {
            throw DataError("{0}:{1}: {2}", source.name, lineNumber, error.what());
        }
    }
    return mix;
}

// The text is unused because abc2midi reads the source file itself; the parameter is there to fit
// RenderFunction.
Samples RenderScore(const SourceFile& source, std::string_view /*text*/, const Scratch& scratch) {
    const std::string midi = scratch.File("score.mid");
    // It reports most mistakes in its output and goes on.
    const std::string report = Run({"abc2midi", source.path, "-o", midi});
    for (const std::string_view line : Split(report, '\n')) {
        if (line.starts_with("Error")) throw Error(std::string(line));
    }

    const std::string raw = scratch.File("score.raw");
    // Raw float output at our rate is what the Samples constructor expects, since the file has no
    // header to tell it otherwise.
    Run({"fluidsynth", "-niq", "-r", std::to_string(Samples::RATE), "-T", "raw", "-O", "float", "-o",
         "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-F", raw, SOUND_FONT, midi});
    return Samples(ReadFile(raw));
}

/// The number in a comment such as "# level: -6" or "% loop: 32".
std::optional<float> FindSetting(std::string_view text, const std::string& name) {
    for (const std::string_view line : Split(text, '\n')) {
        const Words words = SplitWords(line);
        // The marker, the name with its colon and the number must be separate words. The first
        // match counts, and words after the number are ignored.
        if (words.size() < 3 || (words[0] != "#" && words[0] != "%") || words[1] != name + ":") continue;
        if (const std::optional<float> number = ParseFloat(words[2])) return number;
        throw Error("{0} takes a number, not \"{1}\"", name, words[2]);
    }
    return std::nullopt;
}

void Master(Samples& samples, LoudnessTarget target, std::string_view text) {
    // This comes first because the gain below divides by the peak and the loudness.
    if (samples.Peak() < FromDecibels(SILENCE_DECIBELS)) throw Error("it makes no sound");

    const std::optional<float> loopSeconds = FindSetting(text, "loop");
    if (loopSeconds && *loopSeconds <= 0) throw Error("a loop needs a length");
    // Folding adds the tail to the start and so changes both peak and loudness; it has to come
    // before they are measured.
    if (loopSeconds) samples.FoldIntoLoop(*loopSeconds);

    const float loudness = FromDecibels(target.decibels + FindSetting(text, "level").value_or(0));
    // The smaller gain wins. An effect with loudness 0.05 and peak 0.5 would need a gain of 2 to
    // reach 0.1, but the peak limit allows only 0.71 / 0.5 = 1.42.
    samples.Amplify(
        std::min(loudness / samples.Loudness(target.windowSeconds), FromDecibels(PEAK_DECIBELS) / samples.Peak()));
    // A loop is not trimmed, or it would repeat too early. Trimming follows the gain, so the
    // threshold applies to the final level.
    if (!loopSeconds) samples.TrimSilence(FromDecibels(SILENCE_DECIBELS));
}

std::string EncodeOgg(const Samples& samples, const Scratch& scratch) {
    WriteFileSafely(scratch.File("master"), samples.RawBytes());
    // Sox picks the output format from the file's ending.
    Run(Sox() + Raw(scratch.File("master")) + Words{"-C", OGG_QUALITY, scratch.File("sound.ogg")});
    return ReadFile(scratch.File("sound.ogg"));
}

using RenderFunction = Samples (*)(const SourceFile&, std::string_view, const Scratch&);

PackedAsset Convert(const SourceFile& source, std::string_view text, RenderFunction render) {
    const Scratch scratch;
    Samples samples = render(source, text, scratch);
    // The folder alone decides: a stem such as "bgm/town" is measured as music, over 3 seconds
    // instead of 0.1.
    Master(samples, source.stem.starts_with(MUSIC_FOLDER) ? MUSIC_LOUDNESS : EFFECT_LOUDNESS, text);
    // The length is taken after mastering, which may have folded or trimmed the sound.
    return {Format("{0}Audio/{1}", PACKAGE_ROOT, source.stem), std::string(AudioClip::KIND),
            AudioClip::Encode(samples.Seconds(), EncodeOgg(samples, scratch))};
}

void ImportAll(PackContext& context, std::string_view suffix, RenderFunction render) {
    context.Import(context.Sources("audio", suffix), [&](const SourceFile& source) {
        const std::string text = ReadFile(source.path);
        const auto convert = [&] { return std::vector{Convert(source, text, render)}; };
        // The name belongs in the key because the asset's location and its loudness target follow
        // from the source's path.
        context.Add(context.Cached({VERSION, source.name, text}, convert), source.name);
    });
}

void ImportSounds(PackContext& context) {
    ImportAll(context, ".abc", RenderScore);
    ImportAll(context, ".sox", RenderRecipe);
}

}  // namespace

REGISTER_PACK_STEP(Import, "sounds", ImportSounds);

}  // namespace hx
