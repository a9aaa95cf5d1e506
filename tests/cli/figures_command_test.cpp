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

// One row of the table: a command line, what it may read, and what must come out of it. Standard
// output is searched for a fragment while the error text and the status must match in full, so a
// row can pin one detail of a long reply without repeating the rest.
struct Case {
    // Printed when a row fails and handed to the generator of test names, so it should tell the
    // row from its neighbours.
    std::string name;
    // Views, not copies: the rows give string literals, which live as long as the program. A view
    // on a temporary std::string would dangle before the test runs.
    std::vector<std::string_view> arguments;
    // Lines are separated by \n, and some rows add what real files carry: a carriage return before
    // the line end, a byte-order mark, blank lines and comments. Rows that do not use --batch
    // leave it empty.
    std::string input;   // standard input, for --batch
    // Where the fragment ends matters. In "bracket_elevation":23.0, the closing comma makes 23.05
    // fail, and a fragment that runs over a line break also fixes which line comes next: "37215
    // km\nÉcran de résultats" shows that with --no-sun nothing is written between the two.
    std::string output;  // a part of standard output; empty: nothing at all
    // Empty means that nothing at all may be written there. For a batch it holds one line per
    // refused input line, in input order, so a message too many or out of order fails the row.
    std::string error;   // standard error, exactly
    // In these rows 0 means that figures, a list or the help were given, a satellite below the
    // horizon included. 1 is for a well-formed site, position, date or offset that is out of range
    // or does not exist, and for a batch that refused some lines. 2 is for a command line that
    // cannot be used, which takes in an out-of-range --dish, --second or --obstacle, an unknown
    // time zone, and a bad option or header that stops a whole batch.
    int status;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be shown as a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// What the program writes: the reply's text on its stream, then its error text.
struct Written {
    // Both can be filled by one run: a batch with a refused line writes its records on one and the
    // message on the other.
    std::string output, error;
    // Copied from the reply as it is, since no process is started and there is no real exit status
    // to read.
    int status;
};
// Runs a command line inside the test and sorts what it would write by stream. The day, the input
// and the zone lookup are all passed in, so results depend on neither the clock, the terminal nor
// the machine's time zones. The default day is why batch rows without --date expect
// "date":"2026-06-21" in their records.
Written run(const std::vector<std::string_view>& arguments, std::string_view input = {},
            CivilDate today = {2026, 6, 21}) {
    // One zone known: two hours east of UTC all year.
    const auto zones = [](std::string_view name) -> std::optional<MomentZone> {
        // An empty result stands for a zone that the system does not know. The Mars/Olympus row
        // relies on it to get its refusal, as would a real name such as Europe/Paris here.
        if (name != "Test/Est2") return std::nullopt;
        // The offset is in seconds and ignores its argument, so there is no summer time to reckon
        // with: 7200 s is two hours, read back as +02:00 in the JSON times and as UTC+02:00 in the
        // text block.
        return MomentZone{name, [](double) { return 7200L; }};
    };
    // The lookup is a lambda without captures, and the three values go in the order the call
    // expects: day, input, zones. Parsing and computing both happen behind this one call, so a row
    // covers the whole way from arguments to text.
    const auto reply = reply_to_command_line(arguments, {today, input, zones});
    // An ASSERT can only be used in a function returning void, so this check records a failure
    // without leaving. Callers must therefore pass arguments that give a reply, because the lines
    // below read it; an empty list, which starts the screens, is not for this helper.
    EXPECT_TRUE(reply.has_value());
    // Both texts start empty, so that the stream the reply does not use stays "" and can be
    // compared as such.
    Written w{{}, {}, reply->status};
    (reply->stream == CommandLineReply::Stream::output ? w.output : w.error) = reply->text;
    // Added, not assigned: when the reply itself went to the error stream its text is already
    // there and must stay in front. When the reply went to standard output, this is how the
    // messages about refused batch lines get beside the records.
    w.error += reply->error_text;
    return w;
}

// Closes the refusals of a command line that is badly written, and goes with status 2 in every row
// that uses it. It begins with the separator because it carries on the sentence of the message.
// Messages about a batch line, and those for a value merely out of range with status 1, end with a
// plain full stop instead.
const std::string usage_hint = " ; orbical --help donne l'usage.\n";
// The two bearings describe one direction: 180 - 162.9 = 17.1 degrees from south. The opening
// brace requires them to be the first fields of the object, and the last comma requires the second
// value to end there. Batch records put the line number and the input first, so a test that looks
// for this in a batch has to drop the brace.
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
     "azimuth,azimuth_from_south,magnetic_azimuth,declination,magnetic_model,magnetic_note,"
     "horizontal_field_nt,compass_unreliable,elevation,below_horizon,skew,range_km,"
     "bracket_elevation,sun_times,sun_elevations,sun_shadow_usable,sun_nearest_dates,"
     "screen_azimuth,screen_elevation,screen_below_horizon,today_satellite,obstacle_5m,",
     "",
     0},
    {"csv line under its header",
     {"--site", "-100,35", "--satellite", "-90", "--format", "csv"},
     "",
     ",today_table_date\n162.9,17.1,",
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
     "° : le satellite est sous l'horizon, il n'est pas visible d'ici\n",
     "",
     0},
    {"below the horizon, the screen's own words",
     {"--site", "6,48", "--satellite", "-120"},
     "",
     ", « Le satellite se trouve sous l'horizon!! »\n",
     "",
     0},
    // On the equator 80.5 degrees from the satellite: 0.8 degrees up, under the screen's one.
    {"less than a degree up",
     {"--site", "0,0", "--satellite", "80.5"},
     "",
     "Élévation         : 0.8° : moins d'un degré au-dessus de l'horizon, le satellite n'est "
     "pas visible d'ici\n",
     "",
     0},
    {"less than a degree up in json: no elevation on the screen",
     {"--site", "0,0", "--satellite", "80.5", "--format", "json"},
     "",
     "\"screen_elevation\":null,\"screen_below_horizon\":true,\"today_satellite\":",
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
    {"a date before the model: all but the compass",
     {"--site", "2,48", "--satellite", "19.2", "--date", "2024-12-31"},
     "",
     "Déclinaison       : inconnue (modèle magnétique WMM2025 valable du 2025-01-01 au "
     "2030-01-01)\nAzimut magnétique : inconnu, faute de déclinaison\nÉlévation ",
     "",
     0},
    {"a date after the model in json",
     {"--site", "2,48", "--satellite", "19.2", "--date", "2030-01-02", "--format", "json"},
     "",
     "\"magnetic_azimuth\":null,\"declination\":null,\"magnetic_model\":\"WMM2025\","
     "\"magnetic_note\":\"modèle magnétique WMM2025 valable du 2025-01-01 au 2030-01-01\",",
     "",
     0},
    {"a bearing that rounds to a full turn is north",
     {"--site", "10,-30", "--satellite", "9.99", "--format", "json"},
     "",
     "{\"azimuth\":0.0,\"azimuth_from_south\":180.0,",
     "",
     0},
    {"south of the equator, from north",
     {"--site", "18.42E,33.92S", "--satellite", "5W"},
     "",
     "° à l'ouest du nord)\n",
     "",
     0},
    {"the letters let the latitude come first",
     {"--site", "48.85N,2.35E", "--satellite", "19.2"},
     "",
     "Lieu de l'antenne : longitude 2.35° E, latitude 48.85° N\n",
     "",
     0},
    {"blanks after the comma and degree signs",
     {"--site", "2.35, 48.85°", "--satellite", "19.2°"},
     "",
     "Lieu de l'antenne : longitude 2.35° E, latitude 48.85° N\nSatellite         : 19.2° E",
     "",
     0},
    {"a longitude counted east",
     {"--site", "357.65,48.85", "--satellite", "19.2"},
     "",
     "longitude 357.65° E",
     "",
     0},
    {"a format in capitals",
     {"--site", "-100,35", "--satellite", "-90", "--format", "JSON"},
     "",
     textbook_json,
     "",
     0},
    {"without the sun",
     {"--site", "-100,35", "--satellite", "-90", "--no-sun"},
     "",
     "Distance          : 37215 km\nÉcran de résultats",
     "",
     0},
    {"without the sun in json",
     {"--site", "-100,35", "--satellite", "-90", "--no-sun", "--format", "json"},
     "",
     "\"sun_times\":[],\"sun_elevations\":[],",
     "",
     0},
    {"the sun in a time zone",
     {"--site", "-100,35", "--satellite", "-90", "--tz", "Test/Est2", "--format", "json"},
     "",
     ":00+02:00\"],",
     "",
     0},
    {"the sun in a time zone, as a person reads it",
     {"--site", "-100,35", "--satellite", "-90", "--tz", "Test/Est2"},
     "",
     " UTC+02:00, soleil à ",
     "",
     0},
    // The sun at noon 77 degrees up, due south of a site at 10 N in October.
    {"a sun too high for a shadow",
     {"--site", "-60,10", "--satellite", "-60", "--date", "2026-10-01"},
     "",
     "\n                    (trop haut : l'ombre est trop courte pour servir)\n",
     "",
     0},
    {"a day without the sun at the bearing names the nearest",
     {"--site", "166.45E,22.27S", "--satellite", "140E", "--date", "2027-01-02"},
     "",
     "Soleil dans l'axe : jamais ce jour-là\n                    jours les plus proches : le ",
     "",
     0},
    {"a compass of no use near the magnetic pole",
     {"--site", "135.5,-64", "--satellite", "140", "--date", "2026-01-01"},
     "",
     "(à la boussole, peu fiable : le champ horizontal n'est que de ",
     "",
     0},
    {"a compass of no use, in json",
     {"--site", "135.5,-64", "--satellite", "140", "--date", "2026-01-01", "--format", "json"},
     "",
     ",\"compass_unreliable\":true,",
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
     "orbical : latitude « 95 » hors limites : elle est comprise entre -90 et 90 degrés ; "
     "l'ordre est longitude puis latitude.\n",
     1},
    {"latitude beyond the pole by its letter",
     {"--site", "2,90.5S", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « 90.5S » hors limites : elle est comprise entre -90 et 90 degrés.\n",
     1},
    {"a longitude past a turn",
     {"--site", "370,48", "--satellite", "19.2"},
     "",
     "",
     "orbical : longitude « 370 » hors limites : elle est comprise entre -180 et 180 degrés "
     "(ou entre 0 et 360 vers l'est).\n",
     1},
    {"an orbital position far beyond",
     {"--site", "2,48", "--satellite", "1e30"},
     "",
     "",
     "orbical : position orbitale « 1e30 » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    {"a position past 180 west",
     {"--site", "2,48", "--satellite", "-190"},
     "",
     "",
     "orbical : position orbitale « -190 » hors limites : elle est comprise entre -180 et 180 "
     "degrés (ou entre 0 et 360 vers l'est).\n",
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
     "orbical : angle d'offset « 90 » hors limites : il est compris entre 0 et 45 degrés (0 "
     "pour une antenne à foyer centré).\n",
     1},
    {"a negative offset",
     {"--site", "2,48", "--satellite", "19.2", "--offset", "-5"},
     "",
     "",
     "orbical : angle d'offset « -5 » hors limites : il est compris entre 0 et 45 degrés (0 "
     "pour une antenne à foyer centré).\n",
     1},
    {"a latitude that is not a number",
     {"--site", "2,4x", "--satellite", "19.2"},
     "",
     "",
     "orbical : latitude « 4x » : ce n'est pas un nombre décimal" + usage_hint,
     2},
    // Paris toward 19.2 E: the published offsets of 23.5 E (5.3 degrees of azimuth to the
    // left; 1.28 lower by the vectors of tests/reference), the published motor angle and
    // command, the height at 10 m (6.16) and the 60 cm beam (2.99).
    {"a neighbour's offsets from Paris",
     {"--site", "2.35,48.85", "--satellite", "19.2"},
     "",
     "  Astra 3C, 23.5° E : 5.3° à gauche, 1.3° plus bas\n",
     "",
     0},
    {"today's satellite at the position, dated",
     {"--site", "2.35,48.85", "--satellite", "19.2"},
     "",
     "Satellite du jour : Astra 1N/1P (SES), table du 2026-08-22\n",
     "",
     0},
    {"the obstacle line",
     {"--site", "2.35,48.85", "--satellite", "19.2", "--obstacle", "15"},
     "",
     "Obstacle permis   : au-dessus du centre de l'antenne, vers le satellite\n"
     "  3.1 m à 5 m, 6.2 m à 10 m, 12.3 m à 20 m, 30.8 m à 50 m, 9.2 m à 15 m\n",
     "",
     0},
    {"the beam of a metre's dish",
     {"--site", "2.35,48.85", "--satellite", "19.2", "--dish", "100"},
     "",
     "Faisceau          : 1.79° à mi-puissance (antenne de 100 cm à 11.7 GHz)\n",
     "",
     0},
    {"the motor from Paris",
     {"--site", "2.35,48.85", "--satellite", "19.2", "--motor"},
     "",
     "Moteur            : 18.68° vers l'est, commande DiSEqC 1.2 E0 31 6E E1 2B\n",
     "",
     0},
    {"the motor in the south: the satellite to the east, the motor's west",
     {"--site", "18.42,-33.92", "--satellite", "36", "--motor"},
     "",
     "Moteur            : 20.05° vers l'est (au sud de l'équateur, le sens ouest du\n"
     "  moteur), commande DiSEqC 1.2 E0 31 6E D1 40\n",
     "",
     0},
    {"a second LNB from Paris",
     {"--site", "2.35,48.85", "--satellite", "19.2", "--second", "13"},
     "",
     "Deuxième LNB      : Hotbird 13F/13G (13.0° E), à 6.80° du premier vu d'ici\n"
     "  (7.9° à droite, 1.4° plus haut) ; vu de derrière l'antenne, il va à gauche\n"
     "  et plus bas,",
     "",
     0},
    {"below the horizon: today's satellite named, no figure of a satellite out of sight",
     {"--site", "2.35,48.85", "--satellite", "-119", "--motor", "--format", "json"},
     "",
     "\"today_satellite\":\"Anik F3 & T8 & EchoStar 14\",\"obstacle_5m\":null,",
     "",
     0},
    {"below the horizon: the mount still given",
     {"--site", "2.35,48.85", "--satellite", "-119", "--motor"},
     "",
     "  zone : North America\n  connu pour : Dish Network (119°W, its first slot; EchoStar "
     "XIV)\nMonture polaire   : axe à 48.85° vers le nord, déclinaison 7.21°\n",
     "",
     0},
    {"overhead on the equator: no limit to an obstacle, valid JSON",
     {"--site", "19.2,0", "--satellite", "19.2", "--format", "json"},
     "",
     "\"obstacle_5m\":null,\"obstacle_10m\":null,\"obstacle_20m\":null,\"obstacle_50m\":null,",
     "",
     0},
    {"overhead on the equator: no limit to an obstacle, in words",
     {"--site", "19.2,0", "--satellite", "19.2"},
     "",
     "  sans limite à 5 m, sans limite à 10 m, sans limite à 20 m, sans limite à 50 m\n",
     "",
     0},
    {"a decimal comma",
     {"--site", "2,48", "--satellite", "19,2"},
     "",
     "",
     "orbical : position orbitale « 19,2 » : ce n'est pas un nombre décimal ; le séparateur "
     "décimal est le point : 19.2" +
         usage_hint,
     2},
    {"decimal commas in the site",
     {"--site", "2,35,48,85", "--satellite", "19.2"},
     "",
     "",
     "orbical : site « 2,35,48,85 » : le séparateur décimal est le point : 2.35,48.85" + usage_hint,
     2},
    {"a long value is cut",
     {"--site", "2,48", "--satellite",
      std::string_view("1234567890123456789012345678901234567890"
                       "12345678901234567890123456789012345678"
                       "90x")},
     "",
     "",
     "orbical : position orbitale « 1234567890123456789012345678901234567890123456789012345678"
     "9012345678901234567890… » : ce n'est pas un nombre décimal" +
         usage_hint,
     2},
    {"a satellite by a name written otherwise",
     {"--site", "2.35,48.85", "--satellite", "Hot Bird", "--date", "2026-06-21"},
     "",
     "Satellite         : 13° E ; date 2026-06-21\n",
     "",
     0},
    {"a family and a position with a decimal comma",
     {"--site", "2.35,48.85", "--satellite", "astra 19,2", "--format", "json"},
     "",
     "\"today_satellite\":\"Astra 1N/1P\"",
     "",
     0},
    {"a satellite by its package",
     {"--site", "2.35,48.85", "--satellite", "fransat", "--format", "json"},
     "",
     "\"today_satellite\":\"Eutelsat 5 West B\"",
     "",
     0},
    {"a name that several satellites answer to",
     {"--site", "2.35,48.85", "--satellite", "astra"},
     "",
     "",
     "orbical : satellite « astra » : plusieurs satellites de la table du 2026-08-22 répondent "
     "à ce nom : Astra 4A & SES 5 (4.8° E), Astra 1N/1P (19.2° E), Astra 3C (23.5° E), Astra "
     "2E/2F/2G (28.2° E)" +
         usage_hint,
     2},
    {"a name that no satellite has",
     {"--site", "2.35,48.85", "--satellite", "Zorglub"},
     "",
     "",
     "orbical : satellite « Zorglub » : ni une position ni un nom de la table du 2026-08-22 "
     "(orbical --list --today)" +
         usage_hint,
     2},
    {"a second satellite by its name",
     {"--site", "2.35,48.85", "--satellite", "19.2", "--second", "hotbird", "--format", "json"},
     "",
     "\"second_position\":13.0,\"second_satellite\":\"Hotbird 13F/13G\"",
     "",
     0},
    {"a dish too small for the beam's formula",
     {"--site", "2,48", "--satellite", "19.2", "--dish", "5"},
     "",
     "",
     "orbical : diamètre de l'antenne « 5 » hors limites : il est compris entre 10 et 1000 cm" +
         usage_hint,
     2},
    {"a second satellite beyond the orbit's positions",
     {"--site", "2,48", "--satellite", "19.2", "--second", "370"},
     "",
     "",
     "orbical : position orbitale « 370 » hors limites : elle est comprise entre -180 et 180 "
     "degrés (ou entre 0 et 360 vers l'est)" +
         usage_hint,
     2},
    {"an obstacle at no distance",
     {"--site", "2,48", "--satellite", "19.2", "--obstacle", "0"},
     "",
     "",
     "orbical : distance de l'obstacle « 0 » hors limites : elle est comprise entre 0 et 10000 m" +
         usage_hint,
     2},
    {"the motor with a batch",
     {"--batch", "--motor"},
     "",
     "",
     "orbical : l'option --motor ne s'emploie pas avec --batch" + usage_hint,
     2},
    {"today without the list",
     {"--today"},
     "",
     "",
     "orbical : --today s'emploie avec --list" + usage_hint,
     2},
    {"today's list in CSV",
     {"--list", "--today", "--format", "csv"},
     "",
     "table_date,position,name,note,operator,region,known_for,sources\n"
     "2026-08-22,-119.0,Anik F3 & T8 & EchoStar 14,,Telesat / DirecTV / EchoStar,North "
     "America,\"Dish Network (119°W, its first slot; EchoStar XIV)\",A;B;R49\n",
     "",
     0},
    {"today's list in JSON, dated",
     {"--list", "--today", "--format", "json"},
     "",
     "{\"table_date\":\"2026-08-22\",\"satellites\":[{\"position\":-119.0,",
     "",
     0},
    {"the visible satellites with a satellite",
     {"--site", "2,48", "--visible", "--satellite", "19.2"},
     "",
     "",
     "orbical : --visible s'emploie avec --site seul, et --format au plus" + usage_hint,
     2},
    {"the visible satellites beyond the pole",
     {"--site", "2,95", "--visible"},
     "",
     "",
     "orbical : latitude « 95 » hors limites : elle est comprise entre -90 et 90 degrés ; "
     "l'ordre est longitude puis latitude.\n",
     1},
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
     "orbical : il manque la valeur de --site" + usage_hint,
     2},
    {"an option before another's value",
     {"--site", "--satellite", "19.2"},
     "",
     "",
     "orbical : il manque la valeur de --site" + usage_hint,
     2},
    {"an unknown time zone",
     {"--site", "2,48", "--satellite", "19.2", "--tz", "Mars/Olympus"},
     "",
     "",
     "orbical : fuseau horaire « Mars/Olympus » inconnu de la base des fuseaux du système "
     "(Europe/Paris, Pacific/Noumea…).\n",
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
     "orbical : --list s'emploie seul, avec --today et --format au plus" + usage_hint,
     2},

    {"batch: every line good, each record with its input",
     {"--batch"},
     "-100,35,-90\n-100,35,-90,25\n",
     "{\"line\":1,\"longitude\":-100,\"latitude\":35,\"position\":-90,\"date\":\"2026-06-21\","
     "\"offset\":null,\"azimuth\":162.9,\"azimuth_from_south\":17.1,",
     "",
     0},
    {"batch: a line's offset in its record",
     {"--batch"},
     "-100,35,-90,25\n",
     "\"offset\":25,\"azimuth\":162.9,",
     "",
     0},
    {"batch: a bad line among good ones",
     {"--batch"},
     "-100,35,-90\n1,95,3\nabc\n-100, 35 , -90 \r\n,,\n",
     "{\"line\":2,\"longitude\":1,\"latitude\":95,\"position\":3,\"date\":\"2026-06-21\","
     "\"offset\":null,\"error\":{\"code\":\"latitude_out_of_range\",\"message\":\"latitude « 95 » "
     "hors limites : elle est comprise entre -90 et 90 degrés ; l'ordre est longitude puis "
     "latitude\"}}\n{\"line\":3,",
     "orbical : ligne 2 : latitude « 95 » hors limites : elle est comprise entre -90 et 90 "
     "degrés ; l'ordre est longitude puis latitude.\n"
     "orbical : ligne 3 : « abc » : une ligne s'écrit lon,lat,pos ou lon,lat,pos,offset.\n"
     "orbical : ligne 5 : longitude «  » : ce n'est pas un nombre décimal.\n",
     1},
    {"batch: a line's offset", {"--batch", "--format", "csv"}, "-100,35,-90,25\n", ",23.0,", "", 0},
    {"batch: csv records carry their input and an error column",
     {"--batch", "--format", "csv"},
     "-100,35,-90\n2,4x,19.2\n",
     "line,longitude,latitude,position,date,offset,azimuth,",
     "orbical : ligne 2 : latitude « 4x » : ce n'est pas un nombre décimal.\n",
     1},
    {"batch: a refused csv record names its error in the last column",
     {"--batch", "--format", "csv"},
     "2,4x,19.2\n",
     // After the date: the offset's cell, the twenty figures' cells, then the error's.
     "\n1,2,,19.2,2026-06-21" + std::string(22, ',') +
         "latitude « 4x » : ce n'est pas un nombre décimal\n",
     "orbical : ligne 1 : latitude « 4x » : ce n'est pas un nombre décimal.\n",
     1},
    {"batch: blank lines, comments, a header and a byte-order mark",
     {"--batch"},
     "\xEF\xBB\xBF# Paris\nLongitude,Latitude,Position\n\n  \n# the textbook\n-100,35,-90\n",
     "{\"line\":6,\"longitude\":-100,\"latitude\":35,",
     "",
     0},
    {"batch: columns named in another order, with a date and quoted fields",
     {"--batch"},
     "date,lat,lon,pos\n2026-06-21,\"35\",\"-100\",-90\n",
     "{\"line\":2,\"longitude\":-100,\"latitude\":35,\"position\":-90,\"date\":\"2026-06-21\","
     "\"offset\":null,\"azimuth\":162.9,",
     "",
     0},
    {"batch: a line's own date",
     {"--batch", "--date", "2027-01-01"},
     "longitude,latitude,position,date\n-100,35,-90,2026-03-20\n-100,35,-90,\n",
     "\"date\":\"2026-03-20\",",
     "",
     0},
    {"batch: a header with an unknown column stops it",
     {"--batch"},
     "lon,lat,pos,hauteur\n-100,35,-90,3\n",
     "",
     "orbical : ligne 1 : colonne « hauteur » inconnue : longitude, latitude, position, date, "
     "offset, dish ou second.\n",
     2},
    {"batch: a date outside the model for every line",
     {"--batch", "--date", "2031-06-01"},
     "-100,35,-90\n",
     "\"declination\":null,",
     "",
     0},
    {"batch: a bad offset for every line, told once",
     {"--batch", "--offset", "50"},
     "-100,35,-90\n-100,35,-90\n",
     "",
     "orbical : angle d'offset « 50 » hors limites : il est compris entre 0 et 45 degrés (0 pour "
     "une antenne à foyer centré).\n",
     2},
    // Paris toward 19.2 E: 80 cm, a beam of 2.24; 13 E seen 6.80 apart and 1.37 higher, so
    // its LNB goes lower, and to the left (it lies west).
    {"batch: a header naming a dish and a second satellite",
     {"--batch"},
     "lon,lat,pos,dish,second\n2.35,48.85,19.2,80,13\n",
     "\"screen_below_horizon\":false,\"dish\":80,\"beam_width\":2.24,\"azimuth_step\":1.32,"
     "\"elevation_step\":1.12,\"second_position\":13.0,\"second_satellite\":\"Hotbird 13F/13G\","
     "\"second_elevation\":33.0,\"second_separation\":6.80,\"second_azimuth_offset\":7.89,"
     "\"second_elevation_offset\":1.37,\"second_lnb_side\":\"left\",\"second_lnb_height\":"
     "\"lower\",",
     "",
     0},
    {"batch: a line with neither under such a header is a plain record",
     {"--batch"},
     "lon,lat,pos,dish,second\n2.35,48.85,19.2,,\n",
     "\"screen_below_horizon\":false}\n",
     "",
     0},
    {"batch: --dish for the lines without their own",
     {"--batch", "--dish", "100"},
     "2.35,48.85,19.2\n",
     "\"screen_below_horizon\":false,\"dish\":100,\"beam_width\":1.79,",
     "",
     0},
    {"batch: a line's own dish before --dish",
     {"--batch", "--dish", "100"},
     "lon,lat,pos,dish\n2.35,48.85,19.2,60\n",
     "\"dish\":60,\"beam_width\":2.99,",
     "",
     0},
    {"batch: --second by a package's name",
     {"--batch", "--second", "fransat"},
     "2.35,48.85,19.2\n",
     "\"screen_below_horizon\":false,\"second_position\":-5.0,\"second_satellite\":\"Eutelsat 5 "
     "West B\",",
     "",
     0},
    {"batch: the sweep's steps need the satellite in sight, the beam does not",
     {"--batch", "--dish", "80"},
     "-100,35,60\n",
     "\"dish\":80,\"beam_width\":2.24,\"azimuth_step\":null,\"elevation_step\":null}",
     "",
     0},
    {"batch: a second satellite behind the earth has no LNB",
     {"--batch", "--second", "-150"},
     "2.35,48.85,19.2\n",
     "\"second_separation\":null,\"second_azimuth_offset\":null,",
     "",
     0},
    {"batch: a dish out of bounds refuses its line, which carries it",
     {"--batch"},
     "lon,lat,pos,dish\n2.35,48.85,19.2,5\n",
     "\"offset\":null,\"dish\":5,\"error\":{\"code\":\"dish_out_of_range\",\"message\":\"diamètre "
     "de l'antenne « 5 » hors limites : il est compris entre 10 et 1000 cm\"}}\n",
     "orbical : ligne 2 : diamètre de l'antenne « 5 » hors limites : il est compris entre 10 et "
     "1000 cm.\n",
     1},
    {"batch: a dish that is no number",
     {"--batch"},
     "lon,lat,pos,dish\n2.35,48.85,19.2,8O\n-100,35,-90,\n",
     "\"dish\":null,\"error\":{\"code\":\"not_a_number\",",
     "orbical : ligne 2 : diamètre de l'antenne « 8O » : ce n'est pas un nombre décimal.\n",
     1},
    {"batch: a second satellite beyond the orbit's positions refuses its line, which carries it",
     {"--batch"},
     "lon,lat,pos,second\n2.35,48.85,19.2,370\n",
     "\"second_position\":370.0,\"error\":{\"code\":\"position_out_of_range\",",
     "orbical : ligne 2 : position orbitale « 370 » hors limites : elle est comprise entre -180 "
     "et 180 degrés (ou entre 0 et 360 vers l'est).\n",
     1},
    {"batch: a second satellite's name that names several",
     {"--batch"},
     "lon,lat,pos,second\n2.35,48.85,19.2,astra\n",
     "\"second_position\":null,\"error\":{\"code\":\"not_a_number\",",
     "orbical : ligne 2 : satellite « astra » : plusieurs satellites de la table du 2026-08-22 "
     "répondent à ce nom : Astra 4A & SES 5 (4.8° E), Astra 1N/1P (19.2° E), Astra 3C (23.5° E), "
     "Astra 2E/2F/2G (28.2° E).\n",
     1},
    {"batch: a second satellite that is neither a position nor a name",
     {"--batch"},
     "lon,lat,pos,second\n2.35,48.85,19.2,nulle part\n",
     "\"second_position\":null,\"error\":",
     "orbical : ligne 2 : satellite « nulle part » : ni une position ni un nom de la table du "
     "2026-08-22 (orbical --list --today).\n",
     1},
    {"batch: a bad --dish for every line, told once",
     {"--batch", "--dish", "5"},
     "2.35,48.85,19.2\n2.35,48.85,19.2\n",
     "",
     "orbical : diamètre de l'antenne « 5 » hors limites : il est compris entre 10 et 1000 cm.\n",
     2},
    {"batch: a bad --second for every line, told once",
     {"--batch", "--second", "nulle part"},
     "2.35,48.85,19.2\n2.35,48.85,19.2\n",
     "",
     "orbical : satellite « nulle part » : ni une position ni un nom de la table du 2026-08-22 "
     "(orbical --list --today).\n",
     2},
    {"batch: csv columns for the dish and the second satellite a header names",
     {"--batch", "--format", "csv"},
     "lon,lat,pos,second,dish\n",
     ",screen_below_horizon,dish,beam_width,azimuth_step,elevation_step,second_position,"
     "second_satellite,second_elevation,second_separation,second_azimuth_offset,"
     "second_elevation_offset,second_lnb_side,second_lnb_height,second_tilt,"
     "second_monoblocks_fitting,error\n",
     "",
     0},
    {"batch: csv columns for --dish, and its cells",
     {"--batch", "--format", "csv", "--dish", "80"},
     "2.35,48.85,19.2\n",
     ",screen_below_horizon,dish,beam_width,azimuth_step,elevation_step,error\n1,2.35,48.85,"
     "19.2,",
     "",
     0},
    {"batch: a csv line's dish cells",
     {"--batch", "--format", "csv", "--dish", "80"},
     "2.35,48.85,19.2\n",
     ",false,80,2.24,1.32,1.12,\n",
     "",
     0},
    {"batch: a day that does not exist for every line, told once",
     {"--batch", "--date", "2027-02-29"},
     "-100,35,-90\n",
     "",
     "orbical : date « 2027-02-29 » : ce jour n'existe pas.\n",
     2},
};

