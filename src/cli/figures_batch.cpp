/*
 * Reads sites line by line and appends one record for each to the output, with a message as well
 * for each refused line. take_line wraps read_line, which skips blanks and comments, lets the
 * first remaining line name the columns, and passes the others to answer. The column order, the
 * line number and the flags for a header seen, a refusal or a stop live in the FiguresBatch and
 * carry over from line to line. A caller feeds the lines in order and calls end once after the
 * last; run_batch does this for a whole text.
 */
#include "cli/figures_batch.h"

#include <utility>

#include "cli/joined_text.h"
#include "console/printable.h"
#include "console/program_message.h"

namespace orbical {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_blank_or_comment(std::string_view line) {
    const std::string_view text = trimmed(line);
    return text.empty() || text.front() == '#';
}

// A column's name, in any case.
std::string lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A first line of names, not numbers: every field holds a letter and reads as no coordinate.
bool is_header(const std::vector<std::string>& fields) {
    // One field without a letter is enough to make the line data: lon,lat,pos passes, while
    // 2.35,48.85,19.2 fails at its first field. An empty field fails too, so a header cannot leave
    // a column unnamed.
    for (const std::string& field : fields) {
        const bool letter =
            field.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_") !=
            std::string::npos;
        if (!letter || parse_degrees(field, Axis::longitude) ||
            parse_degrees(field, Axis::latitude))
            return false;
    }
    return true;
}

}  // namespace

// Yields at least one field, even for an empty line, and a trailing comma adds an empty one: "a,"
// gives "a" and "". The field counts checked in answer rest on this.
std::vector<std::string> csv_fields(std::string_view line) {
    std::vector<std::string> fields;
    // Room for a line's usual columns at once, rather than growing column by column.
    fields.reserve(8);
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // Inside quotation marks nothing is trimmed and commas are plain text. A doubled mark
            // adds one and skips its twin, so "a""b" reads as a"b; a single mark closes the field.
            // Without a closing mark the field runs to the end of the line.
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += line[i];
                }
            }
            // Whatever stands between the closing mark and the next comma is passed over, so i
            // rests on a comma or at the end, as in the unquoted branch.
            const std::size_t comma = line.find(',', i);
            i = comma == std::string_view::npos ? line.size() : comma;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field = std::string(trimmed(line.substr(i, end - i)));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) break;
        ++i;  // the comma
    }
    return fields;
}

// last_asked_ is computed from last_, which works because the class declares last_ first and
// members are initialised in that order.
FiguresBatch::FiguresBatch(const FiguresOptions& options, MomentZone zone)
    : options_(options), zone_(std::move(zone)), last_(options), last_asked_(last_.asked()) {}

std::string FiguresBatch::start() const {
    if (options_.format != FiguresFormat::csv) return {};
    return record_csv_header(last_asked_ ? last_.csv_names() : std::string()) + "\n";
}

void FiguresBatch::take_line(std::string_view line, std::string& out, std::string& errors) {
    // The start must stand before the first record, yet its columns are known only after read_line
    // has seen a possible header. So the position is noted first and the start is inserted there
    // afterwards. first_record_ turns false at the first line that is neither blank nor a comment.
    const std::size_t before = out.size();
    read_line(line, out, errors);
    if (!begun_ && !first_record_) {
        begun_ = true;
        out.insert(before, start());
    }
}

void FiguresBatch::end(std::string& out) {
    // The exchange marks the output as begun, so a second call adds nothing. An input of blanks
    // and comments alone still gets its CSV header here.
    if (!std::exchange(begun_, true)) out += start();
}

std::optional<std::string> FiguresBatch::read_header(const std::vector<std::string>& names) {
    struct Name {
        std::string_view name;
        Column column;
    };
    constexpr Name known[] = {
        {"longitude", Column::longitude}, {"lon", Column::longitude},
        {"lng", Column::longitude},       {"latitude", Column::latitude},
        {"lat", Column::latitude},        {"position", Column::position},
        {"pos", Column::position},        {"satellite", Column::position},
        {"date", Column::date},           {"offset", Column::offset},
        {"dish", Column::dish},           {"second", Column::second},
    };
    // The default order of longitude, latitude, position and offset gives way to the header's own.
    // A line's fields are then matched by index: after lat,lon,pos, field 0 is the latitude.
    columns_.clear();
    named_ = true;
    for (const std::string& name : names) {
        const std::string key = lower(name);
        const Name* found = nullptr;
        for (const Name& k : known)
            if (k.name == key) found = &k;
        if (!found)
            return joined({"ligne ", std::to_string(number_), " : colonne ", quoted(name),
                           " inconnue : longitude, latitude, position, date, offset, "
                           "dish ou second"});
        columns_.push_back(found->column);
        if (found->column == Column::dish) last_.name_dish();
        if (found->column == Column::second) last_.name_second();
    }
    // A dish or second column can turn this on even when the command line asked for neither, so it
    // is worked out again before start() is written.
    last_asked_ = last_.asked();
    // Only these three columns are required. The first one missing, in this order, is the one
    // named.
    for (const auto& [column, name] :
         {std::pair{Column::longitude, "longitude"}, std::pair{Column::latitude, "latitude"},
          std::pair{Column::position, "position"}}) {
        bool present = false;
        for (const Column c : columns_) present = present || c == column;
        if (!present)
            return joined({"ligne ", std::to_string(number_), " : il manque la colonne ", name});
    }
    return std::nullopt;
}

