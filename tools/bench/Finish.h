#pragma once

#include <SDL.h>

namespace bench {

/// The GL driver works behind the program's back; a frame is not over until it has finished.
inline void finishDrawing() {
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

} // namespace bench
