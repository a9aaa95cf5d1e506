/*
 * Decides from the arguments alone whether the program answers with a text or goes on to its
 * screens. The figures options are tried first and handed over whole with the input; what remains
 * is checked for unknown arguments, and only then is the version or the usage chosen. Replies are
 * returned as data with their stream and exit status, so the caller does the printing. Text taken
 * from an unknown argument passes through printable before it enters a message.
 */
#include "app/command_line.h"

#include <cstdio>

#include "app/figures_command.h"
#include "app/figures_options.h"
#include "console/cp437.h"
#include "screens/program_version.h"

namespace orbical {

namespace {

// The reply carries this text as it stands, so it must keep its final line end. The exit statuses
// it promises bind the code: 2 for a wrong usage is the status reply_to_command_line gives an
// unknown argument.
constexpr std::string_view usage =
    "Usage : orbical [-h | --help | --version]\n"
    "        orbical --site LON,LAT --satellite POS [--date AAAA-MM-JJ]\n"
    "                [--offset DEG] [--format text|json|csv]\n"
    "        orbical --batch [--date AAAA-MM-JJ] [--offset DEG] [--format json|csv]\n"
    "        orbical --list [--format text|json|csv]\n"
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
    "Options :\n"
    "  -h, --help     affiche cette aide\n"
    "      --version  affiche la version du programme\n"
    "\n"
    "Les chiffres de l'installateur, sans les écrans :\n"
    "  --site LON,LAT     le lieu de l'antenne en degrés décimaux avec un point, est\n"
    "                     et nord positifs ; une lettre peut suivre (E, O, W, N, S)\n"
    "  --satellite POS    la position orbitale, est positif (19.2 ou 19.2E)\n"
    "  --date AAAA-MM-JJ  la date, aujourd'hui (UTC) par défaut ; le modèle\n"
    "                     magnétique WMM2025 vaut du 2025-01-01 au 2030-01-01\n"
    "  --offset DEG       l'angle d'offset d'une antenne offset : l'angle du support\n"
    "                     est l'élévation moins cet angle\n"
    "  --format FORMAT    text (par défaut), json ou csv\n"
    "  --batch            un site par ligne sur l'entrée standard :\n"
    "                     lon,lat,pos[,offset] ; pour chacun une ligne en sortie,\n"
    "                     json (par défaut) ou csv\n"
    "  --list             les satellites de la liste et leurs positions\n"
    "Ils donnent l'azimut vrai et à la boussole (déclinaison du modèle WMM2025),\n"
    "l'élévation, l'inclinaison du LNB, la distance du satellite, l'angle du support\n"
    "et les heures où le soleil est dans l'axe de l'antenne, pour régler le cap sur\n"
    "l'ombre. Statut de sortie : 1 pour une valeur hors limites, 2 pour un usage\n"
    "erroné.\n"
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

std::string unknown_argument_message(std::string_view argument) {
    return "orbical : argument inconnu « " + printable(argument) +
           " » ; orbical --help donne l'usage.";
}

std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input) {
    // Must come before the loop below, which would refuse --site and the other figures options as
    // unknown.
    if (asks_for_figures(arguments)) return figures_reply(arguments, input);
    // Every argument is looked at before any is answered, so "--help --foo" is refused with status
    // 2 and prints no usage. The first unknown one is the one named.
    for (const std::string_view argument : arguments) {
        if (argument != "--help" && argument != "-h" && argument != "--version")
            return CommandLineReply{
                CommandLineReply::Stream::error, unknown_argument_message(argument) + "\n", 2, {}};
    }
    // Has to precede front(), which needs at least one element.
    if (arguments.empty()) return std::nullopt;
    // From here on only the known options are left, and the first decides: "--version --help"
    // prints the version, "--help --version" the usage.
    if (arguments.front() == "--version")
        return CommandLineReply{CommandLineReply::Stream::output,
                                std::string("orbical ") + program_version + "\n",
                                0,
                                {}};
    return CommandLineReply{CommandLineReply::Stream::output, std::string(usage), 0, {}};
}

// Walks the text one decoded character at a time and copies the original bytes of those that may
// be shown, so accented letters come through unchanged.
std::string printable(std::string_view argument) {
    const auto escape = [](std::string& text, unsigned char code) {
        // Room for the backslash, the x, two hexadecimal digits and the closing null. The code is
        // an unsigned char so that it never needs more than two digits.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
        text += escaped;
    };
    std::string text;
    // No increment here: next_utf8 moves i past what it decoded, and start keeps where that began.
    for (std::size_t i = 0; i < argument.size();) {
        const std::size_t start = i;
        const char32_t c = detail::next_utf8(argument, i);
        const std::string_view bytes = argument.substr(start, i - start);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            // One escape for the character's code, not one for each of its bytes: U+009B, which
            // UTF-8 writes as C2 9B, becomes \x9B.
            escape(text, static_cast<unsigned char>(c));  // C0, DEL and C1 controls
        } else if (c == U'\uFFFD' && bytes != "\uFFFD") {
            // U+FFFD stands for bytes that could not be decoded, but it can also be typed.
            // Comparing the source bytes tells the two apart: EF BF BD is copied as it is, a stray
            // FF becomes \xFF.
            for (const char byte : bytes) escape(text, static_cast<unsigned char>(byte));
        } else {
            text += bytes;
        }
    }
    return text;
}

}  // namespace orbical
