// How a picture is combined with what is under it.
#pragma once

namespace engine {

/// The comments give the source and destination factors, for colour and alpha alike.
enum class Blend {
    Normal, ///< one, one minus source alpha
    Add,    ///< one, one (alpha stays)
    Erase,  ///< zero, one minus source alpha: clears where the picture is opaque
    Mask,   ///< zero, source alpha: keeps what is under the picture's opaque parts and clears the rest of it
    Inside, ///< destination alpha, one minus source alpha: paints only on paint. For render textures.
};

} // namespace engine
