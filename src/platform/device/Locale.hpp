#pragma once
#include <optional>
#include <string>
#include <vector>

namespace plat::device {

// The languages the user prefers, most preferred first, as lower-case ISO 639 codes ("ru", "en",
// "pt"); the region is dropped. Read from the system's locale settings (SDL's preferred locales);
// empty when the system names none.
std::vector<std::string> preferredLanguages();

// Replaces the system's answer until cleared with nullopt, so tests need no locale of their own.
void overridePreferredLanguages(std::optional<std::vector<std::string>> languages);

}  // namespace plat::device
