#include "engine/backend/Backend.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

class NullWindow : public Window {
public:
    explicit NullWindow(Size frameSize) : frameSize_(frameSize) {}

    Size frameSize() const override { return frameSize_; }
    void poll(std::vector<WindowEvent>&) override {}
    void wait(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

private:
    Size frameSize_;
};

/// Knows sizes alone, and reads back as transparent; a target that is not its own reads as empty.
class NullPainter : public Painter {
public:
    explicit NullPainter(Size frameSize) : frameSize_(frameSize), targetSize_(frameSize) {}

    std::unique_ptr<Surface> upload(const Image& image) override {
        return createTarget(image.width, image.height);
    }
    std::unique_ptr<Surface> createTarget(int width, int height) override {
        return std::make_unique<Blank>(*this, Size(width, height));
    }
    void setTarget(Surface* target) override {
        const Blank* blank = own<Blank>(target);
        targetSize_ = blank ? blank->size : target ? Size{} : frameSize_;
    }
    void setClip(std::optional<Rect>) override {}
    void clear(Color) override {}
    void draw(Surface*, Blend, std::span<const Vertex>, std::span<const int>) override {}
    Image read() override {
        return Image::filled(static_cast<int>(targetSize_.width), static_cast<int>(targetSize_.height),
                             colors::clear);
    }
    void present() override {}

private:
    struct Blank : Surface {
        Blank(const Painter& painter, Size size) : Surface(painter), size(size) {}
        Size size;
    };

    Size frameSize_;
    Size targetSize_;
};

/// Every byte of text is an empty cell half as wide as the type is high.
class NullFonts : public Fonts {
public:
    int lineHeight(std::string_view, int size) override { return size * 6 / 5; }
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
    bool musicPlaying_ = false;
};

} // namespace

Backend nullBackend(Size frameSize) {
    return {std::make_unique<NullWindow>(frameSize), std::make_unique<NullPainter>(frameSize),
            std::make_unique<NullFonts>(), std::make_unique<NullSpeaker>(), false};
}

} // namespace engine
