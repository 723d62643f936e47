/*
 * Runs the ratios named on the command line, or all of them in name order if there are none, and
 * prints each name with its figure to four decimals. Errors go to the error stream, and one
 * failure makes the exit status a failure.
 */
#include "bench/Ratio.h"
#include "tools/packer/Offscreen.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool report(const std::string& name) {
    const auto ratio = bench::Ratio::all().find(name);
    if (ratio == bench::Ratio::all().end()) {
        std::cerr << "There is no benchmark " << name << ". There are:\n";
        for (const auto& known : bench::Ratio::all())
            std::cerr << "  " << known.first << '\n';
        return false;
    }
    try {
        // The timing happens in this call, and a workload's error arrives as an exception.
        const double figure = ratio->second();
        std::cout << name << ' ' << std::fixed << std::setprecision(4) << figure << std::endl;
        return true;
    } catch (const std::exception& error) {
        std::cerr << name << " failed: " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede the QApplication, which picks its platform on construction.
    packer::useOffscreenPlatform();
    const QApplication application(argc, argv);

    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        for (const auto& ratio : bench::Ratio::all())
            names.push_back(ratio.first);
    }
    bool succeeded = true;
    // `report` stands left of the `&&`, so the remaining ratios still run after a failure.
    for (const std::string& name : names)
        succeeded = report(name) && succeeded;
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