// Holds no state, so rows cannot influence each other through it; it only ties the parameter type
// to the suite. The plain tests further down share the name but not this class: TEST derives from
// testing::Test, so GetParam is not available there. The prefix given at instantiation keeps the
// two suites apart.
class FiguresCommandLine : public ::testing::TestWithParam<Case> {};

// Runs one row and checks the three things a script could see: standard output, the error text and
// the status. The checks do not stop at the first failure, so a wrong row reports all of its
// differences at once.
TEST_P(FiguresCommandLine, WritesWhereItShouldWithItsStatus) {
    // The parameter is kept by GoogleTest for the length of the test, so a reference is enough.
    const Case& c = GetParam();
    // No day is passed, so every row runs on 2026-06-21 unless it gives --date or, in a batch, a
    // date on the line itself.
    const Written w = run(c.arguments, c.input);
    // The empty case needs its own branch: find("") succeeds at position 0 of any text, so a row
    // that expects silence on standard output would otherwise accept everything.
    if (c.output.empty())
        EXPECT_EQ(w.output, "");
    else
        EXPECT_NE(w.output.find(c.output), std::string::npos) << w.output;
    EXPECT_EQ(w.error, c.error);
    // Checked apart from the texts, because a batch can write good records and still end with 1.
    EXPECT_EQ(w.status, c.status);
}

