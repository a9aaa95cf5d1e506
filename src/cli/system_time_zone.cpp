#include "cli/system_time_zone.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace orbical {

namespace {

// The C library takes an unknown name for UTC without a word: the zone's own file, which
// begins "TZif", says it exists. A name that climbs out of the database is none.
bool in_database(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    const char* folder = std::getenv("TZDIR");
    const std::string path =
        std::string(folder && *folder ? folder : "/usr/share/zoneinfo") + "/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string_view(magic, 4) == "TZif";
}

}  // namespace

std::optional<MomentZone> system_time_zone(std::string_view name) {
    if (!in_database(name)) return std::nullopt;
    const std::string value(name);
    if (setenv("TZ", value.c_str(), 1) != 0) return std::nullopt;
    tzset();
    return MomentZone{name, [](double utc_seconds) {
                          const auto t = static_cast<std::time_t>(utc_seconds);
                          std::tm local{};
                          if (!localtime_r(&t, &local)) return 0L;
                          return static_cast<long>(local.tm_gmtoff);
                      }};
}

}  // namespace orbical
