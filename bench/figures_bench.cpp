// The installer's figures: --batch throughput on one core for 100 000 sites (with and
// without the sun's hours, in the program and through the binary), the declination's cost
// beside geomagnetism's WMM2025 under Node on the same points in the same run, and the
// binary's size and the screens' start time (beside an earlier binary, when one is given).
//
//   orbical_figures_bench NODE_SCRIPT [BEFORE_BINARY]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli/figures_batch.h"
#include "figures/civil_date.h"
#include "figures/magnetic_field.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int sites = 100000;
constexpr int declination_points = 100000;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Sites from which a satellite is in view: within 60 degrees of longitude of one of the
// list's positions, from 60 S to 70 N, and a tenth of them with an offset dish.
std::string batch_input() {
    std::mt19937 random(19);
    std::uniform_real_distribution<double> longitude(-60, 60), latitude(-60, 70), offset(15, 28);
    const double positions[] = {60, 23.5, 19.2, 16, 13, 10, -1, -5, -19, -19, -27.5, -31};
    std::string input;
    char line[96];
    for (int i = 0; i < sites; ++i) {
        const double satellite = positions[i % 12];
        if (i % 10 == 0)
            std::snprintf(line, sizeof line, "%.4f,%.4f,%.1f,%.1f\n", satellite + longitude(random),
                          latitude(random), satellite, offset(random));
        else
            std::snprintf(line, sizeof line, "%.4f,%.4f,%.1f\n", satellite + longitude(random),
                          latitude(random), satellite);
        input += line;
    }
    return input;
}

double batch_rate(const std::string& input, bool with_sun) {
    orbical::FiguresOptions options;
    options.format = orbical::FiguresFormat::json;
    options.query.date = {2026, 6, 21};
    options.query.with_sun_times = with_sun;
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const orbical::BatchOutput out = orbical::run_batch(options, input);
        best = std::min(best, seconds(Clock::now() - start));
        if (out.status != 0) std::fprintf(stderr, "a bench line was refused\n");
    }
    return sites / best;
}

// The binary on a file of sites, its output to /dev/null: sites a second, best of three.
double binary_batch_rate(const std::string& input_file) {
    const std::string command = std::string("taskset -c 0 ") + ORBICAL_BINARY +
                                " --batch --date 2026-06-21 < " + input_file + " > /dev/null";
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "the binary failed\n");
        best = std::min(best, seconds(Clock::now() - start));
    }
    return sites / best;
}

struct Point {
    double year, latitude, longitude;
};

std::vector<Point> declination_input() {
    std::mt19937 random(2025);
    std::uniform_real_distribution<double> year(2025.0, 2029.8), latitude(-89, 89),
        longitude(-180, 180);
    std::vector<Point> points(declination_points);
    for (Point& p : points) p = {year(random), latitude(random), longitude(random)};
    return points;
}

// Nanoseconds a point, the field brought to each point's own date as geomagnetism's is.
double declination_ns(const std::vector<Point>& points) {
    double best = 1e9, sum = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        for (const Point& p : points)
            sum += orbical::MagneticField(p.year).declination(p.latitude, p.longitude);
        best = std::min(best, seconds(Clock::now() - start));
    }
    if (sum == 12345.678) std::puts("");  // keeps the sum
    return best * 1e9 / static_cast<double>(points.size());
}

std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

long file_size(const std::string& path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0 ? static_cast<long>(s.st_size) : -1;
}

// Milliseconds from the start of the program to its first output on an 80x25 terminal: the
// screens' start.
double one_start_ms(const std::string& binary) {
    int master = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const auto start = Clock::now();
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    pollfd ready{master, POLLIN, 0};
    const double ms = poll(&ready, 1, 5000) > 0 ? seconds(Clock::now() - start) * 1e3 : -1;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(master);
    return ms;
}

// The median start of each binary, their runs taken in turn so that the machine's load
// weighs on them alike.
std::vector<double> start_ms(const std::vector<std::string>& binaries) {
    constexpr int runs = 31;
    std::vector<std::vector<double>> times(binaries.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t b = 0; b < binaries.size(); ++b)
            times[b].push_back(one_start_ms(binaries[b]));
    std::vector<double> medians;
    for (auto& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: orbical_figures_bench NODE_SCRIPT [BEFORE_BINARY]\n");
        return 2;
    }
    const std::string input = batch_input();
    const std::string input_file = "figures_bench_sites.txt";
    std::ofstream(input_file) << input;

    std::printf(
        "Installer's figures, one core, %d sites (goals: 1 000 000/s without the sun's "
        "hours, 100 000/s with them)\n",
        sites);
    const double without_sun = batch_rate(input, false);
    const double with_sun = batch_rate(input, true);
    const double binary = binary_batch_rate(input_file);
    std::printf("  --batch in the program, without the sun  %10.0f sites/s  %s\n", without_sun,
                without_sun >= 1e6 ? "yes" : "NO");
    std::printf("  --batch in the program, with the sun     %10.0f sites/s  %s\n", with_sun,
                with_sun >= 1e5 ? "yes" : "NO");
    std::printf("  --batch through the binary, with the sun %10.0f sites/s  %s\n", binary,
                binary >= 1e5 ? "yes" : "NO");

    const std::vector<Point> points = declination_input();
    const std::string points_file = "figures_bench_points.csv";
    {
        std::ofstream out(points_file);
        out.precision(17);
        for (const Point& p : points)
            out << p.year << ',' << p.latitude << ',' << p.longitude << '\n';
    }
    const double ours = declination_ns(points);
    const std::string reply = command_output("node " + std::string(argv[1]) + " " + points_file);
    const double theirs = std::atof(reply.c_str());
    std::printf("\nDeclination on the same %d points (goal: 0.2 of geomagnetism's time or less)\n",
                declination_points);
    std::printf("  ORBICAL          %10.1f ns a point\n", ours);
    std::printf("  geomagnetism     %10.1f ns a point (Node)\n", theirs);
    std::printf("  ratio            %10.3f  %s\n", ours / theirs,
                ours <= 0.2 * theirs ? "yes" : "NO");

    std::vector<std::string> binaries = {ORBICAL_BINARY};
    if (argc > 2) binaries.push_back(argv[2]);
    const std::vector<double> starts = start_ms(binaries);
    std::printf("\nThe binary (start: to its first output on a terminal, median of 31)\n");
    for (std::size_t b = 0; b < binaries.size(); ++b)
        std::printf("  %-8s %10ld bytes  start %6.2f ms\n", b == 0 ? "now" : "before",
                    file_size(binaries[b]), starts[b]);
    return 0;
}
