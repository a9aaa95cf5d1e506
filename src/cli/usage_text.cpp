/*
 * Puts together what --help and --version print. The help alternates fixed French passages with
 * the option lists made from the option table, so names, values and their explanations come from
 * the rows, while the synopsis, the keys and the environment variables are typed here by hand. The
 * passages are cut where a generated part goes in, and their order and line ends must fit each
 * other.
 */
#include "cli/usage_text.h"

#include <string_view>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/option_table.h"
#include "console/program_version.h"

namespace orbical {

namespace {

// The usage lines do not come from the option table: a new option or a changed value name has to
// be written here as well. The passage ends with the "Options :" heading, so the list of the
// answer group must follow it directly.
constexpr std::string_view synopsis_and_keys =
    "Usage : orbical [-h | --help | --version]\n"
    "        orbical --site LON,LAT --satellite POS [--date AAAA-MM-JJ]\n"
    "                [--offset DEG] [--dish CM] [--obstacle D] [--motor]\n"
    "                [--second POS] [--format text|json|csv]\n"
    "                [--tz FUSEAU] [--no-sun]\n"
    "        orbical --batch [--date AAAA-MM-JJ] [--offset DEG] [--dish CM]\n"
    "                [--second POS] [--format json|csv] [--tz FUSEAU] [--no-sun]\n"
    "        orbical --list [--today] [--format text|json|csv]\n"
    "        orbical --site LON,LAT --visible [--format text|json|csv]\n"
    "\n"
    "ORBICAL indique où pointer une antenne parabolique vers un satellite\n"
    "géostationnaire. On tape la longitude et la latitude du lieu de l'antenne,\n"
    "on choisit un satellite dans la liste ou on tape sa position orbitale ; le\n"
    "programme donne l'azimut (cap de l'antenne, 180 plein sud) et le site\n"
    "(élévation au-dessus de l'horizon).\n"
    "\n"
    "Le programme occupe tout l'écran : il lui faut un terminal interactif d'au\n"
    "moins 80 × 25 caractères.\n"
    "\n"
    "Touches du menu principal :\n"
    "  E  explications des calculs\n"
    "  C  calculs de pointage d'antenne\n"
    "  L  liste des satellites disponibles\n"
    "  A  auteurs de ce programme et conditions d'utilisation\n"
    "  Q  quitter\n"
    "\n"
    "Options :\n";

// The leading line end makes a blank line, since the list before it has already ended its last
// line.
constexpr std::string_view figures_title = "\nLes chiffres de l'installateur, sans les écrans :\n";

// Stops inside a parenthesis, after a blank, because the magnetic model's name comes next.
constexpr std::string_view figures_said =
    "Ils donnent l'azimut vrai et à la boussole (déclinaison du modèle ";

// Begins by closing that parenthesis, so it reads properly only straight after the model's name.
// It also supplies the line end that finishes the whole help.
constexpr std::string_view figures_and_environment =
    "),\n"
    "l'élévation, l'inclinaison du LNB, la distance du satellite, l'angle du support\n"
    "et les heures où le soleil est dans l'axe de l'antenne, pour régler le cap sur\n"
    "l'ombre ; puis les derniers degrés : le satellite d'aujourd'hui à cette\n"
    "position, ses voisins sur l'arc vus du lieu, la hauteur d'obstacle permise, le\n"
    "faisceau et le balayage. Statut de sortie : 1 pour une valeur hors limites, 2\n"
    "pour un usage erroné.\n"
    "\n"
    "Variables d'environnement :\n"
    "  TERM           le type du terminal (couleurs, curseur, touches)\n"
    "  COLORTERM      truecolor ou 24bit : les couleurs exactes de l'écran PC\n"
    "  STY            posée par GNU screen, qui est alors reconnu\n"
    "  ORBICAL_SOUND  auto, audio ou bell : les tonalités sur la carte son ou par la\n"
    "                 sonnerie du terminal ; auto (par défaut) : la carte son, sauf\n"
    "                 sous SSH et sur la console Linux\n"
    "  SSH_CONNECTION, SSH_CLIENT, SSH_TTY\n"
    "                 posées sous SSH, qui est alors reconnu\n"
    "  LC_ALL, LC_CTYPE, LANG\n"
    "                 la locale, dont le jeu de caractères est celui du terminal\n"
    "\n"
    "Le manuel : man orbical\n";

}  // namespace

// Both lists end each of their lines, so the passage after the figures' list starts on a line of
// its own without a line end in front. Moving a part means checking the line ends on both sides of
// it.
std::string usage_text() {
    return joined({synopsis_and_keys, option_help(OptionGroup::answer), figures_title,
                   option_help(OptionGroup::figures), figures_said, magnetic_model_name,
                   figures_and_environment});
}

std::string version_text() {
    return joined({"orbical ", program_version, "\n"});
}

}  // namespace orbical
