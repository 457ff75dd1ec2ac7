/*
 * Indexes a tar archive once and then serves its files as read-only SDL streams. Opening walks the
 * headers and records where each file's bytes start and how many there are; the contents stay in
 * the archive. Mounted archives sit in one process-wide list under their normalized paths, and a
 * lookup turns a path below such a root into an entry name and then a stream. Each stream has its
 * own position, but those of one archive share its underlying stream, so every seek and read there
 * is done as a pair under the archive's mutex.
 */
#include "engine/files/DataArchive.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

// One open entry: a read-only window onto its bytes in the archive. It holds the archive, so
// an entry still open (a font) keeps it alive after unmounting.
struct ArchiveEntryReader {
    std::shared_ptr<const DataArchive> archive;
    DataArchive::Entry entry;
    // Counted from the entry's first byte, not the archive's. No lock guards it, so one stream
    // must not be used from two threads at once.
    int64_t position = 0;

    static ArchiveEntryReader& of(SDL_RWops* rw) {
        return *static_cast<ArchiveEntryReader*>(rw->hidden.unknown.data1);
    }
    static Sint64 size(SDL_RWops* rw) { return of(rw).entry.size; }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        ArchiveEntryReader& r = of(rw);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? r.position
                            : whence == RW_SEEK_END ? r.entry.size
                                                    : -1;
        // An unknown `whence` gives base -1 and fails here, as does a target before the start or
        // past the int64_t range. A position beyond the end is allowed; reading there returns 0.
        if (base < 0 || offset < -base || offset > INT64_MAX - base)
            return SDL_SetError("Seek outside the archive entry");
        r.position = base + offset;
        return r.position;
    }
    static size_t read(SDL_RWops* rw, void* into, size_t size, size_t count) {
        ArchiveEntryReader& r = of(rw);
        if (size == 0 || r.position >= r.entry.size) return 0;
        // Only whole objects are read: with 10 bytes left and a size of 4, two objects (8 bytes)
        // are asked for.
        const uint64_t whole = uint64_t(r.entry.size - r.position) / size;  // objects left
        const size_t wanted = size_t(std::min<uint64_t>(whole, count));
        const size_t got = r.archive->readAt(r.entry.offset + r.position, into, wanted * size);
        r.position += int64_t(got);
        return got / size;
    }
    static size_t write(SDL_RWops*, const void*, size_t, size_t) {
        SDL_SetError("A data archive is read-only");
        return 0;
    }
    static int close(SDL_RWops* rw) {
        // The reader is reached through `rw`, so it goes first. Deleting it also gives up this
        // stream's share of the archive.
        delete &of(rw);
        SDL_FreeRW(rw);
        return 0;
    }
};