void FiguresBatch::read_line(std::string_view line, std::string& out, std::string& errors) {
    // Counted before any early return, so blank lines and comments count too and messages give the
    // line's place in the input: a bad site after a header and a blank line is "ligne 3".
    ++number_;
    if (stopped_) return;
    // Left in place, the mark would become part of the first field and spoil a column name, a
    // number or a leading #.
    if (number_ == 1 && line.substr(0, byte_order_mark.size()) == byte_order_mark)
        line.remove_prefix(byte_order_mark.size());
    // For input with CRLF line ends, where splitting at the line feed leaves the carriage return
    // behind.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (is_blank_or_comment(line)) return;
    const std::vector<std::string> fields = csv_fields(line);
    // Cleared by the first line with content, whether or not it is a header, so a later line of
    // names is answered as a site.
    const bool first = std::exchange(first_record_, false);
    if (first && is_header(fields)) {
        if (const auto wrong = read_header(fields)) {
            stopped_ = true;
            errors += program_message(joined({*wrong, ".\n"}));
        }
        return;
    }
    answer(fields, line, out, errors);
}

void FiguresBatch::answer(const std::vector<std::string>& fields, std::string_view line,
                          std::string& out, std::string& errors) {
    Record record;
    record.input.line = number_;
    // A copy for each line, so that a line's own date or offset does not carry over to the next.
    FiguresOptions options = options_;
    record.input.date = options.query.date;
    RecordError error;
    std::string_view dish, second;
    const auto refuse = [&](std::string_view code, std::string message) {
        error = {code, std::move(message)};
    };
    // Without a header the offset may be left out, so 3 or 4 fields are accepted. With one, the
    // count must equal the number of columns exactly.
    const std::size_t least = named_ ? columns_.size() : 3;
    if (fields.size() < least || fields.size() > columns_.size()) {
        refuse("wrong_field_count",
               named_ ? joined({quoted(line), " : une ligne a ", std::to_string(columns_.size()),
                                " champs, comme l'en-tête"})
                      : joined({quoted(line),
                                " : une ligne s'écrit lon,lat,pos ou lon,lat,pos,offset"}));
    } else {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string_view field = fields[i];
            switch (columns_[i]) {
                case Column::longitude:
                    options.typed.longitude = field;
                    break;
                case Column::latitude:
                    options.typed.latitude = field;
                    break;
                case Column::position:
                    options.typed.satellite = field;
                    break;
                case Column::offset:
                    // An empty offset keeps the command line's, just as an empty date keeps the
                    // common date.
                    if (!field.empty()) options.typed.offset = field;
                    break;
                case Column::dish:
                    dish = field;
                    break;
                case Column::second:
                    second = field;
                    break;
                case Column::date:
                    if (field.empty()) break;
                    options.date_text = field;
                    if (const auto date = parse_date(field))
                        options.query.date = *date;
                    else
                        refuse("bad_date",
                               joined({"date ", quoted(field), " : elle s'écrit AAAA-MM-JJ"}));
                    break;
            }
        }
        record.input.date = options.query.date;
        if (error.code.empty()) {
            options.typed = in_order(options.typed);
            SiteValues values = read_site_values(options.typed);
            // Filled in before values.wrong is looked at, so a record refused as not_a_number
            // still carries what read_site_values returned.
            record.input.longitude = values.longitude;
            record.input.latitude = values.latitude;
            record.input.position = values.satellite;
            record.input.offset = values.offset ? values.offset : options.query.offset;
            if (values.wrong)
                refuse("not_a_number", std::move(*values.wrong));
            else
                into_query(values, options.query);
        }
    }
    if (last_asked_)
        if (auto wrong = last_.read(dish, second); wrong && error.code.empty())
            error = std::move(*wrong);
    std::optional<InstallationFigures> figures;
    if (error.code.empty()) {
        FiguresAnswer answer = installation_figures(options.query);
        if (answer.figures)
            figures = std::move(answer.figures);
        else
            refuse(refusal_code(answer.refusal), refusal_with_hint(options, answer.refusal));
    }
    // The record points at figures and error, so both must live until it has been appended.
    if (figures) record.figures = &*figures;
    std::string more;
    if (last_asked_) {
        // A refused line passes null figures but still gets its part, because start() names those
        // CSV columns for the whole output.
        more = last_.more(options.format, options.query, figures ? &*figures : nullptr);
        record.more = more;
    }
    if (!error.code.empty()) {
        record.error = &error;
        any_refused_ = true;
        errors += program_message(
            joined({"ligne ", std::to_string(number_), " : ", error.message, ".\n"}));
    }
    if (options.format == FiguresFormat::csv)
        append_record_csv(out, record, zone_);
    else
        append_record_json(out, record, zone_);
    out += '\n';
}

BatchOutput run_batch(const FiguresOptions& options, std::string_view input,
                      const MomentZone& zone) {
    FiguresBatch batch(options, zone);
    BatchOutput out;
    // The last line counts with or without a line feed: "a\nb" gives two lines, and "a\n" gives
    // one, with no empty line after it.
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        batch.take_line(input.substr(start, end - start), out.lines, out.errors);
        start = end + 1;
    }
    batch.end(out.lines);
    out.status = batch.status();
    return out;
}

}  // namespace orbical
