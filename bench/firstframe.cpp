// Preloaded into a program, ends it as soon as its first frame has been handed to the display, so that timing
// the process gives the time from launch to that frame, without what the program does on its way out.
//   LD_PRELOAD=build/release/bin/nuvra-firstframe.so build/release/bin/nuvra

#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    _exit(0);
}
