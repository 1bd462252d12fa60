/*
 * Checks which of the level's three audio channels play or are muted, and which sound cues reach
 * the world. Channel 0 carries the effects, channel 1 the level music and channel 2 the boost
 * music. Settings and the stereo boost flag are put in place before a scene loads, because loading
 * decides what plays. Effects are then judged by the cues recorded in the world, and music by the
 * state of its channel.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/level_play/GameSoundController.h"
#include "support/SceneFixture.h"

using game::GameSoundController;

namespace {

class LevelSound : public SceneFixture {
protected:
    GameSoundController& sound() { return *findTagged<GameSoundController>("GameSound"); }
    engine::AudioSource& channel(std::size_t i) { return *sound().audioSource.at(i); }
    // Counts only the cues that start a clip; stop cues for the same clip are left out.
    int cuesOf(const std::string& clip) const {
        return static_cast<int>(std::count_if(world.soundCues.begin(), world.soundCues.end(),
                                              [&](const engine::SoundCue& c) { return c.clip == clip && !c.stop; }));
    }
};

// Answers the call a level makes to the menu music player.
class MenuMusic : public engine::Behaviour<MenuMusic> {
public:
    // Returns true only for the one method it handles and ignores the argument.
    bool Call(std::string_view method, const engine::Arg&) override {
        if (method != "StopMusic") return false;
        stopped = true;
        return true;
    }
    bool stopped = false;
};

TEST_F(LevelSound, SettingsAndStereoBoostChooseTheChannels) {
    struct Case {
        int music, effects;
        bool stereo;
        bool levelMusic, boostMusic, effectsMuted;
    };
    // A setting of 0 means on and 1 means off. An active stereo boost replaces the level music, so
    // channels 1 and 2 do not play together in any case.
    const Case cases[] = {
        {.music = 0, .effects = 0, .stereo = false, .levelMusic = true, .boostMusic = false, .effectsMuted = false},
        {.music = 1, .effects = 0, .stereo = false, .levelMusic = false, .boostMusic = false, .effectsMuted = false},
        // The boost music plays even with music off.
        {.music = 1, .effects = 0, .stereo = true, .levelMusic = false, .boostMusic = true, .effectsMuted = false},
        {.music = 0, .effects = 0, .stereo = true, .levelMusic = false, .boostMusic = true, .effectsMuted = false},
        {.music = 0, .effects = 1, .stereo = false, .levelMusic = true, .boostMusic = false, .effectsMuted = true},
    };
    for (const Case& c : cases) {
        engine::World w;
        w.prefs.SetInt("MusicSetting", c.music);
        w.prefs.SetInt("SoundSetting", c.effects);
        // This flag is static and outlives each world, so every case sets it before loading.
        game::TheBoostActivator::isStereoActive = c.stereo;
        w.RegisterScene("PizzaGame", 0, game::BuildPizzaGame);
        ASSERT_TRUE(w.LoadSceneNow("PizzaGame"));
        auto& s = *w.FindWithTag("GameSound")->GetComponent<GameSoundController>();
        ASSERT_EQ(s.audioSource.size(), 3u);
        EXPECT_EQ(s.audioSource[1]->isPlaying(), c.levelMusic) << c.music << c.effects << c.stereo;
        EXPECT_EQ(s.audioSource[2]->isPlaying(), c.boostMusic) << c.music << c.effects << c.stereo;
        EXPECT_EQ(s.audioSource[0]->mute, c.effectsMuted) << c.music << c.effects << c.stereo;
    }
    // Cleared so that tests running later in the same process do not start with the boost on.
    game::TheBoostActivator::isStereoActive = false;
}

TEST_F(LevelSound, EffectsOverlapAtTheirVolumesAndAreSilentWhenMuted) {
    load("BurgerGame");
    frames(1);
    sound().CustomerOrderPopSound();
    sound().TrashBinSound();
    sound().TrashBinSound();
    EXPECT_EQ(cuesOf("order_pop"), 1);
    // Two calls in the same frame leave two cues, so the second does not replace the first.
    EXPECT_EQ(cuesOf("trash"), 2);
    const auto pop = std::find_if(world.soundCues.begin(), world.soundCues.end(),
                                  [](const engine::SoundCue& c) { return c.clip == "order_pop"; });
    EXPECT_FLOAT_EQ(pop->volume, 0.63f);

    // Only the effects channel is muted: the burning sound leaves no cue, while the music on
    // channel 1 plays on.
    channel(0).SetMute(true);
    frames(1);
    sound().BurningSound();
    EXPECT_EQ(cuesOf("burn"), 0);
    EXPECT_TRUE(channel(1).isPlaying());
}

TEST_F(LevelSound, PauseMutesTheMusicWithoutStoppingIt) {
    load("DonutGame");
    sound().PauseMusic();
    // Both music channels are muted, whichever of them is playing, and isPlaying stays true
    // because muting does not stop a channel.
    EXPECT_TRUE(channel(1).mute && channel(2).mute);
    EXPECT_TRUE(channel(1).isPlaying());
    sound().UnPauseMusic();
    EXPECT_FALSE(channel(1).mute || channel(2).mute);
    EXPECT_FALSE(channel(2).isPlaying());  // unmuting starts nothing
}

TEST_F(LevelSound, TheLevelStopsTheMenuMusic) {
    engine::GameObject& player = world.CreateObject("BackgroundMusic");
    player.tag = "BackgroundMusic";
    auto& music = player.AddComponent<MenuMusic>();
    // The player has to survive the scene load, both to receive the call and to keep the music
    // reference valid for the check afterwards.
    world.DontDestroyOnLoad(player);
    load("BurgerGame");
    EXPECT_TRUE(music.stopped);
}

}  // namespace
