#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Compositor.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ShapeGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdl {

// Where and how a shape lands on the screen.
struct Placement {
    float x = 0, y = 0;      // centre, screen pixels (origin top left)
    float degrees = 0;       // counter-clockwise, as seen by the player
    bool flipX = false, flipY = false;
};

// Fills shapes with soft one-pixel edges. Each shape is drawn once into a texture of its own
// and then copied wherever it appears, which keeps a frame cheap even without a GPU.
class Painter {
public:
    explicit Painter(Compositor& out);
    void Clear(const Color& c) const;
    // Fills the current viewport with an opaque colour.
    void Fill(const Color& c) const;
    // Keeps later drawing inside the rectangle (centre and size, screen pixels); null lifts it.
    void Clip(const ScreenRect* inside) const;
    void Draw(const ShapeGeometry& g, const Placement& at);
    // The same, for a shape the caller names by a key of its own (a look's part at a size, a
    // tint and a turn): once its pixels are kept, later frames skip building its geometry.
    void Draw(std::uint64_t key, const std::function<ShapeGeometry()>& build, const Placement& at);
    // Lets go of shapes not drawn for a while.
    void EndFrame();

private:
    using Points = std::vector<SDL_FPoint>;
    struct Cached {
        TexturePtr texture;
        std::uint64_t id = 0;
        int w = 0, h = 0;
        float originX = 0, originY = 0;  // where the shape's centre lies in the texture
        std::uint64_t usedInFrame = 0;
    };
    bool fillPlainRect(const ShapeGeometry& g, const Placement& at) const;
    static std::uint64_t keyOf(const ShapeGeometry& g, const Placement& at);
    static std::vector<Points> placed(const std::vector<Pt> ShapePart::*which, const ShapeGeometry& g,
                                      const Placement& at);
    bool blit(std::uint64_t key, const Placement& at);
    void keep(std::uint64_t key, const ShapeGeometry& g, const Placement& at);
    // Into `target`, or, with none, straight into the frame.
    void rasterise(SDL_Renderer* target, const ShapeGeometry& g, const Placement& at);
    void convex(const Points& pts, const SDL_Color& c);
    void band(const Points& outer, const Points& inner, const SDL_Color& c);
    void fade(const Points& edge, const Points& out, const SDL_Color& c);
    void strip(const Points& a, const SDL_Color& ca, const Points& b, const SDL_Color& cb);
    void flush(SDL_Renderer* target);

    Compositor& out_;
    std::unordered_map<std::uint64_t, Cached> cache_;
    std::uint64_t frame_ = 1;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
