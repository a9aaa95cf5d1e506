/*
 * Alternates waiting for a screen's text with sending the key that leaves it, so no key is typed
 * before its screen has been drawn.
 */
#include "support/program_steps.h"

#include <gtest/gtest.h>

namespace orbical::e2e {

void open_location_screen(TmuxSession& session) {
    ASSERT_TRUE(session.wait_for_text("appuyer sur une touche ."));
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for_text("M E N U"));
    session.send_text("c");
    ASSERT_TRUE(session.wait_for_text("se déroule en deux temps"));
    session.send_text("V");
    ASSERT_TRUE(session.wait_for_text("Situation Géographique de l'Antenne"));
}

}  // namespace orbical::e2e
