// Sets text with SDL_ttf, taking the characters that a font lacks from the fallback font.
#pragma once

#include "engine/backend/Fonts.h"
#include "engine/backend/sdl/Sdl.h"

#include <SDL_ttf.h>
#include <map>

namespace engine::sdl {

class SdlFonts : public Fonts {
public:
    SdlFonts() { TTF_Init(); }
    ~SdlFonts() override {
        fonts_.clear();
        TTF_Quit();
    }

    int lineHeight(std::string_view font, int size) override;
    int measure(std::string_view text, std::string_view font, int size) override;
    Image render(std::string_view text, std::string_view font, int size) override;

private:
    /// A stretch of text in one font.
    struct Run {
        TTF_Font* font;
        std::string text;

        int width() const;
    };

    /// Null if it does not load.
    TTF_Font* open(std::string_view name, int size);
    std::vector<Run> runsOf(std::string_view text, std::string_view font, int size);

    std::map<std::string, Owned<TTF_Font, TTF_CloseFont>, std::less<>> fonts_;
};

} // namespace engine::sdl
