#pragma once
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/ShapeGeometry.h"

namespace engine::sdl {

// Where and how a shape lands on the screen.
struct Placement {
    float x = 0, y = 0;      // centre, screen pixels (origin top left)
    float degrees = 0;       // counter-clockwise, as seen by the player
    bool flipX = false, flipY = false;
};

// Fills shapes with soft one-pixel edges, through the renderer's triangle drawing.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    void Clear(const Color& c) const;
    void Draw(const ShapeGeometry& g, const Placement& at);

private:
    using Points = std::vector<SDL_FPoint>;
    void convex(const Points& pts, const SDL_Color& c);
    void band(const Points& outer, const Points& inner, const SDL_Color& c);
    void fade(const Points& edge, const Points& out, const SDL_Color& c);
    void strip(const Points& a, const SDL_Color& ca, const Points& b, const SDL_Color& cb);
    void flush();

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
