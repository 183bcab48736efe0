// Real GL without a display, and pictures written and read as rows of letters.
#pragma once

#include "TestPackage.h"
#include "engine/backend/Backend.h"
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr int kSide = 60;
inline constexpr int kCell = 10;

class Pixels : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        auto real = sdlBackend({.frameSize = {64, 96}, .offscreen = true, .mute = true}, problem);
        ASSERT_TRUE(real) << problem;
        backend() = std::move(*real);
    }

    /// Writes a picture of square cells: r is red, b is blue and the rest is clear.
    void writeCells(std::string_view name, const std::vector<std::string>& rows) {
        constexpr int kPixels = kCell * Texture::kDensity;
        Image image = Image::filled(std::ssize(rows[0]) * kPixels, std::ssize(rows) * kPixels, colors::clear);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (const char cell = rows[y / kPixels][x / kPixels]; cell != '.')
                    image.at(x, y) = cell == 'r' ? kRed : kBlue;
        package.write(name, image);
    }

    /// What the node paints in the middle of each cell of a square, in the same letters.
    static std::vector<std::string> cellsOf(Node* node) {
        auto* target = RenderTexture::create({kSide, kSide});
        target->paint({node});
        const Image image = target->image();
        std::vector<std::string> rows(kSide / kCell);
        for (int y = kCell / 2; y < kSide; y += kCell) {
            for (int x = kCell / 2; x < kSide; x += kCell) {
                const Color pixel = image.at(x * Texture::kDensity, y * Texture::kDensity);
                rows[y / kCell] += pixel == kRed ? 'r' : pixel == kBlue ? 'b' : pixel.a == 0 ? '.' : '?';
            }
        }
        return rows;
    }

    template <class T>
    static T* centred(T* node) {
        node->setPosition({kSide / 2, kSide / 2});
        return node;
    }

    using Cells = std::vector<std::string>;
    TestPackage package;
};

} // namespace engine
