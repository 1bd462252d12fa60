#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace engine::sdl {

// Collects a frame's drawing as a list of copies and fills, then puts on screen only what
// differs from the frame before. In software drawing the window keeps its pixels between
// frames, so a screen where little moves costs little: unchanged backgrounds, cards and texts
// are not drawn again. A renderer that does not keep them (a GPU's) redraws every frame.
class Compositor {
public:
    explicit Compositor(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // A name for a new texture that no later texture will have, so a copy from it is told
    // apart from a copy from another picture that lands at the same address.
    std::uint64_t NewTextureId() { return ++lastTextureId_; }

    // Starts a frame for an output of w x h pixels.
    void Begin(int w, int h);
    // Later drawing is counted from (x, y) and kept inside the w x h box there; Clip narrows
    // it further (a box in the same counting), null lifts the narrowing.
    void SetViewport(const SDL_Rect* box);
    void Clip(const SDL_Rect* inside);
    // A rectangle of a colour (null: the whole viewport), blended or replacing what is under it.
    void Fill(const SDL_Color& c, bool blend, const SDL_FRect* rect = nullptr);
    // A texture copied whole to `dst`, tinted by `mod` (its alpha too), turned `degrees`
    // clockwise about its centre.
    void Copy(SDL_Texture* texture, std::uint64_t id, const SDL_FRect& dst, const SDL_Color& mod,
              double degrees = 0, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Untextured triangles.
    void Triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    // Draws into the renderer what differs from the frame composed before, once per frame.
    // False when the screen already showed this frame.
    bool Compose();
    // The next frame is drawn whole (the window showed something else meanwhile).
    void Invalidate() { whole_ = true; }

private:
    struct Command {
        enum class Kind : std::uint8_t { Fill, Copy, Triangles } kind = Kind::Fill;
        SDL_Texture* texture = nullptr;  // used only while its frame is composed
        std::uint64_t id = 0;            // the texture's, or a hash of the triangles
        SDL_FRect dst{};
        SDL_Rect clip{};
        SDL_Color color{};
        bool blend = true;
        double degrees = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::size_t mesh = 0;  // index into meshes_ for Kind::Triangles
        SDL_Rect bounds{};         // every pixel it may change
        bool operator==(const Command& o) const;
    };
    struct Mesh {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    static std::uint64_t hashOf(const Command& c);
    void add(Command c, const SDL_FRect& extent);
    void dirtyRegions(std::vector<SDL_Rect>& out) const;
    void replay(const SDL_Rect& region) const;

    SDL_Renderer* renderer_;
    bool keepsPixels_;
    std::uint64_t lastTextureId_ = 0;
    int width_ = 0, height_ = 0;
    SDL_Rect viewport_{}, clip_{};
    std::vector<Command> commands_, shown_;
    std::vector<Mesh> meshes_;
    int shownWidth_ = -1, shownHeight_ = -1;
    bool whole_ = true, composed_ = false, drew_ = false;
};

}  // namespace engine::sdl
