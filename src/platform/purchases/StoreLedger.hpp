#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::purchases {

// The local store's own record of what the player paid for, standing in for a real store's
// servers: it outlives the game's progress file (a reinstall of that file loses nothing here).
// Every change is on disk before save() returns: written to a temporary file, synced, then
// renamed over the old one, so a kill at any moment leaves the old record or the new one.
class StoreLedger {
  public:
    enum class State { Pending, Complete };
    struct Transaction {
        std::string id;
        std::string product;  // generic id
        State state = State::Pending;
    };

    // An absent file is an empty ledger; an unreadable or damaged one is moved aside (kept) with
    // a log line, and the ledger starts empty. Without a path the ledger lives in memory only.
    static StoreLedger open(std::filesystem::path file);

    const std::vector<Transaction>& transactions() const { return transactions_; }
    const Transaction* find(std::string_view id) const;
    bool owns(std::string_view product) const;  // a completed purchase of it
    bool pendingFor(std::string_view product) const;

    // A fresh id, never given before by this ledger nor by any other: "LOCAL-" and 32 random hex
    // digits.
    std::string nextId();
    void add(Transaction t) { transactions_.push_back(std::move(t)); }
    void complete(std::string_view id);
    // False (logged) when the file could not be written; the change is then in memory only.
    bool save();

  private:
    std::filesystem::path file_;
    long long next_ = 1;
    std::vector<Transaction> transactions_;
};

}  // namespace plat::purchases
