#include "platform/purchases/StoreLedger.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/Log.hpp"
#include "engine/PrivateFiles.hpp"
#include "platform/posix/Descriptors.hpp"

namespace plat::purchases {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kVersion = 1;

// The rename is only durable once the folder holding it is synced too.
bool syncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::optional<StoreLedger::Transaction> readTransaction(const json& t) {
    if (!t.is_object() || !t.contains("id") || !t["id"].is_string() || !t.contains("product") ||
        !t["product"].is_string() || !t.contains("state") || !t["state"].is_string())
        return std::nullopt;
    const std::string state = t["state"];
    // An unknown state is refused rather than guessed, because it decides between delivering again
    // and owning.
    if (state != "pending" && state != "complete") return std::nullopt;
    return StoreLedger::Transaction{
        t["id"], t["product"],
        state == "pending" ? StoreLedger::State::Pending : StoreLedger::State::Complete};
}

// Kept, never overwritten: an older damaged ledger may be what someone needs to look into.
void setAside(const fs::path& file, const std::string& why) {
    std::error_code ec;
    fs::path aside = file.string() + ".damaged";
    // Looks for a free name, since rename() would replace an existing file: first .damaged, then
    // .damaged-1, .damaged-2 and so on.
    for (int n = 1; fs::exists(aside, ec); ++n)
        aside = file.string() + ".damaged-" + std::to_string(n);
    fs::rename(file, aside, ec);
    eng::Log::warn("local store: " + file.string() + ": " + why + "; moved it to " +
                   aside.string() + " and starting with no purchases");
}

}  // namespace

StoreLedger StoreLedger::open(fs::path file) {
    StoreLedger ledger;
    ledger.file_ = std::move(file);
    std::error_code ec;
    if (ledger.file_.empty() || !fs::exists(ledger.file_, ec)) return ledger;
    eng::DataFileText read = eng::readDataFile(ledger.file_);
    if (!read) {
        setAside(ledger.file_, read.error);
        return ledger;
    }
    eng::JsonDocument parsed = eng::parseJson(read.text);
    const json& doc = parsed.doc;
    // A missing or out-of-range counter counts as damage: restarting it at 1 beside old
    // transactions could repeat their ids.
    auto next = parsed && doc.is_object() && doc.contains("next")
                    ? eng::jsonInteger(doc["next"], 1, 1LL << 52)
                    : std::nullopt;
    if (!next || !doc.contains("transactions") || !doc["transactions"].is_array()) {
        setAside(ledger.file_, parsed ? "not a ledger" : parsed.error);
        return ledger;
    }
    // Set before the transactions are read, so even if one proves damaged, new ids continue after
    // those already given.
    ledger.next_ = *next;
    for (const json& t : doc["transactions"]) {
        auto transaction = readTransaction(t);
        if (!transaction) {
            // One bad entry discards those read before it; a partial list would look like a
            // complete record.
            ledger.transactions_.clear();
            setAside(ledger.file_, "a transaction is damaged");
            return ledger;
        }
        ledger.transactions_.push_back(*transaction);
    }
    return ledger;
}

const StoreLedger::Transaction* StoreLedger::find(std::string_view id) const {
    // The pointer returned refers into the vector, so a later add() may invalidate it.
    for (const Transaction& t : transactions_)
        if (t.id == id) return &t;
    return nullptr;
}

bool StoreLedger::owns(std::string_view product) const {
    // The ledger does not know product types: a completed consumable also gives true, so the
    // caller must check the type.
    for (const Transaction& t : transactions_)
        if (t.product == product && t.state == State::Complete) return true;
    return false;
}

bool StoreLedger::pendingFor(std::string_view product) const {
    for (const Transaction& t : transactions_)
        if (t.product == product && t.state == State::Pending) return true;
    return false;
}

// A counter alone repeats once the ledger is lost or damaged, while the wallet still holds the
// ids it paid ("Paid.LOCAL-1"): the next payment would then be refused as paid already. 128 bits
// from the system's entropy cannot repeat, whatever became of an earlier ledger or seed.
std::string StoreLedger::nextId() {
    ++next_;  // still kept in the file, which older builds require
    std::random_device entropy;
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", entropy(), entropy(), entropy(),
                  entropy());
    return std::string("LOCAL-") + text;
}

void StoreLedger::complete(std::string_view id) {
    // An unknown id changes nothing. The completed entry stays in the list, which is what owns()
    // relies on.
    for (Transaction& t : transactions_)
        if (t.id == id) t.state = State::Complete;
}

bool StoreLedger::save() {
    if (file_.empty()) return true;
    json list = json::array();
    for (const Transaction& t : transactions_)
        list.push_back({{"id", t.id},
                        {"product", t.product},
                        {"state", t.state == State::Pending ? "pending" : "complete"}});
    const std::string text =
        json{{"version", kVersion}, {"next", next_}, {"transactions", list}}.dump(2) + "\n";
    fs::path temp = file_;
    temp += ".tmp";
    const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    std::string folderError;
    eng::makePrivateFolder(dir, folderError);  // a failure shows as the open's below
    int fd = posix::openPrivateFile(temp, O_WRONLY | O_CREAT | O_TRUNC);
    bool ok = fd >= 0 && posix::writeAll(fd, text) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(temp.c_str(), file_.c_str()) == 0 && syncFolder(dir);
    if (!ok)
        eng::Log::error("local store: cannot write " + file_.string() + ": " +
                        std::strerror(errno));
    return ok;
}

}  // namespace plat::purchases
