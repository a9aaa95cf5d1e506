// Tones of the real program on a sound device: ALSA's file plugin as the default device, in a
// configuration of the test's own, keeps every sample the program plays; tmux counts bells.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/heard_tones.h"
#include "support/program_steps.h"
#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int rate = 48000;
constexpr double period = 600;  // the device's period: 12.5 ms at 48 kHz

// A folder of its own for the configuration, the samples and the bells.
struct SoundScratch {
    fs::path dir;
    SoundScratch() {
        char name[] = "/tmp/orbical-sound-XXXXXX";
        dir = mkdtemp(name);
    }
    ~SoundScratch() { fs::remove_all(dir); }
    fs::path samples() const { return dir / "out.raw"; }
    fs::path config() const { return dir / "asound.conf"; }
    void default_device(const std::string& definition) const {
        std::ofstream(config()) << "pcm.!default " << definition << "\n";
    }
    void file_device() const {
        default_device("{ type file; slave.pcm { type null }; file \"" + samples().string() +
                       "\"; format raw }");
    }
    int bells() const {
        std::ifstream in(dir / "bells");
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    }
};

// The program with the test's sound device and the given settings ("NAME=value ...").
std::string program(const SoundScratch& scratch, const std::string& settings,
                    const std::string& binary = ORBICAL_BINARY) {
    return "env -u SSH_CONNECTION -u SSH_CLIENT -u SSH_TTY -u ORBICAL_SOUND ALSA_CONFIG_PATH=" +
           shell_quote(scratch.config().string()) + " " + settings + " " + shell_quote(binary);
}

void count_bells(TmuxSession& session, const SoundScratch& scratch) {
    session.record_bells((scratch.dir / "bells").string());
}

// The four fields ended with Enter, then F in the action bar ends the program.
void end_program(TmuxSession& session) {
    session.send_keys({"Enter", "Enter", "Enter", "Enter"});
    ASSERT_TRUE(session.wait_for_text("[F]in programme"));
    session.send_text("F");
}

bool sound_library_loaded(int pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
    return text.find("libasound") != std::string::npos;
}

double frames(double ticks) {
    return ticks / 18.2 * rate;
}

