/*
 * Renders short recipe texts and measures the samples: pitch by counting zero crossings, level by
 * mean energy. Each text goes through LastRecipeOf and, except in the pattern test, on to Render.
 * The measured windows keep clear of a sound's ends, or are laid across a loop's seam on purpose.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "tools/sounds/RecipeReader.h"
#include "tools/sounds/Renderer.h"

namespace sounds {
namespace {

// Only the last recipe counts, so a text can first define what that one builds on. Error messages
// quote the file name given here.
Recipe LastRecipeOf(const std::string& text) {
    std::istringstream stream(text);
    RecipeReader reader;
    reader.Read(stream, "test.sounds");
    return reader.Recipes().back();
}

std::span<const float> Between(const Samples& samples, double from, double to) {
    return std::span(samples).subspan(from * SampleRate, (to - from) * SampleRate);
}

// Counts the rises through zero, one for each cycle. In a window of 0.5 s one crossing more or
// less is 2 Hz, in one of 0.2 s it is 5 Hz, which the tolerances of 3 and 6 allow for.
double Frequency(std::span<const float> samples) {
    int cycles = 0;
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<double>(cycles) * SampleRate / samples.size();
}

// Mean square in decibels: an RMS of 0.1 has a mean square of 0.01, which gives -20.
double Decibels(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / samples.size());
}

TEST(RecipeTest, ToneHasThePitchLengthAndLevelAskedFor) {
    const Samples tone = Render(LastRecipeOf("sound a\n sine pitch=A4 hold=1\nsound b like=a transpose=12 level=-20"));
    // A4 is 440 Hz, and 12 semitones up doubles it.
    EXPECT_NEAR(Frequency(Between(tone, 0.2, 0.7)), 880, 3);
    EXPECT_NEAR(Decibels(Between(tone, 0.2, 0.7)), -20, 0.2);
    EXPECT_NEAR(static_cast<double>(tone.size()) / SampleRate, 1.02, 0.02);
    EXPECT_NEAR(tone.front(), 0, 0.001);
    EXPECT_NEAR(tone.back(), 0, 0.001);
}

TEST(RecipeTest, LoudSoundStaysBelowFullScaleAndRepeatsExactly) {
    const Recipe recipe = LastRecipeOf("sound a level=0 room=0.3 echo=0.1,0.3 takes=2\n noise ring=0.1 gain=50");
    const Samples samples = Render(recipe);
    EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 0.81f)));
    EXPECT_EQ(samples, Render(recipe));
    EXPECT_NE(samples, Render(recipe, 1));
}

TEST(RecipeTest, LoopKeepsItsLevelAndPhaseAcrossTheSeam) {
    Samples loop = Render(LastRecipeOf("sound a loop=0.5\n sine pitch=1000"));
    ASSERT_EQ(loop.size(), SampleRate / 2u);
    const double steady = Decibels(Between(loop, 0.2, 0.3));
    // Half a turn brings the seam to 0.25 s, inside both windows below.
    std::ranges::rotate(loop, loop.begin() + loop.size() / 2);
    EXPECT_NEAR(Decibels(Between(loop, 0.24, 0.27)), steady, 0.2);
    EXPECT_NEAR(Frequency(Between(loop, 0.15, 0.35)), 1000, 6);
}

TEST(RecipeTest, PatternsFollowChordsTiesAndSwing) {
    // At a second a beat, bars 2 and 3 start at 4 and 8 s. In Am, the tie makes the root last 2 s,
    // and the 8 is the A an octave up, at 7 s. The third bar has eight steps of 0.5 s: its second,
    // due at 8.5 s, swings half a step later to 8.75 s and keeps 0.25 s. The third of F#m is A
    // again, 440 Hz.
    const Recipe song = LastRecipeOf(R"(
        instrument tone
          sine
        music a tempo=60 swing=0.5  # A beat a second.
          chords C Am F#m
          play tone bars=2-3 octave=4 : 1 - . 8
            | . 3 . . . . . .
    )");
    const auto isNote = [](double start, double length, double frequency) {
        using testing::DoubleNear;
        return testing::FieldsAre(DoubleNear(start, 1e-6), DoubleNear(length, 1e-6), DoubleNear(frequency, 0.01), 1);
    };
    EXPECT_EQ(song.loop, 12);
    EXPECT_THAT(song.tracks.at(0).notes,
                testing::ElementsAre(isNote(4, 2, 440), isNote(7, 1, 880), isNote(8.75, 0.25, 440)));
}

TEST(RecipeTest, MistakesNameTheirLineAndWord) {
    const std::string song = "instrument i\nmusic m\nchords C C C\n";
    const std::pair<std::string, std::string> cases[] = {
        {"sound a\n\n sin pitch=1", "test.sounds:3: unknown word \"sin\""},
        {"sine pitch=1 ring=1", ":1: no sound or instrument is open"},
        {"sound a\n sine pich=1", ":2: a layer has no setting \"pich\""},
        {"sound a\n sine pitch=H4 ring=1", "\"H4\" is not a note"},
        {"sound a\n sine pitch=100>0 ring=1", "\"0\" is not above zero"},
        {"sound a\n noise ring=1s", "\"1s\" is not a number"},
        {"sound a\n noise", "needs a \"ring\" or a \"hold\""},
        {"sound a\nsound a", ":2: there is already a sound \"a\""},
        {"sound a like=b", "no earlier sound is named \"b\""},
        {"sound a echo=0.1,1", "never ends"},
        {"sound a\n play i : x", "unknown instrument \"i\""},
        {"sound a", "\"a\" makes no sound"},
        {song + "play i : x . x . x", "has 5 steps"},
        {song + "play i : x | x", "2 bars do not fill"},
        {song + "play i bars=2-4 : x", "no such bars"},
    };
    for (const auto& [text, message] : cases) {
        // Reading and rendering share the lambda, as either may be what throws.
        EXPECT_THAT([&] { Render(LastRecipeOf(text)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace sounds
