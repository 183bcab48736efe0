// A folder of resources that a test writes for itself. It takes no errors: a test that makes them on purpose
// takes them with a `LoggedErrors` of its own, and any other fails the test.
#pragma once

#include "engine/backend/Image.h"
#include "engine/io/Resources.h"
#include "engine/scene/Texture.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace engine {

class TestPackage {
public:
    TestPackage() {
        std::filesystem::create_directories(root_);
        resources::setRoot(root_);
    }
    ~TestPackage() { std::filesystem::remove_all(root_); }

    std::string pathOf(std::string_view name) const { return root_ / name; }
    void write(std::string_view name, std::string_view bytes) { std::ofstream(root_ / name) << bytes; }
    void write(std::string_view name, const Image& image) {
        write(name, encodeImage(image, ImageFormat::Png));
    }
    /// Plain white, and this many points large.
    void writePicture(std::string_view name, int width, int height) {
        write(name, Image::filled(width * Texture::kDensity, height * Texture::kDensity, colors::white));
    }

private:
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / fmt::format("package-{}", getpid());
};

} // namespace engine
