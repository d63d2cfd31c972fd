#pragma once
// The game's one window and its OpenGL ES 3.0 context. Works on a desktop, under Xvfb and
// with SDL's offscreen video driver (no display at all); a hidden window is enough for
// rendering screenshots into an offscreen target.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace app {

struct WindowConfig {
  std::string title = "Farm Truck";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  bool hidden = false;  // screenshots and tests: nothing shows on screen
  bool vsync = true;
  int msaaSamples = 4;  // dropped to none when the driver refuses
};

class Window {
 public:
  // Null, with an error line saying why, when no window or ES 3.0 context can be made.
  static std::unique_ptr<Window> open(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  glm::ivec2 size() const;          // window units
  glm::ivec2 drawableSize() const;  // pixels of the default framebuffer

  bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  void makeCurrent();
  void swap();

  const std::string& glVersion() const { return glVersion_; }
  const std::string& glRenderer() const { return glRenderer_; }
  bool vsync() const { return vsync_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::string glVersion_;
  std::string glRenderer_;
  bool vsync_ = false;
};

}  // namespace app
