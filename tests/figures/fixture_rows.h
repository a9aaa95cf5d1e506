// The rows of a CSV fixture written beside the tests (no quoted fields), its header left out.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orbical::test {

inline std::vector<std::vector<std::string>> fixture_rows(const std::string& name) {
    std::ifstream file(std::string(ORBICAL_FIXTURE_DIR) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace orbical::test
