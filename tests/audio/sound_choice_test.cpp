/*
 * Checks the decisions behind where sound goes: reading the ORBICAL_SOUND value into a mode,
 * wording the refusal of an unknown value, and choosing the sound device or not from the mode and
 * the place the program runs. The last test changes the process's own environment and leaves the
 * SSH variables unset.
 */
#include "audio/sound_choice.h"

#include <gtest/gtest.h>

namespace orbical {
namespace {

TEST(SoundMode, KnowsItsThreeValuesAndTakesNothingElse) {
    const struct {
        const char* value;
        std::optional<SoundMode> mode;
    } cases[] = {
        {"", SoundMode::automatic}, {"auto", SoundMode::automatic}, {"audio", SoundMode::audio},
        {"bell", SoundMode::bell},  {"xyz", std::nullopt},          {"AUDIO", std::nullopt},
        {" bell", std::nullopt},    {"automatic", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sound_mode(c.value), c.mode) << "[" << c.value << "]";
}

TEST(SoundMode, RefusalIsOneFrenchLine) {
    EXPECT_EQ(sound_mode_error("xyz"),
              "ORBICAL_SOUND doit valoir auto, audio ou bell (et non « xyz »).");
}

TEST(SoundDevice, ChosenWhereTheUserHearsThisMachine) {
    const struct {
        SoundMode mode;
        bool over_ssh;
        bool linux_console;
        bool device;
    } cases[] = {
        {SoundMode::automatic, false, false, true}, {SoundMode::automatic, true, false, false},
        {SoundMode::automatic, false, true, false}, {SoundMode::automatic, true, true, false},
        {SoundMode::audio, false, false, true},     {SoundMode::audio, true, false, true},
        {SoundMode::audio, false, true, true},      {SoundMode::bell, false, false, false},
        {SoundMode::bell, true, false, false},      {SoundMode::bell, false, true, false},
    };
    // In automatic mode either flag alone rules the device out; in the rows given, audio takes it
    // and bell refuses it regardless of the flags.
    for (const auto& c : cases)
        EXPECT_EQ(uses_sound_device(c.mode, c.over_ssh, c.linux_console), c.device)
            << static_cast<int>(c.mode) << " ssh " << c.over_ssh << " linux " << c.linux_console;
}

TEST(SoundDevice, AnyOfTheThreeSshVariablesMeansOverSsh) {
    // The tests may themselves run over SSH, and an inherited variable would fail the first check.
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY"}) unsetenv(name);
    EXPECT_FALSE(over_ssh());
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY"}) {
        setenv(name, "10.0.0.1 22", 1);
        EXPECT_TRUE(over_ssh()) << name;
        // Unset again so that each name is shown to be enough alone.
        unsetenv(name);
    }
}

}  // namespace
}  // namespace orbical
