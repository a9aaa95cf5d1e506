// The figures' command line: what each list of arguments writes where, with what status. The
// figures expected are the textbook's (35 N, 100 W, satellite at 90 W: azimuth 162.9,
// elevation 48.0, range 37 215 km).
#include "cli/figures_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/case_name.h"

namespace orbical {
namespace {

struct Case {
    std::string name;
    std::vector<std::string_view> arguments;
    std::string input;   // standard input, for --batch
    std::string output;  // a part of standard output; empty: nothing at all
    std::string error;   // standard error, exactly
    int status;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// What the program writes: the reply's text on its stream, then its error text.
struct Written {
    std::string output, error;
    int status;
};
Written run(const std::vector<std::string_view>& arguments, std::string_view input = {},
            CivilDate today = {2026, 6, 21}) {
    const auto reply = reply_to_command_line(arguments, {today, input});
    EXPECT_TRUE(reply.has_value());
    Written w{{}, {}, reply->status};
    (reply->stream == CommandLineReply::Stream::output ? w.output : w.error) = reply->text;
    w.error += reply->error_text;
    return w;
}

const std::string usage_hint = " ; orbical --help donne l'usage.\n";
const std::string textbook_json = "{\"azimuth\":162.9,\"azimuth_from_south\":17.1,";

const Case cases[] = {
    {"text block",
     {"--site", "-100,35", "--satellite", "-90", "--date", "2026-06-21"},
     "",
     "Azimut vrai       : 162.9° (17.1° à l'est du sud)\n",
     "",
     0},
    {"elevation in the text",
     {"--site", "-100,35", "--satellite", "-90"},
     "",
     "Élévation         : 48.0°\n",
     "",
     0},
    {"range in the text",
     {"--site", "-100,35", "--satellite", "-90"},
     "",
     "Distance          : 37215 km\n",
     "",
     0},
    {"the site as typed, by its sides",
     {"--site", "-60,10", "--satellite", "-60"},
     "",
     "Lieu de l'antenne : longitude 60° O, latitude 10° N\nSatellite         : 60° O ;",
     "",
     0},
    {"a southern site",
     {"--site", "18.42E,33.92S", "--satellite", "5W"},
     "",
     "Lieu de l'antenne : longitude 18.42° E, latitude 33.92° S\n",
     "",
     0},
    {"letters for the sides",
     {"--site", "100W,35N", "--satellite", "90O"},
     "",
     "Azimut vrai       : 162.9°",
     "",
     0},
    {"lower-case letters",
     {"--site", "100w,35n", "--satellite", "90w"},
     "",
     "Azimut vrai       : 162.9°",
     "",
     0},
    {"values after an equals sign",
     {"--site=-100,35", "--satellite=-90", "--format=json"},
     "",
     textbook_json,
     "",
     0},
    {"json",
     {"--format", "json", "--site", "-100,35", "--satellite", "-90"},
     "",
     textbook_json,
     "",
     0},
    {"csv header",
     {"--site", "-100,35", "--satellite", "-90", "--format", "csv"},
     "",
     "azimuth,azimuth_from_south,magnetic_azimuth,declination,magnetic_model,elevation,"
     "below_horizon,skew,range_km,bracket_elevation,sun_times,screen_azimuth,"
     "screen_elevation\n162.9,17.1,",
     "",
     0},
    {"offset dish",
     {"--site", "-100,35", "--satellite", "-90", "--offset", "25"},
     "",
     "Angle du support  : 23.0° (antenne offset de 25.0°)\n",
     "",
     0},
    {"offset dish in json",
     {"--site", "-100,35", "--satellite", "-90", "--offset", "25", "--format", "json"},
     "",
     "\"bracket_elevation\":23.0,",
     "",
     0},
    {"below the horizon is a result",
     {"--site", "6,48", "--satellite", "-120"},
     "",
     "Le satellite se trouve sous l'horizon!!\n",
     "",
     0},
    {"below the horizon in json",
     {"--site", "6,48", "--satellite", "-120", "--format", "json"},
     "",
     "\"below_horizon\":true,",
     "",
     0},
    {"the model's last day",
     {"--site", "-100,35", "--satellite", "-90", "--date", "2030-01-01"},
     "",
     "date 2030-01-01",
     "",
     0},
    {"help among figures options",
     {"--site", "-100,35", "--help"},
     "",
     "Usage : orbical [-h | --help | --version]\n",
     "",
     0},

    {"latitude beyond the pole",
     {"--site", "2,95", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « 95 » hors limites : elle est comprise entre -90 et 90 degrés.\n",
     1},
    {"latitude beyond the pole by its letter",
     {"--site", "2,90.5S", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « 90.5S » hors limites : elle est comprise entre -90 et 90 degrés.\n",
     1},
    {"a date before the model",
     {"--site", "2,48", "--satellite", "19.2", "--date", "2024-12-31"},
     "",
     "",
     "orbical : date « 2024-12-31 » hors de la période du modèle magnétique WMM2025 (2025.0 à "
     "2030.0).\n",
     1},
    {"a date after the model",
     {"--site", "2,48", "--satellite", "19.2", "--date", "2030-01-02"},
     "",
     "",
     "orbical : date « 2030-01-02 » hors de la période du modèle magnétique WMM2025 (2025.0 à "
     "2030.0).\n",
     1},
    {"a day that does not exist",
     {"--site", "2,48", "--satellite", "19.2", "--date", "2027-02-29"},
     "",
     "",
     "orbical : date « 2027-02-29 » : ce jour n'existe pas.\n",
     1},
    {"an offset beyond a quarter turn",
     {"--site", "2,48", "--satellite", "19.2", "--offset", "90"},
     "",
     "",
     "orbical : angle d'offset « 90 » hors limites : il est compris entre -90 et 90 "
     "degrés.\n",
     1},
    {"a latitude that is not a number",
     {"--site", "2,4x", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « 4x » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"a decimal comma",
     {"--site", "2,48", "--satellite", "19,2"},
     "",
     "",
     "orbical : position orbitale « 19,2 » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"a sign and a letter",
     {"--site", "-2W,48", "--satellite", "19.2"},
     "",
     "",
     "orbical : longitude « -2W » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"the letter of the other axis",
     {"--site", "2N,48", "--satellite", "19.2"},
     "",
     "",
     "orbical : longitude « 2N » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"an exponent",
     {"--site", "2e1,48", "--satellite", "19.2"},
     "",
     "",
     "orbical : longitude « 2e1 » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"a site without its comma",
     {"--site", "2.35", "--satellite", "19.2"},
     "",
     "",
     "orbical : site « 2.35 » : il s'écrit LON,LAT, par exemple 2.35,48.85" + usage_hint,
     2},
    {"a date in another form",
     {"--site", "2,48", "--satellite", "19.2", "--date", "24/12/2026"},
     "",
     "",
     "orbical : date « 24/12/2026 » : elle s'écrit AAAA-MM-JJ" + usage_hint,
     2},
    {"no satellite",
     {"--site", "2,48"},
     "",
     "",
     "orbical : il manque --satellite POS" + usage_hint,
     2},
    {"no site",
     {"--satellite", "19.2"},
     "",
     "",
     "orbical : il manque --site LON,LAT" + usage_hint,
     2},
    {"an option without its value",
     {"--satellite", "19.2", "--site"},
     "",
     "",
     "orbical : l'option --site demande une valeur" + usage_hint,
     2},
    {"an option given twice",
     {"--site", "2,48", "--site", "3,48", "--satellite", "19.2"},
     "",
     "",
     "orbical : l'option --site est donnée deux fois" + usage_hint,
     2},
    {"an unknown format",
     {"--site", "2,48", "--satellite", "19.2", "--format", "xml"},
     "",
     "",
     "orbical : format « xml » inconnu : text, json ou csv" + usage_hint,
     2},
    {"an unknown argument among them",
     {"--site", "2,48", "--satellite", "19.2", "--vite"},
     "",
     "",
     "orbical : argument inconnu « --vite »" + usage_hint,
     2},
    {"control characters are not echoed",
     {"--site", "2,\x1b[2J", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « \\x1B[2J » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"a value after a flag",
     {"--batch=json"},
     "",
     "",
     "orbical : l'option --batch ne prend pas de valeur" + usage_hint,
     2},
    {"batch in text",
     {"--batch", "--format", "text"},
     "",
     "",
     "orbical : --batch écrit en json ou en csv" + usage_hint,
     2},
    {"batch with a site",
     {"--batch", "--site", "2,48"},
     "",
     "",
     "orbical : --batch lit les sites sur l'entrée standard, sans --site ni --satellite" +
         usage_hint,
     2},
    {"list with a site",
     {"--list", "--site", "2,48"},
     "",
     "",
     "orbical : --list s'emploie seul, avec --format au plus" + usage_hint,
     2},

    {"batch: every line good", {"--batch"}, "-100,35,-90\n-100,35,-90,25\n", textbook_json, "", 0},
    {"batch: a bad line among good ones",
     {"--batch"},
     "-100,35,-90\n1,95,3\nabc\n-100, 35 , -90 \r\n,,\n",
     textbook_json,
     "orbical : ligne 2 : latitude « 95 » hors limites : elle est comprise entre -90 et 90 "
     "degrés.\n"
     "orbical : ligne 3 : « abc » : une ligne s'écrit lon,lat,pos ou lon,lat,pos,offset.\n"
     "orbical : ligne 5 : longitude «  » : ce n'est pas un nombre décimal.\n",
     1},
    {"batch: a line's offset", {"--batch", "--format", "csv"}, "-100,35,-90,25\n", ",23.0,", "", 0},
    {"batch: a date outside the model for every line",
     {"--batch", "--date", "2031-06-01"},
     "-100,35,-90\n",
     "",
     "orbical : ligne 1 : date « 2031-06-01 » hors de la période du modèle "
     "magnétique WMM2025 (2025.0 à 2030.0).\n",
     1},
};

class FiguresCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(FiguresCommandLine, WritesWhereItShouldWithItsStatus) {
    const Case& c = GetParam();
    const Written w = run(c.arguments, c.input);
    if (c.output.empty())
        EXPECT_EQ(w.output, "");
    else
        EXPECT_NE(w.output.find(c.output), std::string::npos) << w.output;
    EXPECT_EQ(w.error, c.error);
    EXPECT_EQ(w.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Arguments, FiguresCommandLine, ::testing::ValuesIn(cases),
                         test::by_case_name);

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The csv line has a cell for every column, the json object a field for every one of them,
// in the same order, and both give the same values.
TEST(FiguresCommandLine, CsvColumnsAreTheJsonFields) {
    const std::vector<std::string_view> site = {"--site", "-100,35",  "--satellite",
                                                "-90",    "--offset", "25"};
    std::vector<std::string_view> as_csv = site, as_json = site;
    as_csv.insert(as_csv.end(), {"--format", "csv"});
    as_json.insert(as_json.end(), {"--format", "json"});
    const std::vector<std::string> lines = split(run(as_csv).output, '\n');
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> columns = split(lines[0], ',');
    const std::vector<std::string> cells = split(lines[1], ',');
    ASSERT_EQ(columns.size(), cells.size());
    const std::string json = run(as_json).output;
    std::size_t at = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string key = "\"" + columns[i] + "\":";
        at = json.find(key, at);
        ASSERT_NE(at, std::string::npos) << columns[i];
        const std::string value = json.substr(at + key.size(), cells[i].size() + 2);
        EXPECT_NE(value.find(cells[i]), std::string::npos) << columns[i] << ": " << value;
    }
}

// Without --date the date of today is taken, which a date outside the model refuses.
TEST(FiguresCommandLine, TakesTodayWithoutADate) {
    const std::vector<std::string_view> site = {"--site", "-100,35",  "--satellite",
                                                "-90",    "--format", "json"};
    EXPECT_NE(run(site, {}, {2027, 3, 20}).output.find("\"sun_times\":[\"2027-03-20T"),
              std::string::npos);
    EXPECT_EQ(run(site, {}, {2031, 1, 1}).error,
              "orbical : date « 2031-01-01 » hors de la période du modèle magnétique WMM2025 "
              "(2025.0 à 2030.0).\n");
}

// Standard input is read for a sound batch only: a refused command line or --help answers at
// once, rather than after an end of input that a terminal would wait for.
TEST(FiguresCommandLine, ReadsStandardInputForTheBatchOnly) {
    const auto reads_standard_input = [](std::vector<std::string_view> arguments) {
        return parse_command_line(arguments).action == Command::Action::batch;
    };
    EXPECT_TRUE(reads_standard_input({"--batch"}));
    EXPECT_TRUE(reads_standard_input({"--format", "csv", "--batch"}));
    EXPECT_FALSE(reads_standard_input({}));
    EXPECT_FALSE(reads_standard_input({"--help"}));
    EXPECT_FALSE(reads_standard_input({"--batch", "--help"}));
    EXPECT_FALSE(reads_standard_input({"--batch", "--format", "text"}));
    EXPECT_FALSE(reads_standard_input({"--site", "2,48", "--satellite", "3"}));
}

// One output line for each good input line, in order: the batch keeps the input's order.
TEST(FiguresCommandLine, BatchWritesALineForEachGoodLineInOrder) {
    const Written w = run(std::vector<std::string_view>{"--batch"},
                          "-100,35,-90\n1,95,3\n6,48,-120\n-100,35,-90");
    const std::vector<std::string> lines = split(w.output, '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind(textbook_json, 0), 0u);
    EXPECT_NE(lines[1].find("\"below_horizon\":true"), std::string::npos);
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(w.status, 1);
}

}  // namespace
}  // namespace orbical
