// The progress a soak writes and what it may find afterwards. Step n writes preference key
// n % kKeys (ints on even keys, strings on odd ones) and, every kSaveEvery steps, the save
// file; every value names its step and carries a check, so a garbled value is told apart from
// an old one. After a crash, a power cut or a failed write each key must hold the value last
// reported saved or one tried since, never an older one, nothing missing, nothing garbled.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace soak {

class Progress {
public:
    static constexpr long kKeys = 8;
    static constexpr long kSaveEvery = 4;
    static constexpr const char* kSaveName = "save.json";

    static std::string Key(long step);
    // Writes step `step`'s preference value into `store`.
    static void WritePref(engine::PrefsStore& store, long step);
    // The save file's contents at step `step`.
    static std::string SaveText(long step);

    // Step `step` of `name` (a key, or kSaveName) was tried / reported saved.
    void Tried(const std::string& name, long step);
    void Saved(const std::string& name, long step);

    struct Verdict {
        int lost = 0;     // missing, or older than the value reported saved
        int garbled = 0;  // not a value any step wrote there
        std::vector<std::string> problems;
    };
    // Checks every key of `store` and the save file's contents (nullopt: no file).
    Verdict Check(const engine::PrefsStore& store, const std::optional<std::string>& save) const;
    // Takes what was found as the new starting point (call after a clean Check).
    void Settle(const engine::PrefsStore& store, const std::optional<std::string>& save);

    // The highest step tried so far.
    long last() const { return last_; }

private:
    // Which step wrote `value` at `name`, or -1 if no step did.
    static long StepOfPref(const std::string& key, const engine::PrefsStore& store);
    static long StepOfSave(const std::string& text);
    void CheckOne(const std::string& name, std::optional<long> found, bool garbled,
                  Verdict& verdict) const;

    std::map<std::string, long> saved_;
    std::map<std::string, std::set<long>> tried_;
    long last_ = 0;
};

}  // namespace soak
