/*
 * Holds the command line's options as one list of rows, built at first use and then read by
 * everything else here. A parse looks a row up by the argument typed or by its Option value, while
 * --help walks the same rows in order, one group at a time, to lay out its list. The rows do not
 * change once built, so the pointers and references handed out stay good for the run.
 */
#include "cli/option_table.h"

#include <cstdlib>
#include <vector>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "figures/today_satellites.h"

namespace orbical {

namespace {

// Where each group's help begins, in columns: the names and values stand before it.
constexpr std::size_t help_column(OptionGroup group) {
    // Each width is that of the group's longest entry plus two blanks. Two blanks, four places for
    // a short name and "--version" make 15, hence 17; "  --date AAAA-MM-JJ" makes 19, hence 21. A
    // longer entry needs a wider column here, or its help drops to the next line.
    return group == OptionGroup::answer ? 17 : 21;
}

// Built at run time, since some help texts join in the satellite table's date or the magnetic
// model's name and dates. Row order is the order --help prints, and an empty value column is what
// makes an option take no value.
std::vector<OptionRow> make_table() {
    using enum Option;
    constexpr OptionGroup answer = OptionGroup::answer, figures = OptionGroup::figures;
    return {{
        {help, answer, "--help", "-h", "", "affiche cette aide"},
        {version, answer, "--version", "", "", "affiche la version du programme"},
        {site, figures, "--site", "", "LON,LAT",
         "le lieu de l'antenne en degrés décimaux avec un point, est\n"
         "et nord positifs ; une lettre peut suivre (E, O, W, N, S)"},
        {satellite, figures, "--satellite", "", "POS",
         joined({"la position orbitale, est positif (19.2 ou 19.2E), ou un\n"
                 "nom ou un bouquet de la table du ",
                 today_satellites_date, " (\"Hot Bird\",\n\"astra 19,2\", \"fransat\")"})},
        {date, figures, "--date", "", "AAAA-MM-JJ",
         joined({"la date, aujourd'hui (UTC) par défaut ; le modèle\nmagnétique ",
                 magnetic_model_name, " vaut du ", magnetic_model_dates()})},
        {offset, figures, "--offset", "", "DEG",
         "l'angle d'offset d'une antenne offset, de 0 à 45 : l'angle\n"
         "du support est l'élévation moins cet angle"},
        {dish, figures, "--dish", "", "CM",
         "le diamètre de l'antenne, 60 par défaut : faisceau et\nbalayage"},
        {obstacle, figures, "--obstacle", "", "D",
         "la hauteur d'obstacle permise aussi à D mètres (toujours à\n5, 10, 20 et 50 m)"},
        {motor, figures, "--motor", "", "",
         "une antenne motorisée : la monture polaire, l'angle du\nmoteur et sa commande DiSEqC "
         "1.2"},
        {second, figures, "--second", "", "POS",
         "un deuxième LNB pour ce satellite (position ou nom) :\nl'écart, le côté, les monoblocs"},
        {format, figures, "--format", "", "FORMAT", "text (par défaut), json ou csv"},
        {tz, figures, "--tz", "", "FUSEAU",
         "les heures du soleil dans ce fuseau (Europe/Paris), de la\n"
         "base des fuseaux du système ; UTC par défaut"},
        {no_sun, figures, "--no-sun", "", "", "sans les heures du soleil (plus rapide)"},
        {batch, figures, "--batch", "", "",
         "un site par ligne sur l'entrée standard : lon,lat,pos\n"
         "[,offset], ou les colonnes que nomme une première ligne\n"
         "(longitude, latitude, position, date, offset) ; pour\n"
         "chacun une ligne en sortie dès sa ligne lue, json (par\n"
         "défaut) ou csv"},
        {list, figures, "--list", "", "", "les satellites de la liste et leurs positions"},
        {today, figures, "--today", "", "",
         joined({"avec --list : les satellites d'aujourd'hui (table du\n", today_satellites_date,
                 ")"})},
        {visible, figures, "--visible", "", "",
         "avec --site : les satellites d'aujourd'hui au-dessus de\nl'horizon, par azimut"},
    }};
}

}  // namespace

std::span<const OptionRow> option_table() {
    // Made once, at the first call. The span and the rows found through it point into this vector,
    // so it must not grow or be rebuilt later.
    static const std::vector<OptionRow> table = make_table();
    return table;
}

const OptionRow& option_row(Option option) {
    for (const OptionRow& row : option_table())
        if (row.option == option) return row;
    std::abort();  // every option has its row: a program without one cannot go on
}

const OptionRow* option_named(std::string_view argument) {
    for (const OptionRow& row : option_table()) {
        if (row.group == OptionGroup::answer) {
            // Without the test for an empty short name, an empty argument would match --version,
            // which has none.
            if (argument == row.name || (!row.short_name.empty() && argument == row.short_name))
                return &row;
        } else if (argument.substr(0, argument.find('=')) == row.name) {
            // Only what stands before "=" was compared: "--site=2,48" is cut to "--site", and with
            // no "=" the whole argument is kept. "--motor=1" finds its row too, so whether a value
            // is allowed must be asked of takes_value().
            return &row;
        }
    }
    return nullptr;
}

std::string option_help(OptionGroup group) {
    const std::size_t column = help_column(group);
    const std::string indent(column, ' ');
    std::string text;
    for (const OptionRow& row : option_table()) {
        if (row.group != group) continue;
        std::string left = "  ";
        // Four blanks take the place of "-h, ", so that --version lines up under --help.
        if (group == OptionGroup::answer)
            left += row.short_name.empty() ? "    " : joined({row.short_name, ", "});
        left += row.name;
        if (row.takes_value()) left += joined({" ", row.value});
        // A name too long for the column has its help on the next line.
        text += left.size() + 2 <= column ? left + std::string(column - left.size(), ' ')
                                          : joined({left, "\n", indent});
        // The indent follows each line end inside the help, which puts its further lines under the
        // first. The entry's own line end comes after the loop and gets no indent.
        for (const char c : row.help) {
            text += c;
            if (c == '\n') text += indent;
        }
        text += '\n';
    }
    return text;
}

}  // namespace orbical
