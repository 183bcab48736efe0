/*
 * Builds a backend that needs no display, font files or sound device. Its window reports a fixed
 * frame and no events, its fonts give sizes by arithmetic, and its speaker accepts every file and
 * remembers only whether music was started. The window and the painter are given the same frame
 * size, so the two agree.
 */
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullPainter.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

class NullWindow : public Window {
public:
    explicit NullWindow(Size frameSize) : frameSize_(frameSize) {}

    Size frameSize() const override { return frameSize_; }
    void poll(std::vector<WindowEvent>&) override {}
    // Really sleeps, and for the full time, as no event can cut it short.
    void wait(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

private:
    Size frameSize_;
};

/// Every byte of text is an empty cell half as wide as the type is high.
class NullFonts : public Fonts {
public:
    int lineHeight(std::string_view, int size) override { return size * 6 / 5; }
    // Counts bytes, not characters: three bytes at size 20 are 30 wide, and a two-byte letter
    // counts twice.
    int measure(std::string_view text, std::string_view, int size) override {
        return static_cast<int>(text.size()) * size / 2;
    }
    Image render(std::string_view text, std::string_view font, int size) override {
        return Image::filled(measure(text, font, size), lineHeight(font, size), colors::clear);
    }
};

class NullSpeaker : public Speaker {
public:
    bool loadMusic(const std::string&) override { return true; }
    void playMusic(const std::string&, bool) override { musicPlaying_ = true; }
    void stopMusic() override { musicPlaying_ = false; }
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() const override { return musicPlaying_; }

    bool loadEffect(const std::string&) override { return true; }
    void playEffect(const std::string&, bool, unsigned) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}

private:
    // Stays true until stopMusic, even for music that does not loop, since nothing plays to an
    // end.
    bool musicPlaying_ = false;
};

} // namespace

Backend nullBackend(Size frameSize) {
    // The false is decodesAhead: no frame will be drawn, so decoding early would gain nothing.
    return {std::make_unique<NullWindow>(frameSize), std::make_unique<NullPainter>(frameSize),
            std::make_unique<NullFonts>(), std::make_unique<NullSpeaker>(), false};
}

} // namespace engine
