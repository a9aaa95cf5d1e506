// The batch a line at a time: CSV fields as a spreadsheet writes them, and each record out as
// soon as its line is in.
#include "cli/figures_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbical {
namespace {

TEST(CsvFields, ReadQuotingAsASpreadsheetWritesIt) {
    const struct {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"2.35,48.85,19.2", {"2.35", "48.85", "19.2"}},
        {" 2.35 ,\t48.85, 19.2 ", {"2.35", "48.85", "19.2"}},
        {"\"2.35\",\"48.85\",19.2", {"2.35", "48.85", "19.2"}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"\"say \"\"no\"\"\",x", {"say \"no\"", "x"}},
        {"a,,b,", {"a", "", "b", ""}},
        {"", {""}},
        {"\"unclosed,a", {"unclosed,a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(csv_fields(c.line), c.fields) << c.line;
}

// A record is written when its line is read, not at the end of the input; the CSV header
// comes first, a comment and a header line give none.
TEST(FiguresBatch, WritesEachRecordAsItsLineIsRead) {
    FiguresOptions options;
    options.format = FiguresFormat::csv;
    options.query.date = {2026, 6, 21};
    FiguresBatch batch(options, {});
    EXPECT_EQ(batch.start().rfind("line,longitude,latitude,position,date,offset,", 0), 0u);
    std::string out, errors;
    batch.read_line("# sites", out, errors);
    batch.read_line("lat,lon,pos", out, errors);
    EXPECT_EQ(out, "");
    batch.read_line("35,-100,-90", out, errors);
    EXPECT_EQ(out.rfind("3,-100,35,-90,2026-06-21,,162.9,17.1,", 0), 0u) << out;
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(batch.any_refused());
}

}  // namespace
}  // namespace orbical
