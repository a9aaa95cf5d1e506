// --list: the built-in satellites as the list page shows them.
#include "cli/satellite_listing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/screen_text.h"

namespace orbical {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The list as the satellite list page shows it (rows 10 to 21 of its golden screen): the text
// gives the rows, csv and json each satellite's number, name and position.
TEST(SatelliteListing, GivesTheListPagesSatellites) {
    const std::vector<std::string> golden = test::golden_rows("satellite_list_page.txt");
    const std::vector<std::string> text = split(satellite_listing(FiguresFormat::text), '\n');
    const std::vector<std::string> csv = split(satellite_listing(FiguresFormat::csv), '\n');
    const std::string json = satellite_listing(FiguresFormat::json);
    ASSERT_EQ(text.size(), 12u);
    ASSERT_EQ(csv.size(), 13u);
    EXPECT_EQ(csv[0], "number,name,countries,position");
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string& row = golden[9 + i];
        EXPECT_EQ(text[i], row.substr(4));
        const std::vector<std::string> cells = split(csv[i + 1], ',');
        ASSERT_EQ(cells.size(), 4u) << csv[i + 1];
        EXPECT_EQ(cells[0], std::to_string(i + 1));
        EXPECT_NE(row.find("= " + cells[1] + " "), std::string::npos) << cells[1];
        EXPECT_NE(row.find("(" + cells[2] + ")"), std::string::npos) << cells[2];
        // The page's position, "+19.2 degrés EST" or "-1    degré  OUEST".
        EXPECT_DOUBLE_EQ(std::stod(cells[3]), std::stod(row.substr(54, 5))) << row;
        EXPECT_NE(json.find("{\"number\":" + cells[0] + ",\"name\":\"" + cells[1] +
                            "\",\"countries\":\"" + cells[2] + "\",\"position\":" + cells[3] + "}"),
                  std::string::npos)
            << cells[1];
    }
}

}  // namespace
}  // namespace orbical
