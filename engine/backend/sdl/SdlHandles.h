/*
 * Ties each SDL or SDL_ttf resource to a C++ lifetime, so destruction releases it once. The
 * deleters turn raw pointers into move-only handles, and the two guards pair a library start with
 * its shutdown, which runs only if the start succeeded. A handle must be destroyed before the
 * guard or renderer it depends on, so owners declare the guard first.
 */
#pragma once
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

// Owning handles for the SDL objects the back end keeps.
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// An SDL subsystem held for the life of its owner.
class SubsystemGuard {
public:
    // Zero doubles as the "did not start" mark, so a failed start makes ok() false and leaves the
    // destructor nothing to undo.
    explicit SubsystemGuard(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    ~SubsystemGuard() {
        if (flags_) SDL_QuitSubSystem(flags_);
    }
    SubsystemGuard(const SubsystemGuard&) = delete;
    SubsystemGuard& operator=(const SubsystemGuard&) = delete;
    bool ok() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

// TTF_Init / TTF_Quit for the life of its owner.
class TtfGuard {
public:
    TtfGuard() : ok_(TTF_Init() == 0) {}
    ~TtfGuard() {
        if (ok_) TTF_Quit();
    }
    TtfGuard(const TtfGuard&) = delete;
    TtfGuard& operator=(const TtfGuard&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

}  // namespace engine::sdl
