// What --help tells, and that it and the manual page name every option of the table.
#include "cli/usage_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cli/option_table.h"

namespace orbical {
namespace {

// What the usage tells: the terminal it needs, the menu keys, the environment it reads and
// where the manual is, in lines that fit an 80-column terminal without wrapping.
TEST(CommandLine, UsageTellsTheTerminalTheKeysTheEnvironmentAndTheManual) {
    const std::string text = usage_text();
    for (const char* part :
         {"terminal interactif d'au\nmoins 80 × 25", "\n  E  ", "\n  C  ", "\n  L  ", "\n  A  ",
          "\n  Q  ", "\n  TERM ", "\n  COLORTERM ", "\n  STY ", "\n  ORBICAL_SOUND ",
          "\n  SSH_CONNECTION, SSH_CLIENT, SSH_TTY\n", "LC_ALL, LC_CTYPE, LANG", "man orbical"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Columns, not bytes: every byte but UTF-8 continuation bytes starts a character.
        int columns = 0;
        for (std::size_t i = start; i < end; ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) ++columns;
        EXPECT_LT(columns, 80) << text.substr(start, end - start);
        start = end + 1;
    }
}

// The usage's first lines, before its first blank line, show how every option is written; its
// list says what each does; the manual page has an entry for each (".B \-\-batch" or
// ".BI \-\-site " LON,LAT"").
TEST(Usage, AndTheManualPageNameEveryOption) {
    const std::string usage = usage_text();
    const std::string synopsis = usage.substr(0, usage.find("\n\n"));
    std::ifstream file(ORBICAL_MAN_PAGE);
    ASSERT_TRUE(file) << ORBICAL_MAN_PAGE;
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    const auto in_man_page = [&](std::string_view name) {
        std::string escaped;
        for (const char c : name) escaped += c == '-' ? "\\\\-" : std::string(1, c);
        return std::regex_search(page, std::regex("\n\\.B[IR]? " + escaped + "( |\n)"));
    };
    for (const OptionRow& row : option_table()) {
        for (const std::string_view name : {row.name, row.short_name}) {
            if (name.empty()) continue;
            const std::regex word("(^|[ \\[|])" + std::string(name) + "([ \\]|=]|$)");
            EXPECT_TRUE(std::regex_search(synopsis, word)) << name << " in the usage's first lines";
            const std::regex listed("\n +(\\S+, )?" + std::string(name) + "[ ,\n]");
            EXPECT_TRUE(std::regex_search(usage, listed)) << name << " in the usage's list";
            EXPECT_TRUE(in_man_page(name)) << name << " in the manual page";
        }
    }
}

}  // namespace
}  // namespace orbical
