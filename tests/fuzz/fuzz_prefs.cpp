// The preference store: any file at prefs.db opens without a crash (damaged files are moved
// aside, others read), and a value written without an error line is there after reopening.
// With DAYSHIFT_FUZZ_SEEDS=DIR the target first writes real store files into DIR as seeds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;

namespace {

// run.sh gives a scratch folder and removes it afterwards (libFuzzer ends with _Exit, so the
// target cannot clean up itself); run by hand, it makes one of its own.
const fs::path& Folder() {
    static const fs::path folder = [] {
        if (const char* given = std::getenv("DAYSHIFT_FUZZ_SCRATCH")) {
            return fs::path(given);
        }
        std::string pattern = (fs::temp_directory_path() / "dayshift-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        return fs::path(pattern);
    }();
    return folder;
}

void WriteSeeds(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path db = Folder() / "prefs.db";
    for (int seed = 0; seed < 4; ++seed) {
        fs::remove(db);
        {
            engine::LogCapture quiet(engine::LogCapture::Quiet);
            auto prefs = engine::SqlitePrefs::Open(db);
            for (int i = 0; i < seed * 20; ++i) {
                prefs->WriteInt("level" + std::to_string(i), i);
                prefs->WriteString("name" + std::to_string(i),
                                   std::string(static_cast<size_t>(i), 'n'));
            }
        }
        fs::copy_file(db, dir / ("seed-store-" + std::to_string(seed)),
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("DAYSHIFT_FUZZ_SEEDS")) {
        WriteSeeds(seeds);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = Folder();
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove_all(entry.path());
    }
    const fs::path db = dir / "prefs.db";
    std::ofstream(db, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::LogCapture capture(engine::LogCapture::Quiet);
    const std::string text("fuzz \0 value", 12);
    bool saved = false;
    {
        auto prefs = engine::SqlitePrefs::Open(db);
        capture.Clear();
        prefs->WriteInt("fuzz.int", 42);
        prefs->WriteString("fuzz.text", text);
        prefs->WriteInt("fuzz.text2", -1);
        prefs->WriteString("fuzz.text2", "over");
        saved = prefs->OnDisk() && capture.Entries().empty();
        if (prefs->ReadInt("fuzz.int") != 42 || prefs->ReadString("fuzz.text") != text) {
            std::abort();
        }
    }
    if (saved) {
        auto again = engine::SqlitePrefs::Open(db);
        if (again->ReadInt("fuzz.int") != 42 || again->ReadString("fuzz.text") != text ||
            again->ReadString("fuzz.text2") != "over" || again->Has("fuzz.missing")) {
            std::abort();
        }
    }
    return 0;
}
