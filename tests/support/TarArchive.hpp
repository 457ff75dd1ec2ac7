#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace hf::test {

// Builds a ustar archive in memory, one entry at a time, so that a test can then damage any
// byte of it. Names stay under 100 bytes (no prefix field).
class TarArchive {
  public:
    TarArchive& file(const std::string& name, const std::string& content, char type = '0') {
        header(name, content.size(), type);
        bytes += content;
        bytes.append((512 - content.size() % 512) % 512, '\0');
        return *this;
    }
    TarArchive& folder(const std::string& name) {
        header(name, 0, '5');
        return *this;
    }
    // The archive with its end marker of two empty blocks.
    std::string finish() const { return bytes + std::string(1024, '\0'); }

    std::string bytes;

  private:
    void header(const std::string& name, size_t size, char type) {
        std::string h(512, '\0');
        std::copy_n(name.begin(), std::min<size_t>(name.size(), 100), h.begin());
        auto put = [&](size_t at, const char* text) { std::copy_n(text, strlen(text), &h[at]); };
        char number[16];
        put(100, "0000644");
        put(108, "0000000");
        put(116, "0000000");
        std::snprintf(number, sizeof number, "%011zo", size);
        put(124, number);
        put(136, "00000000000");
        h[156] = type;
        put(257, "ustar");
        put(263, "00");
        std::fill_n(&h[148], 8, ' ');
        unsigned sum = 0;
        for (char c : h) sum += static_cast<unsigned char>(c);
        std::snprintf(number, sizeof number, "%06o", sum);
        put(148, number);
        bytes += h;
    }
};

}  // namespace hf::test
