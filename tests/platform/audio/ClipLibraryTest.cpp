/*
 * Checks the synthesized sounds by measuring their samples, with no stored audio to compare
 * against. Small helpers turn a clip into floats and reduce them to peak, mean, loudness and
 * zero-crossing figures, which the tests hold to limits. Most tests share one library through
 * Library(), while the worker test builds its own so that no other test has already made its
 * tunes. Effects and music are judged separately, because effects must end in silence and music
 * must run on across its loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"

namespace inkleap {
namespace {

// The sound names the game asks for, in the order of its sound enumeration.
constexpr std::array<const char*, 42> GAME_SOUNDS = {
    "clickSFX", "theme",       "backhome",    "hint",       "nextLevel",      "openGame",     "restart",
    "slice",    "star1",       "star2",       "star3",      "start",          "notUnlocked",  "soundOn",
    "soundOff", "popUpOpen",   "popUpClose",  "star",       "pop",            "blink",        "warning",
    "spring",   "dust",        "win",         "magical",    "button1",        "button2",      "button3",
    "door1",    "door2",       "explode",     "destroy",    "ghost",          "ghostPassBy",  "halloweenTheme",
    "suprise",  "unboxPresent", "spin",       "spinactive", "spinmusic",      "spinwin",      "coinreward"};
// Serves both as the names expected to loop and as the list the seam test walks, so a new looping
// tune has to be added here too.
const std::set<std::string> MUSIC = {"theme", "halloweenTheme", "ingame1", "ingame2", "ingame3"};

// Built once: synthesizing takes a moment in unoptimized builds.
const ClipLibrary& Library() {
  static const ClipLibrary library;
  return library;
}

// A clip's samples as floats, as the mixer reads them.
std::vector<float> Floats(const AudioClip& clip) {
  std::vector<float> out(clip.Samples().size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = clip.SampleAt(i);
  return out;
}

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// The 0.0 start value makes the sum run in double; an integer 0 would cut each partial sum to a
// whole number. An empty vector would give 0/0, so callers pass clips that have samples.
double Mean(const std::vector<float>& s) { return std::accumulate(s.begin(), s.end(), 0.0) / s.size(); }

double Rms(const std::vector<float>& s, size_t begin, size_t end) {
  double sum = 0.0;
  for (size_t i = begin; i < end; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / std::max<size_t>(1, end - begin));
}

// Zero crossings per second between two samples: a rough pitch and brightness.
double CrossingRate(const std::vector<float>& s, size_t begin, size_t end) {
  int crossings = 0;
  // Zero counts as positive, so a run of silence adds no crossings. A pure tone crosses twice per
  // cycle, so 440 Hz reads as about 880.
  for (size_t i = begin + 1; i < end; ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return crossings * double(SAMPLE_RATE) / std::max<size_t>(1, end - begin);
}

// A cheap fingerprint: length, loudness, brightness, and how energy and brightness move over four quarters.
std::vector<double> Fingerprint(const AudioClip& clip) {
  const std::vector<float> s = Floats(clip);
  std::vector<double> features = {clip.DurationSeconds(), Rms(s, 0, s.size()), CrossingRate(s, 0, s.size())};
  for (int q = 0; q < 4; ++q) {
    // Multiplying before dividing lets neighbouring quarters share a boundary, with no sample lost
    // or counted twice: 10 samples split into 0-2, 2-5, 5-7 and 7-10.
    const size_t begin = s.size() * q / 4, end = s.size() * (q + 1) / 4;
    features.push_back(Rms(s, begin, end));
    features.push_back(CrossingRate(s, begin, end));
  }
  return features;
}

TEST(ClipLibrary, EveryGameSoundAndMusicThemeHasAClip) {
  const ClipLibrary& library = Library();
  std::set<std::string> expected(GAME_SOUNDS.begin(), GAME_SOUNDS.end());
  for (std::string_view theme : ClipLibrary::IN_GAME_THEMES) expected.emplace(theme);
  for (std::string_view name : ClipLibrary::DRAW_CLIPS) expected.emplace(name);
  for (const std::string& name : expected) {
    const ClipPtr clip = library.Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_FALSE(clip->Samples().empty()) << name;
    EXPECT_EQ(clip->loops, MUSIC.count(name) == 1) << name << ": only music loops";
  }
  // Comparing whole sets also catches a clip nobody asked for. A set hides duplicates, which is
  // why the plain size is compared as well.
  EXPECT_EQ(std::set<std::string>(library.Names().begin(), library.Names().end()), expected);
  EXPECT_EQ(library.Names().size(), expected.size()) << "no name twice";
  EXPECT_EQ(library.Get("Theme"), nullptr) << "names are exact";
  EXPECT_EQ(library.Get("nothing"), nullptr);
}

TEST(ClipLibrary, AWorkerMakesATuneOnlyOnceTheMixerIsAboutToPlayIt) {
  ClipLibrary library(ClipLibrary::MusicMaking::onWorker);
  const ClipPtr tune = library.Get("ingame2");
  const ClipPtr unplayed = library.Get("theme");  // the first tune a worker making all would make
  ASSERT_TRUE(tune && unplayed);
  ASSERT_NE(library.Get("clickSFX")->SamplesIfMade(), nullptr) << "the effects are made at once";
  AudioMixer mixer;
  mixer.PlayMusic(tune);
  // A generous wait: synthesis is slow under sanitizers on a busy machine.
  for (int i = 0; i < 6000 && tune->SamplesIfMade() == nullptr; ++i) {
    // Polls up to 6000 times at 10 ms, so a worker that never delivers fails the assertion below
    // after about a minute instead of hanging the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(tune->SamplesIfMade(), nullptr);
  EXPECT_FALSE(tune->SamplesIfMade()->empty());
  EXPECT_EQ(unplayed->SamplesIfMade(), nullptr) << "a tune nobody played takes no memory";
}

TEST(ClipLibrary, EffectsAreShortCleanAndSilentAtTheEdges) {
  for (const std::string& name : Library().Names()) {
    const ClipPtr clip = Library().Get(name);
    if (clip->loops) continue;
    SCOPED_TRACE(name);
    const std::vector<float> s = Floats(*clip);
    // The wheel's jingle plays through the whole spin; every other effect is short.
    const double longest = name == "spinmusic" ? 8.0 : 2.5;
    EXPECT_GE(clip->DurationSeconds(), 0.015);
    EXPECT_LE(clip->DurationSeconds(), longest);
    EXPECT_LE(Peak(s), 0.9f);
    EXPECT_GE(Peak(s), 0.3f) << "clearly audible";
    EXPECT_LT(std::fabs(Mean(s)), 1e-3) << "no DC offset";
    EXPECT_LT(std::fabs(s.front()), 1e-3);
    EXPECT_LT(std::fabs(s.back()), 1e-3);
    for (size_t i = 0; i < 10; ++i) EXPECT_LT(std::fabs(s[i]), 0.05f) << "fades in at sample " << i;
    for (size_t i = s.size() - 44; i < s.size(); ++i) EXPECT_LT(std::fabs(s[i]), 0.05f) << "fades out at sample " << i;
  }
}

TEST(ClipLibrary, MusicLoopsWithoutASeam) {
  for (const std::string& name : MUSIC) {
    SCOPED_TRACE(name);
    const ClipPtr clip = Library().Get(name);
    const std::vector<float> s = Floats(*clip);
    EXPECT_GE(clip->DurationSeconds(), 8.0);
    EXPECT_LE(clip->DurationSeconds(), 20.0);
    EXPECT_LE(Peak(s), 0.9f);
    EXPECT_LT(std::fabs(Mean(s)), 1e-3);
    // The jump from the last sample to the first is no larger than the steps around it.
    float localStep = 0.0f;
    for (size_t i = 1; i < 64; ++i) {
      // Takes the largest of the first 63 steps and the last 63, so a tune that is loud or bright
      // near its ends is allowed a larger jump. With a local step of 0.02 the seam may be up to
      // 0.031.
      localStep = std::max({localStep, std::fabs(s[i] - s[i - 1]), std::fabs(s[s.size() - i] - s[s.size() - i - 1])});
    }
    EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * localStep + 1e-3f);
    // The seam keeps playing: neither end fades to silence.
    const double whole = Rms(s, 0, s.size());
    const size_t quarterSecond = SAMPLE_RATE / 4;
    EXPECT_GT(Rms(s, 0, quarterSecond), 0.2 * whole);
    EXPECT_GT(Rms(s, s.size() - quarterSecond, s.size()), 0.2 * whole);
  }
}

TEST(ClipLibrary, EveryClipSoundsDifferent) {
  const auto& names = Library().Names();
  std::vector<std::vector<double>> prints;
  for (const std::string& name : names) prints.push_back(Fingerprint(*Library().Get(name)));
  for (size_t a = 0; a < names.size(); ++a) {
    for (size_t b = a + 1; b < names.size(); ++b) {
      double largestDifference = 0.0;
      for (size_t f = 0; f < prints[a].size(); ++f) {
        // Differences are relative to the larger value, so seconds, loudness and crossing rates
        // share one scale. Loudness 0.20 against 0.22 gives 0.09, enough on its own to tell two
        // clips apart; 0.20 against 0.21 gives 0.048 and is not. The 1e-9 keeps two zero features
        // from dividing by zero.
        const double scale = std::max({std::fabs(prints[a][f]), std::fabs(prints[b][f]), 1e-9});
        largestDifference = std::max(largestDifference, std::fabs(prints[a][f] - prints[b][f]) / scale);
      }
      EXPECT_GT(largestDifference, 0.05) << names[a] << " and " << names[b] << " are too alike";
    }
  }
}

TEST(ClipLibrary, ResultStarsRiseInPitch) {
  double previous = 0.0;
  for (const char* name : {"star1", "star2", "star3"}) {
    const std::vector<float> s = Floats(*Library().Get(name));
    // Measures just the first fifth of a second, or the whole clip if that is shorter, so a long
    // tail does not sway the pitch.
    const double rate = CrossingRate(s, 0, std::min<size_t>(s.size(), SAMPLE_RATE / 5));
    // Starting from 0, the first star needs just a nonzero rate; after that each must be over 5
    // percent higher, so 1000 has to be followed by more than 1050.
    EXPECT_GT(rate, previous * 1.05) << name;
    previous = rate;
  }
}

}  // namespace
}  // namespace inkleap
