// The batch's dish and second satellite in CSV: whatever a line gives, good or refused, its
// row has a cell for every column of the header, so that a spreadsheet keeps them in line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/figures_batch.h"

namespace orbical {
namespace {

TEST(BatchLastDegrees, EveryCsvRowHasTheHeadersCells) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string input;
    } cases[] = {
        // Each: a good line, one without the values, a bad dish, a bad second satellite, a
        // latitude beyond the pole, a line of too few fields.
        {{"--batch", "--format", "csv"},
         "lon,lat,pos,dish,second\n2.35,48.85,19.2,80,13\n2.35,48.85,19.2,,\n"
         "2.35,48.85,19.2,5,13\n2.35,48.85,19.2,80,nulle part\n2,95,19.2,80,13\n1,2\n"},
        {{"--batch", "--format", "csv", "--dish", "80"},
         "2.35,48.85,19.2\n2,95,19.2\n-100,35,60\n1,2\n"},
        {{"--batch", "--format", "csv", "--second", "13"},
         "lon,lat,pos,dish\n2.35,48.85,19.2,\n2.35,48.85,19.2,5\n2,95,19.2,80\n1,2\n"},
        {{"--batch", "--format", "csv", "--second", "hotbird", "--dish", "60"},
         "lon,lat,pos,second\n2.35,48.85,19.2,-150\n2.35,48.85,19.2,\n2.35,48.85,19.2,astra\n"},
    };
    for (const auto& c : cases) {
        Command command = parse_command_line(c.arguments);
        ASSERT_EQ(command.action, Command::Action::batch) << c.input;
        command.options.query.date = {2026, 6, 21};
        const BatchOutput out = run_batch(command.options, c.input);
        std::vector<std::string> rows;
        for (std::size_t start = 0; start < out.lines.size();) {
            const std::size_t end = out.lines.find('\n', start);
            rows.push_back(out.lines.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_GT(rows.size(), 3u) << out.lines;
        const std::size_t columns = csv_fields(rows.front()).size();
        EXPECT_EQ(rows.front().substr(rows.front().rfind(',')), ",error");
        for (const std::string& row : rows) EXPECT_EQ(csv_fields(row).size(), columns) << row;
        EXPECT_EQ(out.status, 1) << c.input;
    }
}

}  // namespace
}  // namespace orbical
