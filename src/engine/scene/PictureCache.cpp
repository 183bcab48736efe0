#include "engine/scene/PictureCache.h"

#include "engine/backend/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

/// A picture that the player made is a saved file like any other: its good copy takes over from a damaged
/// one.
Texture* loadSaved(std::string_view name) {
    Texture* texture = nullptr;
    saveFolder().readSound(name, [&](std::string_view bytes) {
        // A PNG shows its damage in its checksums, and a JPEG only when decoded, which is done at once.
        texture = bytes.starts_with("\x89PNG") ? Texture::fromFile(std::string(bytes))
                                               : Texture::fromImage(decodeImage(bytes).value_or(Image{}));
        return texture || decodeImage(bytes); // One that the painter cannot hold is not damaged.
    });
    return texture;
}

Texture* load(std::string_view file) {
    if (const auto saved = saveFolder().nameOf(file); saved && saveFolder().exists(*saved))
        return loadSaved(*saved);
    auto bytes = resources::read(file);
    if (!bytes)
        return nullptr;
    Texture* texture = Texture::fromFile(std::move(*bytes));
    // A picture named by its full path is the player's, and its damage is no defect of the package.
    if (!texture)
        log::write(file.starts_with('/') ? log::Level::Warning : log::Level::Error,
                   fmt::format("cannot load the picture {}", file));
    return texture;
}

} // namespace

PictureCache& pictures() {
    return service<PictureCache>();
}

Picture PictureCache::get(std::string_view name) {
    const auto frame = frames_.find(name);
    if (frame == frames_.end())
        return Picture::of(texture(name), std::string(name));
    Texture* sheet = texture(frame->second.file);
    return {sheet, sheet ? frame->second.rect : Rect{}, std::string(name)};
}

Texture* PictureCache::texture(std::string_view file) {
    if (const auto known = textures_.find(file); known != textures_.end() && known->second.texture)
        return known->second.kept = known->second.texture.get();
    if (failed_.contains(file))
        return nullptr;
    Texture* loaded = load(file);
    if (loaded)
        textures_.insert_or_assign(std::string(file), Entry{loaded, loaded});
    else
        failed_.emplace(file);
    return loaded;
}

bool PictureCache::addSheet(std::string_view plist) {
    const auto sheet = loadPropertyList(plist);
    if (!sheet)
        return false;
    const std::string file =
        std::string(plist.substr(0, plist.rfind('/') + 1)) + (*sheet)["texture"].asString();
    for (const auto& [name, frame] : (*sheet)["frames"].asDictionary())
        frames_[name] = {file,
                         {frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(),
                          frame["height"].asFloat()}};
    return true;
}

void PictureCache::forget(std::string_view name) {
    textures_.erase(std::string(name));
    failed_.erase(std::string(name));
}

void PictureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return !entry.second.texture; });
    for (auto& [name, entry] : textures_)
        entry.kept = nullptr;
}

} // namespace engine