// By default, on the machine itself, each refusal of the field editor plays its own tone on
// the sound device, one after the other, and the terminal's bell stays silent.
TEST(SoundEndToEnd, FieldEditorRefusalsPlayTheirOwnTones) {
    SoundScratch scratch;
    scratch.file_device();
    TmuxSession session("exec " + program(scratch, ""));
    count_bells(session, scratch);
    open_location_screen(session);
    const int pid = session.pane_pid();
    EXPECT_FALSE(sound_library_loaded(pid)) << "loaded before the first tone";

    session.send_keys({"Left", "Right", "DC", "BSpace", "Home", "C-a"});
    session.send_text("12345");
    session.send_keys({"Tab"});
    ASSERT_TRUE(session.wait_until([&](const auto&) { return sound_library_loaded(pid); }));
    end_program(session);
    ASSERT_EQ(session.wait_for_exit(), 0);

    const struct {
        int frequency;
        double ticks;
    } expected[] = {{131, 1.6}, {220, 1.5}, {220, 1.5}, {220, 1.5},
                    {220, 1.2}, {433, 1.2}, {262, 1.2}, {160, 1.6}};
    const auto samples = testing::read_samples(scratch.samples());
    const auto heard = testing::heard_tones(samples, rate);
    ASSERT_EQ(heard.size(), std::size(expected));
    std::size_t end = 0;
    for (std::size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE("tone " + std::to_string(k + 1));
        EXPECT_NEAR(heard[k].frequency, expected[k].frequency, expected[k].frequency * 0.02);
        EXPECT_TRUE(heard[k].steady) << "one pitch all along";
        EXPECT_NEAR(static_cast<double>(heard[k].frames), frames(expected[k].ticks), period);
        EXPECT_GE(heard[k].first, end) << "overlaps the tone before";
        end = heard[k].first + heard[k].frames;
    }
    for (std::size_t i = end; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << "after the end";
    EXPECT_EQ(scratch.bells(), 0);
}

// The program run where it may start no thread (as in a container with a limit on processes):
// another user than root, whom the limit binds. That user runs a copy of the program beside
// its settings in the scratch folder, opened to all, since the clone may lie where only its
// owner reaches.
std::string without_threads(const SoundScratch& scratch, const std::string& settings) {
    const fs::path copy = scratch.dir / "orbical";
    fs::copy_file(ORBICAL_BINARY, copy);
    fs::permissions(scratch.dir, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const std::string limited =
        "bash -c 'ulimit -u 1 && exec \"$0\" \"$@\"' " + program(scratch, settings, copy.string());
    return geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " + limited
                          : limited;
}

// Where the sound device is not the user's, or not wanted, or not there, or no thread can
// play on it, the terminal's bell sounds each tone as before, and the device is left alone.
TEST(SoundEndToEnd, BellWhereTheDeviceIsNotUsed) {
    const struct {
        const char* name;
        std::string settings;
        bool device_opens;
        bool threads = true;
    } cases[] = {
        {"bell", "ORBICAL_SOUND=bell", true},
        {"over ssh", "SSH_CONNECTION='10.0.0.1 5000 10.0.0.2 22'", true},
        {"over ssh, auto", "ORBICAL_SOUND=auto SSH_TTY=/dev/pts/9", true},
        {"no device", "ORBICAL_SOUND=audio", false},
        // The leak check at the end needs a thread of its own.
        {"no thread", "ORBICAL_SOUND=audio ASAN_OPTIONS=detect_leaks=0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundScratch scratch;
        if (c.device_opens)
            scratch.file_device();
        else
            scratch.default_device("{ type hw; card 99 }");
        TmuxSession session("exec " + (c.threads ? program(scratch, c.settings)
                                                 : without_threads(scratch, c.settings)));
        count_bells(session, scratch);
        open_location_screen(session);
        for (const int bells : {1, 2}) {
            session.send_keys({"Left"});
            EXPECT_TRUE(session.wait_until([&](const auto&) { return scratch.bells() >= bells; }));
        }
        end_program(session);
        EXPECT_EQ(session.wait_for_exit(), 0);
        EXPECT_EQ(scratch.bells(), 2);
        EXPECT_FALSE(fs::exists(scratch.samples()));
    }
}

// A device that takes the first tone and never returns (a file plugin writing to a pipe that
// nobody reads): the program goes on, every refusal is heard as the bell (those of the first
// second too, each within a fraction of a second), and it ends at once.
TEST(SoundEndToEnd, StalledDeviceCostsTheProgramNothing) {
    SoundScratch scratch;
    const fs::path pipe = scratch.dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    scratch.default_device("{ type file; slave.pcm { type null }; file \"" + pipe.string() +
                           "\"; format raw }");
    TmuxSession session("exec " + program(scratch, "ORBICAL_SOUND=audio"));
    count_bells(session, scratch);
    open_location_screen(session);
    const auto hung = std::chrono::steady_clock::now();
    for (const int bells : {1, 2}) {
        session.send_keys({bells == 1 ? "Left" : "Right"});
        EXPECT_TRUE(session.wait_until([&](const auto&) { return scratch.bells() >= bells; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - hung, 1000ms) << "rung within the first second";
    std::this_thread::sleep_for(1200ms);  // longer than a device call may take
    session.send_keys({"Right"});
    EXPECT_TRUE(session.wait_until([&](const auto&) { return scratch.bells() >= 3; }));
    session.send_text("12");
    EXPECT_TRUE(session.wait_until([&](const auto& rows) {
        return rows.size() > 10 && rows[10].find("12..,..") != std::string::npos;
    })) << "the field editor still takes keys";
    const auto ending = std::chrono::steady_clock::now();
    end_program(session);
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, 2500ms);
}

// An unknown value is refused in one line before the terminal is touched; control characters
// in it are shown, not sent.
TEST(SoundEndToEnd, UnknownSoundSettingIsRefused) {
    const struct {
        const char* assignment;
        const char* shown;
    } cases[] = {
        {"ORBICAL_SOUND=xyz", "xyz"},
        {"ORBICAL_SOUND=\"$(printf 'x\\033[2Jy')\"", "x\\x1B[2Jy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        SoundScratch scratch;
        TmuxSession session(program(scratch, c.assignment) + "; echo \"fin $?\"; sleep 60");
        ASSERT_TRUE(session.wait_for_text("fin 1"));
        const auto rows = session.rows();
        EXPECT_EQ(rows[0], std::string("orbical : ORBICAL_SOUND doit valoir auto, audio ou bell "
                                       "(et non « ") +
                               c.shown + " »).");
        EXPECT_EQ(rows[1], "fin 1");
    }
}

}  // namespace
}  // namespace orbical::e2e