// Each row becomes a test of its own, so one that fails neither stops nor hides the others.
// GoogleTest requires the generated names to be distinct within an instantiation, so a new row
// needs a name that no other row has.
INSTANTIATE_TEST_SUITE_P(Arguments, FiguresCommandLine, ::testing::ValuesIn(cases),
                         test::by_case_name);

// Cuts a text at a separator with std::getline. A separator at the very end opens no further part:
// "a\nb\n" gives two parts, not three, and an empty text gives none. Separators side by side do
// give an empty part, so "a,,b" has three. Quotes mean nothing to it, so it suits only CSV lines
// in which no cell contains a comma.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    // The loop ends when getline finds nothing more to read. A last part without a separator after
    // it is still returned, which matters for the last cell of a CSV line.
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The csv line has a cell for every column, the json object a field for every one of them,
// in the same order, and both give the same values.
TEST(FiguresCommandLine, CsvColumnsAreTheJsonFields) {
    // The offset is there to give the bracket column a figure that depends on an option: 48.0 -
    // 25.0 = 23.0 degrees.
    const std::vector<std::string_view> site = {"--site", "-100,35",  "--satellite",
                                                "-90",    "--offset", "25"};
    // Two copies of the same list, so that the runs differ in their format and in nothing else;
    // any difference in value then comes from the writing.
    std::vector<std::string_view> as_csv = site, as_json = site;
    as_csv.insert(as_csv.end(), {"--format", "csv"});
    as_json.insert(as_json.end(), {"--format", "json"});
    // Part 0 is the header and part 1 the figures. The line break that ends the output adds no
    // third part.
    const std::vector<std::string> lines = split(run(as_csv).output, '\n');
    // Fatal, because the next lines index both parts.
    ASSERT_EQ(lines.size(), 2u);
    // A plain cut at commas is enough as long as this satellite's cells need no quoting. A quoted
    // cell with a comma inside would count as two and fail the size check below.
    const std::vector<std::string> columns = split(lines[0], ',');
    // The last cell must not be empty here, since split drops an empty part at the end and the
    // counts would then differ by one.
    const std::vector<std::string> cells = split(lines[1], ',');
    // Fatal, because the loop counts over the columns and reads the cells with the same index.
    ASSERT_EQ(columns.size(), cells.size());
    const std::string json = run(as_json).output;
    // Carried over from one column to the next and never moved back. That is what checks the
    // order: a field written before its predecessor in the header lies behind the search and is
    // not found.
    std::size_t at = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Both quotes belong to the key. Without the first, elevation would also match the end of
        // bracket_elevation; without the second, azimuth would match the start of
        // azimuth_from_south.
        const std::string key = "\"" + columns[i] + "\":";
        at = json.find(key, at);
        // Fatal, because npos plus the key's length would wrap round to a small index, and the
        // next line would read an unrelated part of the object.
        ASSERT_NE(at, std::string::npos) << columns[i];
        // The two extra characters leave room for the quotes around a text value: a
        // seven-character cell such as WMM2025 takes nine in JSON. For a number they just take in
        // what follows, so 162.9 is looked for in a window of seven characters.
        const std::string value = json.substr(at + key.size(), cells[i].size() + 2);
        // An empty cell is found in any window, so for such a column only the presence of the
        // field and its place are checked, not its value.
        EXPECT_NE(value.find(cells[i]), std::string::npos) << columns[i] << ": " << value;
    }
}

