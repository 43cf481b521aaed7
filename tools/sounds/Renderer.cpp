/*
 * Turns a recipe into finished samples. Layers and tracks are first mixed dry, then echo and room
 * are added, very low frequencies are filtered out, a loop's tail is folded onto its start, and
 * the level is set last but for trimming. Each stage works on the whole sound in memory and may
 * lengthen it, so the order of the stages decides what the later ones measure. Chance comes from
 * one Dice per take, passed through the mixing in a fixed order.
 */
#include "tools/sounds/Renderer.h"

#include <map>
#include <stdexcept>

#include "tools/sounds/Filter.h"
#include "tools/sounds/Voice.h"

namespace sounds {
namespace {

constexpr double SemitonesPerTake = 1.3;
constexpr double PeakCeiling = 0.8;
constexpr double Inaudible = 0.001;
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double EndFadeSeconds = 0.005;

// Seeds from the key and the take alone, so a sound's random choices do not depend on which other
// recipes are rendered or when.
Dice DiceFor(const Recipe& recipe, int take) {
    std::vector<int> seed(recipe.key.begin(), recipe.key.end());
    seed.push_back(take);
    std::seed_seq sequence(seed.begin(), seed.end());
    return Dice(sequence);
}

void AddTrack(Samples& mix, const Track& track, double transpose, Dice& dice) {
    std::map<std::pair<double, size_t>, Samples> played;  // Music repeats few notes many times.
    for (const Note& note : track.notes) {
        // The gain is left out of the key, since it is applied while mixing: a soft and a loud hit
        // share one rendering. Repeats also share the random choices made for the first.
        const auto [entry, isNew] = played.try_emplace({note.frequency, SampleCount(note.length)});
        if (isNew) {
            for (const Layer& layer : track.instrument) AddLayer(entry->second, layer, note, transpose, dice);
        }
        MixInto(mix, entry->second, SampleCount(note.start), note.gain);
    }
}

Samples MixDry(const Recipe& recipe, int take) {
    // Spreads the takes evenly around the recipe's own pitch: three takes lie at -1.3, 0 and 1.3
    // semitones, two at -0.65 and 0.65, and a single one is not shifted.
    const double transpose = recipe.transpose + (take - (recipe.takes - 1) / 2.0) * SemitonesPerTake;
    Dice dice = DiceFor(recipe, take);
    Samples mix;
    for (Layer layer : recipe.layers) {
        // A layer that fills a loop fades in under its own release, so that the seam keeps its level.
        if (!layer.ring && !layer.hold) layer.attack = layer.release;
        AddLayer(mix, layer, {.length = recipe.loop}, transpose, dice);
    }
    for (const Track& track : recipe.tracks) AddTrack(mix, track, transpose, dice);
    return mix;
}

Samples HighPassed(Samples samples, double cutoff) {
    Filter filter;
    filter.Tune(cutoff, 0.7);
    for (float& sample : samples) sample = static_cast<float>(filter.Process(sample).high);
    return samples;
}

/// Feeds the sound back into itself, each repeat a little duller, until it has died away.
void AddEcho(Samples& samples, double seconds, double feedback) {
    constexpr double Brightness = 0.55;
    const size_t delay = std::max<size_t>(SampleCount(seconds), 1);
    // Makes room for the repeats until they fall to Inaudible. At a feedback of 0.5 that takes
    // about ten, or 2 seconds for a delay of 0.2. The feedback must lie between 0 and 1.
    samples.resize(samples.size() + SampleCount(seconds * std::log(Inaudible) / std::log(feedback)));
    double dulled = 0;
    for (size_t i = delay; i < samples.size(); ++i) {
        // Reads samples that already hold earlier echoes, so going forwards through the buffer is
        // what makes the repeats repeat.
        dulled += (samples[i - delay] - dulled) * Brightness;
        samples[i] += static_cast<float>(dulled * feedback);
    }
}

/// Smears echoes into a wash with an all-pass delay.
void Diffuse(Samples& samples, double seconds) {
    constexpr float Feedback = 0.6f;
    Samples line(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % line.size()];
        const float stored = samples[i] + slot * Feedback;
        samples[i] = slot - stored * Feedback;
        slot = stored;
    }
}

void AddRoom(Samples& samples, double share) {
    constexpr double WallSeconds[] = {0.0293, 0.0331, 0.0379, 0.0413, 0.0461, 0.0523};
    constexpr double DiffuserSeconds[] = {0.0113, 0.0047, 0.0017};
    constexpr double DecaySeconds = 1.1;
    constexpr double LowestReflected = 250;  // Hz; reverberating bass only muddies.
    const Samples source = HighPassed(samples, LowestReflected);
    Samples wet;
    for (double wall : WallSeconds) {
        Samples reflection = source;
        // Picks each wall's feedback so that all die away in the same 1.1 seconds: about 0.83 for
        // the shortest delay, 0.72 for the longest.
        AddEcho(reflection, wall, std::pow(Inaudible, wall / DecaySeconds));
        MixInto(wet, reflection, SampleCount(wall), 1.0 / std::size(WallSeconds));
    }
    for (double seconds : DiffuserSeconds) Diffuse(wet, seconds);
    MixInto(samples, wet, 0, share);
}

/// Whatever sounds past the end of a loop is heard at its start.
Samples Wrapped(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

/// The root mean square of the loudest moment, without the deep bass that the ear hardly counts.
double Loudness(const Samples& samples) {
    constexpr double LowestCounted = 90;
    const Samples heard = HighPassed(samples, LowestCounted);
    const size_t window = SampleCount(LoudnessWindowSeconds);
    double energy = 0, highest = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Drops the sample that leaves the window, so one pass finds the loudest stretch.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / window);
}

void SetLevel(Samples& samples, const Recipe& recipe) {
    const double loudness = Loudness(samples);
    // Silence would make the gain below a division by zero.
    if (!(loudness > 0)) throw std::runtime_error("\"" + recipe.key + "\" makes no sound");
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The smaller gain wins. At level -15 a loudness of 0.1 asks for about 1.78, but a peak of 0.6
    // allows only 0.8 / 0.6 = 1.33.
    const double gain = std::min(std::pow(10, recipe.level / 20) / loudness, PeakCeiling / std::max(-lowest, highest));
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void TrimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < Inaudible) samples.pop_back();
    const size_t fade = std::min(samples.size(), SampleCount(EndFadeSeconds));
    // Counts back from the end, so the very last sample becomes 0 and the sound stops without a
    // click.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

Samples Render(const Recipe& recipe, int take) {
    constexpr double LowestKept = 25;  // Hz; removes any offset.
    constexpr double SettleSeconds = 0.05;
    Samples samples = MixDry(recipe, take);
    if (recipe.echoFeedback > 0) AddEcho(samples, recipe.echoDelay, recipe.echoFeedback);
    if (recipe.room > 0) AddRoom(samples, recipe.room);
    // Gives the filter's response time to fade out after the last sound.
    samples.resize(samples.size() + SampleCount(SettleSeconds));
    samples = HighPassed(std::move(samples), LowestKept);

    const size_t loopLength = SampleCount(recipe.loop);
    // Folded before the level is set, because the overlapping tail can raise both loudness and
    // peak. A loop is not trimmed, as that would change its length.
    if (loopLength > 0) samples = Wrapped(samples, loopLength);
    SetLevel(samples, recipe);
    if (loopLength == 0) TrimTail(samples);
    return samples;
}

}  // namespace sounds
