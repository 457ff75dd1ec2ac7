/*
 * Lists the user's languages from SDL's locale list, unless an override is installed; that one is
 * returned as it stands, without lower-casing or dropping repeats.
 */
#include "platform/device/Locale.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/Services.hpp"

namespace plat::device {
namespace {

std::string languageOf(const char* locale) {
    std::string code;
    for (const char* c = locale; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        code += char(std::tolower(static_cast<unsigned char>(*c)));
    return code;
}

}  // namespace

std::vector<std::string> preferredLanguages() {
    if (auto overridden = services().preferredLanguages.get()) return *overridden;
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null.
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string code = languageOf(l->language);
        // Locales that differ only in region give the same code, so English for GB and then for US
        // leaves one "en", at the earlier place.
        if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end())
            out.push_back(std::move(code));
    }
    SDL_free(locales);
    return out;
}

void overridePreferredLanguages(std::optional<std::vector<std::string>> languages) {
    services().preferredLanguages.install(
        languages ? std::make_shared<const std::vector<std::string>>(std::move(*languages))
                  : nullptr);
}

}  // namespace plat::device
