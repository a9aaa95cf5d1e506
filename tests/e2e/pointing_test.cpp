// The pointing computation in the real program, typed as a user types it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

// The worked example: a site at 6 degrees east and 48 degrees north, satellite 3.
TEST(PointingEndToEnd, TheWorkedExampleGivesBearingAndElevation) {
    // The shell tells the exit status once the program has ended.
    TmuxSession session(shell_quote(ORBICAL_BINARY) + "; echo \"fin $?\"; sleep 60");
    ASSERT_TRUE(session.wait_for_text("appuyer sur une touche ."));
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for_text("Votre choix ."));
    session.send_text("C");
    ASSERT_TRUE(session.wait_for_text("L'opération se déroule en deux temps"));
    session.send_text("V");
    ASSERT_TRUE(session.wait_for_text("Situation Géographique de l'Antenne"));
    session.send_text("6");
    session.send_keys({"Enter", "Enter"});
    session.send_text("48");
    session.send_keys({"Enter", "Enter"});
    session.send_text("V");
    ASSERT_TRUE(session.wait_for_text("Votre choix :"));
    session.send_text("3");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for_text("Orientation de l'Antenne"));

    const std::vector<std::string> rows = session.rows();
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(rows[17], "      Azimut =  162  degrés soit  18  degrés à l'est du sud.");
    EXPECT_EQ(rows[19], "      Site   =  33  degrés (pour antenne parabolique à focale primaire).");
    EXPECT_EQ(rows[11], "          Longitude de la position de réception --- 0.105      6.00");
    EXPECT_EQ(rows[12], "          Latitude de la position de réception ---- 0.838     48.00");

    // Any key goes back to the main menu; Q ends the program.
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for_text("M E N U    P R I N C I P A L"));
    session.send_text("Q");
    EXPECT_TRUE(session.wait_for_text("fin 0"));
}

}  // namespace
}  // namespace orbical::e2e
