// Sprite: a picture by file name; content size from the picture; anchor at its centre by default.
#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/node/node.h"
#include "engine/pictures/texture.h"

namespace engine {

class Sprite : public Node {
  public:
    // A missing picture (logged once by name) gives a sprite showing the stand-in of
    // missing_picture.h at its size; an empty name gives a sprite of size zero that draws nothing.
    static std::unique_ptr<Sprite> create(const std::string& file);
    Sprite();

    // Replaces the picture by name through the texture cache. Position and anchor stay; the
    // content size becomes the new picture's size (the stand-in's when it is missing).
    void setTexture(const std::string& file);
    const std::string& file() const { return file_; }
    const Texture* texture() const { return texture_.get(); }

    void setColor(Color4B tint) { color_ = tint; }
    Color4B color() const { return color_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const override;

  private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    Color4B color_;
};

}  // namespace engine
