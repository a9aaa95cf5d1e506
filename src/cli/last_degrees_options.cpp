/*
 * Turns the typed option texts into the query's numbers, stopping at the first refused value with
 * the French line that says why. The texts are read in the order dish, obstacle, second, and one
 * that was not typed leaves the query's own value in place. A refusal may come after earlier
 * values were stored, so the query is complete only when nothing is returned.
 */
#include "cli/last_degrees_options.h"

#include "cli/figures_options.h"
#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/satellite_choice.h"

namespace orbical {

namespace {

std::string beyond(std::string_view what, std::string_view text, std::string_view range) {
    return joined({what, " ", quoted(text), " hors limites : ", range});
}

}  // namespace

std::optional<std::string> read_last_degrees(const LastDegreesTexts& typed,
                                             LastDegreesQuery& query) {
    if (typed.dish) {
        const auto cm = parse_decimal(*typed.dish);
        if (!cm) return not_a_number("diamètre de l'antenne", *typed.dish);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too;
        // 10 and 1000 themselves pass.
        if (!(*cm >= smallest_dish_cm && *cm <= largest_dish_cm))
            return beyond("diamètre de l'antenne", *typed.dish,
                          joined({"il est compris entre ", fixed_text(smallest_dish_cm, 0), " et ",
                                  fixed_text(largest_dish_cm, 0), " cm"}));
        query.dish_cm = *cm;
    }
    if (typed.obstacle) {
        const auto m = parse_decimal(*typed.obstacle);
        if (!m) return not_a_number("distance de l'obstacle", *typed.obstacle);
        // Zero is refused, while 10000 is still taken.
        if (!(*m > 0.0 && *m <= farthest_obstacle_m))
            return beyond("distance de l'obstacle", *typed.obstacle,
                          joined({"elle est comprise entre 0 et ",
                                  fixed_text(farthest_obstacle_m, 0), " m"}));
        query.obstacle_m = *m;
    }
    if (typed.second) {
        const SatelliteChoice second = read_satellite(*typed.second);
        if (!second.position) return second.refusal;
        if (!within_longitudes(*second.position))
            return refusal_message(FiguresRefusal::satellite, *typed.second);
        query.second = *second.position;
    }
    query.motor = typed.motor;
    return std::nullopt;
}

}  // namespace orbical
