#pragma once
#include <string>

namespace engine {

// What the player is told when a page or a share cannot go anywhere from here.
inline constexpr const char* kNeedsConnection = "Needs a connection";

// What the device offers outside the game: opening a page and sharing a text.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void ShareText(const std::string& subject, const std::string& body) = 0;
};

}  // namespace engine