// Without --date the date of today is taken, which a date outside the model refuses.
TEST(FiguresCommandLine, TakesTodayWithoutADate) {
    // There is no --date here, on purpose: the day can only come from the third argument of run.
    const std::vector<std::string_view> site = {"--site", "-100,35",  "--satellite",
                                                "-90",    "--format", "json"};
    // Looks at the first sun time, not at an echoed date, so it shows that the day passed in
    // reached the computation itself. The T at the end requires the full date to stand before the
    // time.
    EXPECT_NE(run(site, {}, {2027, 3, 20}).output.find("\"sun_times\":[\"2027-03-20T"),
              std::string::npos);
    // Past the magnetic model: the figures but the compass's, and no error.
    const Written later = run(site, {}, {2031, 1, 1});
    // The sun needs no magnetic model, so its times must still be there a year after the model's
    // last day, 2030-01-01.
    EXPECT_NE(later.output.find("\"sun_times\":[\"2031-01-01T"), std::string::npos);
    // The field stays in the object with null as its value, so a reader of the JSON finds the same
    // fields whatever the day.
    EXPECT_NE(later.output.find("\"declination\":null"), std::string::npos);
    // A missing declination counts as a result, not as a refusal, so the error stream has to stay
    // empty.
    EXPECT_EQ(later.error, "");
}

