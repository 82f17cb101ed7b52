/*
 * Plans the steps that make speech, effects, tunes and mixes, and those that encode them as MP3.
 * Each kind of sound has a function that gathers its settings while planning and hands soundStep a
 * closure that makes the sound later, when the step runs. Those steps leave raw samples under
 * kInputSound, which mixStep and mp3Steps read back from their inputs. mixStep keeps its layers
 * and its input steps in the same order, because they are matched by index.
 */
#include "bake/recipes/Sounds.h"

#include <algorithm>
#include <optional>

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/recipes/Recipes.h"
#include "bake/sound/Score.h"
#include "bake/sound/Voice.h"

namespace bake {
namespace {

// In seconds, like the other times here; applied to a layer that had to be cut at the mix's end.
constexpr double kClosingFade = 1.5;

/// A step that makes one sound at the given level.
Step soundStep(std::vector<std::string_view> facts, double level,
               const std::function<Sound()>& make) {
    // This needs a name of its own because facts holds only views, and the text must live until
    // the step has been built.
    const std::string levelText = toText(level);
    facts.push_back(levelText);
    return {facts, {}, [=](const fs::path& out, const Inputs&) {
                Sound sound = make();
                sound.level(level);
                writePcm(out / kInputSound, sound);
            }};
}

Step sayStep(const Line& line) {
    const std::string voice = readVoice(line), text = line.text();
    const double pitch = line.number("pitch", 0), tempo = line.number("tempo", 1);
    // The texts made here are temporaries that last until the whole call is over, which is long
    // enough for the views of them in facts.
    return soundStep({"say 1", voice, text, toText(pitch), toText(tempo)},
                     kSpeechLevel + line.number("gain", 0), [=] {
                         Sound sound = speak(voice, {text}).front().sound;
                         Command effects;
                         // The line gives semitones and sox takes hundredths of one, so a pitch of
                         // 2 becomes 200.
                         if (pitch != 0)
                             effects.insert(effects.end(), {"pitch", toText(pitch * 100)});
                         if (tempo != 1)
                             effects.insert(effects.end(), {"tempo", "-s", toText(tempo)});
                         // With pitch 0 and tempo 1 the speech is returned as the engine made it,
                         // without a pass through sox.
                         if (effects.empty()) return sound;
                         const TempFolder work;
                         writePcm(work / "plain.s16", sound);
                         // Raw samples have no header, so the rate and the channels must be told
                         // to sox.
                         return throughSox({"-r", "44100", "-c", "2", work / "plain.s16"}, effects);
                     });
}

Step synthStep(const Line& line) {
    const std::string chain = "synth " + line.text();
    return soundStep({"synth 1", chain}, kEffectLevel + line.number("gain", 0), [=] {
        const Command effects = split(chain);
        // Word 0 is "synth" and word 1 the length. Without a length, sox would go on making sound
        // for ever, as -n gives it no input that ends.
        if (toNumber(effects[1]) <= 0) throw Error("a <synth> starts with its length in seconds");
        Sound sound = throughSox({"-r", "44100", "-c", "1", "-n"}, effects);
        // Two milliseconds of fade keep a wave that starts away from zero from clicking.
        sound.fadeIn(0.002);
        sound.trimSilentEnd();
        return sound;
    });
}

Step scoreStep(const std::string& abc, bool loops, double level) {
    return soundStep({"score 1", abc, loops ? "loop" : "once"}, level, [=] {
        Performance played = perform(abc);
        // A loop is folded at the length perform reads from the MIDI file, not at the end of the
        // rendered sound. A tune played once only loses its silent end.
        if (loops) {
            played.sound.fold(played.length);
        } else {
            played.sound.trimSilentEnd();
        }
        return played.sound;
    });
}

Step notesStep(const Line& line) {
    const std::string program = line.required("program");
    // Channel 10 is the drum channel in General MIDI, so drums are chosen by channel and not by
    // program.
    const std::string instrument = program == "drums" ? "channel 10" : "program " + program;
    // The header makes a note without a length an eighth and counts the tempo in quarters. The
    // %%MIDI line is left open for the instrument to complete.
    const std::string header =
        "X:1\nM:none\nL:1/8\nQ:1/4=" + toText(line.number("tempo", 120), 0) + "\nK:C\n%%MIDI ";
    return scoreStep(header + instrument + "\n" + line.text(), false,
                     kEffectLevel + line.number("gain", 0));
}

// The default is the caller's: music loops unless told not to, a tune within a mix only if asked.
bool loops(const Line& line, bool byDefault) {
    return line.node.attribute("loop").as_bool(byDefault);
}

Step tuneStep(const Line& line, bool loops) {
    Step step = scoreStep(readFile(line.source()), loops, kMusicLevel + line.number("gain", 0));
    step.source = line.source();
    return step;
}

// Each kind names the attributes it takes. Only a tune may have "loop", so no other layer can
// repeat in mixLayer.
Step layerStep(const Line& line) {
    if (line.kind() == "say") {
        line.allowOnly({"at", "gain", "pitch", "tempo"});
        return sayStep(line);
    }
    if (line.kind() == "synth") {
        line.allowOnly({"at", "gain"});
        return synthStep(line);
    }
    if (line.kind() == "notes") {
        line.allowOnly({"at", "gain", "program", "tempo"});
        return notesStep(line);
    }
    if (line.kind() != "tune") throw Error("<" + line.kind() + "> is not a layer of sound");
    line.allowOnly({"at", "gain", "src", "loop"});
    return tuneStep(line, loops(line, false));
}

// What mixLayer needs besides the samples, which come from the input with the same index. The
// sound is placed once for each of the times.
struct Layer {
    std::vector<double> times;
    bool loops;
    bool isSpeech;
};

// Each placing is built by itself, so that a cut and its fade touch no other. With a length of 10,
// a looping sound of 4 s from 0 is laid at 0, 4 and 8, reaches 12, and is cut to 10 with a fade.
// With length 0 nothing is cut and a loop is laid once.
void mixLayer(Sound& mix, const Layer& layer, const Sound& sound, double length) {
    for (double at : layer.times) {
        if (layer.isSpeech && length > 0 && at + sound.seconds() > length) {
            throw Error("the line at " + toText(at) + " s is still being said at the end");
        }
        Sound placed;
        do {
            placed.mix(sound, at);
            at += sound.seconds();
        } while (layer.loops && at < length);
        if (length > 0 && placed.seconds() > length) {
            placed.keep(0, length);
            placed.fadeOut(kClosingFade);
        }
        mix.mix(placed, 0);
    }
}

/// Encodes what `sound` makes, at another level if one is given.
Steps mp3Steps(const Line& line, Step sound, Channels channels, std::optional<double> level = {}) {
    const std::string name = line.name(".mp3");
    // A "max" of 0, the default, sets no limit.
    const double longest = line.number("max", 0);
    const std::string settings = toText(longest) +
                                 (channels == Channels::Mono ? " mono " : " stereo ") +
                                 (level ? toText(*level) : "");
    return {{{"mp3 1", name, settings},
             {std::move(sound)},
             [=](const fs::path& out, const Inputs& inputs) {
                 Sound sound = readPcm(inputs[0] / kInputSound);
                 if (longest > 0 && sound.seconds() > longest) {
                     throw Error(name + " lasts " + toText(sound.seconds(), 2) + " s, more than " +
                                 toText(longest));
                 }
                 if (level) sound.level(*level);
                 writeMp3(out / name, sound, channels);
             }}};
}

}  // namespace

std::string readVoice(const Line& line) {
    return readFile(line.library.content() / "voice.scm");
}

Step mixStep(const std::vector<Line>& lines, double length) {
    std::vector<Layer> layers;
    Steps needs;
    std::string timing = toText(length);
    for (const Line& line : lines) {
        needs.push_back(layerStep(line));
        const std::string times = line.node.attribute("at").as_string("0");
        layers.push_back({toNumbers(times), loops(line, false), line.kind() == "say"});
        // Whether a layer loops or is speech is not added here, as the facts of the layer's own
        // step already tell it.
        timing += ";" + times;
    }
    return {{"mix 1", timing}, std::move(needs), [=](const fs::path& out, const Inputs& inputs) {
                Sound mix;
                // The mix starts out `length` seconds long, so it lasts that long even if the
                // layers end sooner.
                mix.keep(0, length);
                for (size_t i = 0; i < layers.size(); ++i) {
                    mixLayer(mix, layers[i], readPcm(inputs[i] / kInputSound), length);
                }
                mix.keepHeadroom();
                writePcm(out / kInputSound, mix);
            }};
}

Steps planSpeech(const Line& line) {
    line.allowOnly({"name", "max", "gain", "pitch", "tempo"});
    return mp3Steps(line, sayStep(line), Channels::Mono);
}

Steps planMusic(const Line& line) {
    line.allowOnly({"name", "max", "gain", "src", "loop"});
    return mp3Steps(line, tuneStep(line, loops(line, true)), Channels::Stereo);
}

Steps planEffect(const Line& line) {
    line.allowOnly({"name", "max", "gain"});
    // One <say> directly inside the effect puts the whole mix at speech level. The layers were
    // levelled one by one; this level is applied to their sum before encoding.
    const double level = line.node.child("say") ? kSpeechLevel : kEffectLevel;
    return mp3Steps(line, mixStep(line.children()), Channels::Stereo,
                    level + line.number("gain", 0));
}

}  // namespace bake
