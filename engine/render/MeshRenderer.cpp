/*
 * Holds one texture offset, reached by property name from code and as separate x and y numbers
 * through reflection.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"

namespace eng {

glm::vec2 MeshRenderer::textureOffset(const std::string& property) const {
  if (property == "_MainTex") return mainTexOffset_;
  // Reading an unknown property quietly gives zero, whereas setting one logs an error and leaves
  // the stored offset unchanged.
  return glm::vec2(0.0f);
}

void MeshRenderer::setTextureOffset(const std::string& property, glm::vec2 offset) {
  if (property != "_MainTex") {
    Log::error("Material has no texture property '" + property + "'");
    return;
  }
  mainTexOffset_ = offset;
}

void MeshRenderer::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.prop(
      "textureOffsetX", [this] { return Value(double(mainTexOffset_.x)); },
      [this](const Value& v) { mainTexOffset_.x = float(toDouble(v)); });
  r.prop(
      "textureOffsetY", [this] { return Value(double(mainTexOffset_.y)); },
      [this](const Value& v) { mainTexOffset_.y = float(toDouble(v)); });
}

}  // namespace eng