// Standard input is read for a sound batch only: a refused command line or --help answers at
// once, rather than after an end of input that a terminal would wait for.
TEST(FiguresCommandLine, ReadsStandardInputForTheBatchOnly) {
    // Asks the parse alone, which is given no input at all: the decision to read has to be made
    // from the arguments. The list is taken by value so that the calls below can pass plain
    // braces.
    const auto reads_standard_input = [](std::vector<std::string_view> arguments) {
        return parse_command_line(arguments).action == Command::Action::batch;
    };
    // The smallest batch: the sites come from the input, so the option needs no other beside it.
    EXPECT_TRUE(reads_standard_input({"--batch"}));
    // The place of --batch among the options must not matter, even behind an option that takes a
    // value.
    EXPECT_TRUE(reads_standard_input({"--format", "csv", "--batch"}));
    // Without arguments the program goes to its screens, which take keys and not a list of sites.
    EXPECT_FALSE(reads_standard_input({}));
    EXPECT_FALSE(reads_standard_input({"--help"}));
    // Help wins over a valid batch, so somebody who adds --help to a command at a terminal gets
    // the answer straight away.
    EXPECT_FALSE(reads_standard_input({"--batch", "--help"}));
    // A batch is written in JSON or CSV only. The refusal of text has to come from the parse,
    // before a single line is waited for.
    EXPECT_FALSE(reads_standard_input({"--batch", "--format", "text"}));
    // One site with its satellite is complete on the command line, so nothing is left to read.
    EXPECT_FALSE(reads_standard_input({"--site", "2,48", "--satellite", "3"}));
}

