/*
 * Copies a fixed list of stored settings, plus keys the caller adds, into a sorted map of text,
 * and puts into words how two such maps differ. A caller takes one map before an action and one
 * after it, then hands both to Differences. Progress reads through engine::Settings, so it sees
 * whatever is stored at that moment, while Differences works on its arguments alone.
 */
#pragma once
// The stored settings that hold a player's progress and choices, and a snapshot of them to compare.
#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

#include "engine/storage/Settings.h"

namespace robust {

// A setting that is neither listed here nor passed in `more` can change without the comparison
// noticing.
inline const char* const kProgressKeys[] = {"LevCount",
                                            "KnifeSel",
                                            "Coins",
                                            "first",
                                            "Guide",
                                            "token",
                                            "SignInPanelIsOpen",
                                            "SignInComing",
                                            "OfflineReward",
                                            "UserInit",
                                            "SignInFirst",
                                            "ShowSubscribeFirst",
                                            "ad_count",
                                            "TxGuide",
                                            "SubscribeFinish",
                                            "SubscribeAdCount",
                                            "SignAdCountTag",
                                            "LevelGuide",
                                            "IndexAvatar",
                                            "HBSlider",
                                            "CloseKnifeMissCount",
                                            "CloseJinDuCount",
                                            "AciStartViewFirst",
                                            "KnifeSel1",
                                            "KnifeSel2",
                                            "KnifeSel3",
                                            "UseKnifeSel1",
                                            "UseKnifeSel2"};

using Snapshot = std::map<std::string, std::string>;

// The settings under kProgressKeys and `more`, of an open settings file.
inline Snapshot Progress(const std::set<std::string>& more = {}) {
    Snapshot s;
    auto take = [&](const std::string& key) {
        // An absent key gets no entry, so a deleted setting stays distinct from one that holds
        // zero or empty text.
        if (!engine::Settings::HasKey(key)) return;
        // The key's stored type is not known here, so all three typed reads are joined and a
        // change in any of them alters the text.
        s[key] = fmt::format("{}|{}|{}", engine::Settings::GetInt(key), engine::Settings::GetFloat(key),
                             engine::Settings::GetString(key));
    };
    for (const char* key : kProgressKeys) take(key);
    // A key that is also in kProgressKeys just overwrites its own entry.
    for (const auto& key : more) take(key);
    return s;
}

// What differs from `before` in `after`, keys in `skip` aside; empty when nothing does.
inline std::string Differences(const Snapshot& before, const Snapshot& after, const std::set<std::string>& skip = {}) {
    std::string out;
    // This pass finds deleted and changed keys: Coins going from a to b adds "Coins: a -> b; ".
    for (const auto& [k, v] : before) {
        if (skip.count(k)) continue;
        auto it = after.find(k);
        if (it == after.end())
            out += k + " was deleted; ";
        else if (it->second != v)
            out += k + ": " + v + " -> " + it->second + "; ";
    }
    // Keys found only in `after` need this second pass, since the first walks `before`.
    for (const auto& [k, v] : after)
        if (!before.count(k) && !skip.count(k)) out += k + " appeared as " + v + "; ";
    return out;
}

}  // namespace robust
