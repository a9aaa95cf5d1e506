#include "app/command_line.h"

#include <cstdio>

#include "console/cp437.h"
#include "screens/program_version.h"

namespace orbical {

namespace {

constexpr std::string_view usage =
    "Usage : orbical [-h | --help | --version]\n"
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

std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument != "--help" && argument != "-h" && argument != "--version")
            return CommandLineReply{CommandLineReply::Stream::error,
                                    "orbical : argument inconnu « " + printable(argument) +
                                        " » ; orbical --help donne l'usage.\n",
                                    2};
    }
    if (arguments.empty()) return std::nullopt;
    if (arguments.front() == "--version")
        return CommandLineReply{CommandLineReply::Stream::output,
                                std::string("orbical ") + program_version + "\n", 0};
    return CommandLineReply{CommandLineReply::Stream::output, std::string(usage), 0};
}

std::string printable(std::string_view argument) {
    const auto escape = [](std::string& text, unsigned char code) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
        text += escaped;
    };
    std::string text;
    for (std::size_t i = 0; i < argument.size();) {
        const std::size_t start = i;
        const char32_t c = detail::next_utf8(argument, i);
        const std::string_view bytes = argument.substr(start, i - start);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            escape(text, static_cast<unsigned char>(c));  // C0, DEL and C1 controls
        } else if (c == U'\uFFFD' && bytes != "\uFFFD") {
            for (const char byte : bytes) escape(text, static_cast<unsigned char>(byte));
        } else {
            text += bytes;
        }
    }
    return text;
}

}  // namespace orbical
