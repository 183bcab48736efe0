// The texture and sprite-frame caches: finds a picture by name, in a sprite sheet or as a file.
#pragma once

#include "engine/scene/Texture.h"

#include <map>
#include <set>
#include <string_view>

namespace engine {

class PictureCache {
public:
    /// `name` is a frame of an added sheet, a resource name or a full path. A picture that is missing or
    /// damaged is empty, and is logged once.
    Picture get(std::string_view name);
    Size sizeOf(std::string_view name) { return get(name).size(); }

    /// Makes the frames of a sprite sheet known. False if its property list does not load.
    bool addSheet(std::string_view plist);

    /// Makes the next `get` read the file again.
    void forget(std::string_view name);
    /// Drops the textures that nothing shows, at the end of the frame.
    void removeUnused();

private:
    struct Frame {
        std::string file;
        Rect rect;
    };
    struct Entry {
        Weak<Texture> texture;
        Ref<Texture> kept; ///< Keeps it while nothing shows it.
    };

    Texture* texture(std::string_view file);

    std::map<std::string, Entry, std::less<>> textures_;
    std::map<std::string, Frame, std::less<>> frames_;
    std::set<std::string, std::less<>> failed_;
};

PictureCache& pictures();

} // namespace engine
