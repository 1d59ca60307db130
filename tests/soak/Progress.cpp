/*
 * Turns step numbers into preference values and save text that can be recognised later, and judges
 * what a fault left behind. A soak records each step as tried or saved; Check then maps the stored
 * data back to steps and compares them with those records. Settle makes the surviving steps the
 * baseline for the next round.
 */
#include "Progress.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/Json.h"

namespace soak {

namespace {

std::uint32_t CheckOf(long step) {
    // Mixes in the step's eight bytes, lowest first; the arithmetic is unsigned, so overflow wraps
    // and the result is repeatable.
    std::uint32_t h = 2166136261u;
    for (int i = 0; i < 8; ++i) {
        h = (h ^ static_cast<std::uint32_t>((step >> (8 * i)) & 0xff)) * 16777619u;
    }
    return h;
}

}  // namespace

std::string Progress::Key(long step) {
    // Step 13 goes to progress.5. Because kKeys is even, a key's steps share its parity, so each
    // key keeps one value type.
    return "progress." + std::to_string(step % kKeys);
}

void Progress::WritePref(engine::PrefsStore& store, long step) {
    if (step % 2 == 0) {
        store.WriteInt(Key(step), static_cast<int>(step));
    } else {
        store.WriteString(Key(step), fmt::format("step {} check {}", step, CheckOf(step)));
    }
}

std::string Progress::SaveText(long step) {
    engine::Json save;
    save["step"] = step;
    save["check"] = CheckOf(step);
    save["padding"] = std::string(static_cast<size_t>(step % 3000), 'p');
    return engine::DumpJson(save);
}

void Progress::Tried(const std::string& name, long step) {
    tried_[name].insert(step);
    last_ = std::max(last_, step);
}

void Progress::Saved(const std::string& name, long step) {
    saved_[name] = step;
    // A confirmed save rules out earlier tries: after 21 is saved, finding 13 counts as lost. This
    // drops every pending try, so record in-flight steps after the saves that precede them.
    tried_[name].clear();
    last_ = std::max(last_, step);
}

long Progress::StepOfPref(const std::string& key, const engine::PrefsStore& store) {
    long step = -1;
    if (auto i = store.ReadInt(key)) {
        step = *i;
        if (step % 2 != 0) {
            return -1;
        }
    } else if (auto s = store.ReadString(key)) {
        unsigned check = 0;
        // sscanf ignores trailing text, so the string is rebuilt and compared whole.
        if (std::sscanf(s->c_str(), "step %ld check %u", &step, &check) != 2 ||
            *s != fmt::format("step {} check {}", step, CheckOf(step)) || step % 2 == 0) {
            return -1;
        }
    }
    // The key must match too: step 13's value under progress.3 yields -1.
    return step >= 0 && Key(step) == key ? step : -1;
}

long Progress::StepOfSave(const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json.ok() || !json.value().is_object() || !json.value().contains("step") ||
        !json.value()["step"].is_number_integer()) {
        return -1;
    }
    const long step = json.value()["step"].get<long>();
    // Rebuilding the text verifies the check, padding and layout together.
    return SaveText(step) == text ? step : -1;
}

void Progress::CheckOne(const std::string& name, std::optional<long> found, bool garbled,
                        Verdict& verdict) const {
    const auto saved = saved_.find(name);
    const auto tried = tried_.find(name);
    if (garbled) {
        ++verdict.garbled;
        verdict.problems.push_back(name + ": garbled");
        return;
    }
    // A missing value is a loss only if a save was recorded; a first write that was merely tried
    // may leave nothing.
    if (!found) {
        if (saved != saved_.end()) {
            ++verdict.lost;
            verdict.problems.push_back(
                fmt::format("{}: missing, step {} was saved", name, saved->second));
        }
        return;
    }
    if (saved != saved_.end() && *found == saved->second) {
        return;
    }
    if (tried != tried_.end() && tried->second.count(*found)) {
        return;
    }
    // With 21 saved and 29 tried, 21 and 29 pass, 13 is lost and 37 is garbled.
    if (saved != saved_.end() && *found < saved->second) {
        ++verdict.lost;
        verdict.problems.push_back(fmt::format("{}: holds step {}, older than the saved step {}",
                                               name, *found, saved->second));
    } else {
        ++verdict.garbled;
        verdict.problems.push_back(
            fmt::format("{}: holds step {}, never written there", name, *found));
    }
}

Progress::Verdict Progress::Check(const engine::PrefsStore& store,
                                  const std::optional<std::string>& save) const {
    Verdict verdict;
    for (long k = 0; k < kKeys; ++k) {
        const std::string key = Key(k);
        const long step = StepOfPref(key, store);
        CheckOne(key, store.Has(key) ? std::optional<long>(step) : std::nullopt,
                 store.Has(key) && step < 0, verdict);
    }
    const long step = save ? StepOfSave(*save) : -1;
    CheckOne(kSaveName, save ? std::optional<long>(step) : std::nullopt, save && step < 0, verdict);
    return verdict;
}

void Progress::Settle(const engine::PrefsStore& store, const std::optional<std::string>& save) {
    for (long k = 0; k < kKeys; ++k) {
        const std::string key = Key(k);
        // Pending tries end here, so a write that did not survive cannot be accepted in a later
        // round. last_ stays, letting callers continue with unused step numbers.
        tried_.erase(key);
        if (store.Has(key)) {
            saved_[key] = StepOfPref(key, store);
        } else {
            saved_.erase(key);
        }
    }
    tried_.erase(kSaveName);
    if (save) {
        saved_[kSaveName] = StepOfSave(*save);
    } else {
        saved_.erase(kSaveName);
    }
}

}  // namespace soak