namespace {

constexpr int64_t kBlock = 512;

using Header = std::array<unsigned char, kBlock>;

// Octal digits, as tar writes its numbers: leading spaces or zeros, ended by a space or NUL.
std::optional<int64_t> octal(const Header& h, size_t at, size_t width) {
    size_t i = at, end = at + width;
    while (i < end && h[i] == ' ') ++i;
    int64_t value = 0;
    bool any = false;
    for (; i < end && h[i] >= '0' && h[i] <= '7'; ++i, any = true) {
        // Checked before multiplying: the largest value let through, times 8 plus 7, is exactly
        // INT64_MAX.
        if (value > (INT64_MAX >> 3)) return std::nullopt;
        value = value * 8 + (h[i] - '0');
    }
    if (i < end && h[i] != ' ' && h[i] != '\0') return std::nullopt;  // also base-256 sizes
    return any ? std::optional(value) : std::nullopt;
}

std::string field(const Header& h, size_t at, size_t width) {
    const auto* begin = reinterpret_cast<const char*>(h.data()) + at;
    // A name may fill its field with no NUL after it, so the search stops at the width.
    return std::string(begin, std::find(begin, begin + width, '\0'));
}

bool checksumMatches(const Header& h) {
    std::optional<int64_t> stored = octal(h, 148, 8);
    int64_t sum = 0;
    // The sum counts the checksum's own eight bytes as spaces, as tar defines it.
    for (size_t i = 0; i < h.size(); ++i) sum += (i >= 148 && i < 156) ? ' ' : h[i];
    return stored && *stored == sum;
}

// "./fonts/a.ttf" is "fonts/a.ttf"; an absolute name or one that climbs out is refused.
std::optional<std::string> entryName(const std::string& raw) {
    // Normalizing comes before the checks, so "a/../../b" turns into "../b" and is refused, while
    // "a/../b" is accepted as "b".
    fs::path name = fs::path(raw).lexically_normal();
    if (name.empty() || name.is_absolute() || name.has_root_name()) return std::nullopt;
    std::string text = name.generic_string();
    if (text == "." || text == ".." || text.starts_with("../")) return std::nullopt;
    return text;
}

struct Mount {
    fs::path root;  // lexically normal
    std::shared_ptr<DataArchive> archive;
};

struct Mounts {
    std::mutex mutex;
    std::vector<Mount> list;
};

// Built on first use, so it is ready however early the first caller runs.
Mounts& mounts() {
    static Mounts m;
    return m;
}

}  // namespace

namespace {

// One header, read: a file to index, or a folder to walk past ("./" among them).
struct HeaderEntry {
    std::string name;
    int64_t size = 0;
    bool isFile = false;
    std::string error;  // why the archive is refused here
};

HeaderEntry readHeader(const Header& h) {
    HeaderEntry e;
    // Checked first, so that the messages below quote a header whose sum is right.
    if (!checksumMatches(h)) return {.error = "a header's checksum is wrong"};
    if (field(h, 257, 5) != "ustar")
        return {.error = "not a tar archive (pack it with tar --format=ustar)"};
    const char type = char(h[156]);
    const std::string prefix = field(h, 345, 155);
    // A long path is split over two fields: prefix "data/fonts" and name "a.ttf" give
    // "data/fonts/a.ttf".
    const std::string raw = (prefix.empty() ? "" : prefix + "/") + field(h, 0, 100);
    e.isFile = type == '0' || type == '\0';
    if (!e.isFile && type != '5')
        return {.error = "the entry '" + raw + "' is neither a file nor a folder"};
    std::optional<int64_t> size = octal(h, 124, 12);
    if (!size) return {.error = "the entry '" + raw + "' has no readable size"};
    e.size = *size;
    if (e.isFile) {
        std::optional<std::string> name = entryName(raw);
        if (!name) return {.error = "the entry '" + raw + "' lies outside the archive"};
        e.name = *name;
    } else {
        // A folder is not indexed; its name serves only for error messages.
        e.name = raw;
    }
    return e;
}

}  // namespace

std::shared_ptr<DataArchive> DataArchive::open(const fs::path& file, std::string& error) {
    OpenedFile opened = openFile(file);
    if (!opened) {
        error = opened.error;
        return nullptr;
    }
    // openEntry calls shared_from_this, so the archive has to be owned by a shared_ptr.
    auto archive = std::make_shared<DataArchive>();
    archive->stream_ = std::move(opened.stream);
    const int64_t total = SDL_RWsize(archive->stream_.get());
    if (total < 0) {
        error = std::string("its size cannot be read: ") + SDL_GetError();
        return nullptr;
    }
    auto fail = [&](int64_t at, const std::string& why) {
        error = "at byte " + std::to_string(at) + ": " + why;
        return nullptr;
    };
    const Header zero{};
    Header h;
    int64_t at = 0;
    for (; at < total;) {
        if (total - at < kBlock) return fail(at, "the archive ends inside a header");
        if (archive->readAt(at, h.data(), h.size()) != h.size())
            return fail(at, std::string("cannot be read: ") + SDL_GetError());
        if (h == zero) break;  // the end marker; what follows is padding
        HeaderEntry e = readHeader(h);
        if (!e.error.empty()) return fail(at, e.error);
        const int64_t data = at + kBlock;
        // Comparing with the bytes left keeps each entry's window inside the archive and the
        // rounding below from overflowing.
        if (e.size > total - data) return fail(at, "the entry '" + e.name + "' runs past the end");
        // When a name occurs twice, the later entry replaces the earlier one.
        if (e.isFile) archive->entries_[e.name] = Entry{data, e.size};
        // Skips the data rounded up to whole blocks: an entry at 0 with 700 bytes has its data at
        // 512 and the next header at 512 + 1024 = 1536.
        at = data + (e.size + kBlock - 1) / kBlock * kBlock;
    }
    if (archive->entries_.empty()) return fail(at, "the archive holds no file");
    return archive;
}