// One record for each input line, in order, a refused one among them: a script matches
// answers to sites by their line numbers.
TEST(FiguresCommandLine, BatchWritesARecordForEachLineInOrder) {
    // Four lines with four different parts to play: a good one, a latitude of 95 that is refused,
    // a satellite below the horizon, and the first line again. The last has no line break after it
    // and must still give a record.
    const Written w = run(std::vector<std::string_view>{"--batch"},
                          "-100,35,-90\n1,95,3\n6,48,-120\n-100,35,-90");
    const std::vector<std::string> lines = split(w.output, '\n');
    // Fatal, because the checks below index up to the fourth record. Four also shows that the
    // refused line kept its place and was not left out.
    ASSERT_EQ(lines.size(), 4u);
    // Records count from 1 and the vector from 0, hence i + 1. rfind with position 0 can only
    // match at the very start, so it serves as a "begins with" test, and the comma after the
    // number keeps 1 from matching 10.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("{\"line\":" + std::to_string(i + 1) + ",", 0), 0u) << lines[i];
    // substr(1) drops the brace, because here the line number and the input come before the
    // azimuth.
    EXPECT_NE(lines[0].find(textbook_json.substr(1)), std::string::npos);
    // The refusal is also told inside the record by a fixed code, so a script need not read the
    // French message or match it up from the error stream.
    EXPECT_NE(lines[1].find("\"error\":{\"code\":\"latitude_out_of_range\""), std::string::npos);
    // A satellite out of sight gives a full record with its flag set; it is not an error and does
    // not by itself raise the status.
    EXPECT_NE(lines[2].find("\"below_horizon\":true"), std::string::npos);
    // Cutting at the longitude removes the line number, the one field that should differ. All the
    // rest must be the same to the character, which shows that neither the refused line nor the
    // one below the horizon left anything behind that changes a later record.
    EXPECT_EQ(lines[3].substr(lines[3].find(",\"longitude")),
              lines[0].substr(lines[0].find(",\"longitude")));
    // One refused line out of four is enough for 1, although the other three were computed and
    // written.
    EXPECT_EQ(w.status, 1);
}

}  // namespace
}  // namespace orbical
