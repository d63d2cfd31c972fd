#pragma once
// Dear ImGui as the UI's drawing kit: one ImGui context, fed from PlatformEvents, with our
// fonts, drawn by our own GLES pass. Between beginFrame() and endFrame() the caller draws
// with ImGui (draw lists, widgets) as usual.

#include <memory>

#include <glm/vec2.hpp>

#include "app/platform/PlatformEvents.h"
#include "app/render/RenderFrame.h"
#include "app/render/UiFonts.h"
#include "app/render/UiRenderer.h"

struct ImGuiContext;
struct ImFont;

namespace app {

class UiContext {
 public:
  // Null, with an error line, when the UI pass cannot be set up. The GL context must be
  // current for the context's whole life.
  static std::unique_ptr<UiContext> create(FontFiles fonts = {});
  // With fonts made (and perhaps already baking, see UiFonts::prebake) before the GL context.
  static std::unique_ptr<UiContext> create(std::unique_ptr<UiFonts> fonts);
  ~UiContext();
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  // displaySize: pixels of the surface the UI is drawn on (the window's drawable, or an
  // offscreen target); pointer positions in `events` are in the same pixels.
  void beginFrame(const PlatformEvents& events, glm::ivec2 displaySize, float deltaSeconds);
  // Ends the ImGui frame and draws it over the framebuffer bound now.
  RenderStats endFrame();

  ImFont* font(float pixels, FontStyle style = FontStyle::Regular) const {
    return fonts_->font(pixels, style);
  }
  ImFont* scaledFont(float referencePixels, FontStyle style = FontStyle::Regular) const {
    return fonts_->scaled(referencePixels, style);
  }
  float scale() const { return fonts_->scale(); }
  bool wantsPointer() const;   // the pointer is over an ImGui window
  bool wantsKeyboard() const;  // an ImGui text field has focus
  ImGuiContext* imgui() const { return context_; }
  glm::ivec2 displaySize() const { return display_; }

 private:
  explicit UiContext(std::unique_ptr<UiFonts> fonts) : fonts_(std::move(fonts)) {}
  void feed(const PlatformEvents& events, float deltaSeconds);

  std::unique_ptr<UiFonts> fonts_;   // the context draws with its atlas, so outlives it
  ImGuiContext* context_ = nullptr;  // owned: destroyed with ImGui::DestroyContext
  std::unique_ptr<UiRenderer> renderer_;
  glm::ivec2 display_{0, 0};
  bool inFrame_ = false;
  bool wasFocused_ = true;
  bool pointerWasDown_ = false;
};

}  // namespace app