size_t DataArchive::readAt(int64_t offset, void* into, size_t size) const {
    std::lock_guard lock(mutex_);
    if (SDL_RWseek(stream_.get(), offset, RW_SEEK_SET) != offset) return 0;
    size_t done = 0;
    // A read may return less than asked, so this goes on until the end or an error. Callers must
    // compare the result with `size`.
    while (done < size) {
        size_t n = SDL_RWread(stream_.get(), static_cast<char*>(into) + done, 1, size - done);
        if (n == 0) break;
        done += n;
    }
    return done;
}

OpenedFile DataArchive::openEntry(std::string_view name) const {
    OpenedFile out;
    // No lock is needed: the index is filled in open and not changed after it.
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        out.error = "the data archive has no such file";
        return out;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        out.error = SDL_GetError();
        return out;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = ArchiveEntryReader::size;
    rw->seek = ArchiveEntryReader::seek;
    rw->read = ArchiveEntryReader::read;
    rw->write = ArchiveEntryReader::write;
    rw->close = ArchiveEntryReader::close;
    rw->hidden.unknown.data1 = new ArchiveEntryReader{shared_from_this(), it->second};
    out.stream.reset(rw);
    return out;
}

std::string mountDataArchive(const fs::path& archive) {
    std::string error;
    // Done before taking the lock: open goes through openFile, which locks the same mutex to look
    // through the mounts.
    std::shared_ptr<DataArchive> opened = DataArchive::open(archive, error);
    if (!opened) return error;
    std::lock_guard lock(mounts().mutex);
    const fs::path root = archive.lexically_normal();
    // Mounting a path again replaces its archive; streams already open keep reading the old one.
    std::erase_if(mounts().list, [&](const Mount& m) { return m.root == root; });
    mounts().list.push_back({root, std::move(opened)});
    return {};
}

void unmountDataArchives() {
    std::lock_guard lock(mounts().mutex);
    mounts().list.clear();
}

std::optional<OpenedFile> openMountedEntry(const fs::path& file) {
    std::shared_ptr<DataArchive> archive;
    std::string name;
    {
        std::lock_guard lock(mounts().mutex);
        if (mounts().list.empty()) return std::nullopt;
        const fs::path normal = file.lexically_normal();
        for (const Mount& m : mounts().list) {
            const std::string inside = normal.lexically_relative(m.root).generic_string();
            // Empty means the two paths cannot be related, "." is the archive file itself, and
            // ".." lies outside it. For root "data.tar", "data.tar/fonts/a.ttf" gives
            // "fonts/a.ttf".
            if (inside.empty() || inside == "." || inside == ".." || inside.starts_with("../"))
                continue;
            // The search goes on after a match, so the archive mounted last wins.
            archive = m.archive;
            name = inside;
        }
    }
    if (!archive) return std::nullopt;
    // Runs after the lock is released; the copied pointer keeps the archive alive if it is
    // unmounted meanwhile. A missing entry comes back as an error, not as nullopt.
    return archive->openEntry(name);
}

}  // namespace eng
