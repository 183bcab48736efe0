/*
 * Shows one cleared frame in a bare SDL window for a Java caller, and logs it only once it has
 * been presented.
 */
#include <SDL.h>
#include <cstdio>
#include <jni.h>

extern "C" JNIEXPORT void Java_BareWindow_showFrame(JNIEnv*, jclass) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::fputs("the first frame is shown\n", stderr);
    }
    SDL_Quit();
}
