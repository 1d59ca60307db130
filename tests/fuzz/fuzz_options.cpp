// The command line: NUL-separated arguments. Every outcome is options that make sense or an
// exit code with a message of exactly two lines (the problem, the pointer to --help), with no
// control character from the arguments in it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/LevelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"dayshift"};
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 32; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);

    const app::ParseOutcome out = app::ParseOptions(args);
    if (out.options) {
        const app::Options& o = *out.options;
        const content::LevelEntry* level = o.level ? content::FindLevel(*o.level) : nullptr;
        if ((o.dataDir && o.dataDir->empty()) || (o.level && (!level || !level->available)) ||
            o.frames < 1 || (o.autoplay && !o.level)) {
            std::abort();
        }
        return 0;
    }
    if (out.exitCode == 0) {
        return 0;  // the help text
    }
    const bool controls = std::any_of(out.message.begin(), out.message.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f;
    });
    if (out.exitCode != 2 || controls ||
        std::count(out.message.begin(), out.message.end(), '\n') != 1) {
        std::abort();
    }
    return 0;
}
