#include "app/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif
#include <string>

#include "engine/core/Log.h"

namespace app {
namespace {

void requestEs30(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// Mesa's driver keeps a few allocations of its own to the end of the process, but is unloaded
// when the context goes; the leak checker then cannot name its module, and so could only be
// silenced wholesale. Kept loaded, the driver's leaks are suppressed by its module's name
// alone (tests/lsan.supp) and every other leak is still reported.
void keepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* path = info->dlpi_name;
        if (path && (std::strstr(path, "/dri/") || std::strstr(path, "libgallium")))
          if (void* handle = dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
        return 0;
      },
      nullptr);
#endif
}

std::string glString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
  // Sound and input subsystems come up on their own; a failing joystick or audio driver
  // must not cost us the window.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    eng::Log::error(std::string("Could not start video: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // Multisampling is a nicety; try with it first, then without.
  for (int samples : {config.msaaSamples, 0}) {
    requestEs30(samples);
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    if (samples == 0) break;
  }
  if (!w->context_) {
    eng::Log::error(std::string("Could not create an OpenGL ES 3.0 context on video driver ") +
                    (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ": " +
                    SDL_GetError());
    return nullptr;  // the destructor gives the video subsystem back
  }
  keepGlDriverLoaded();
  SDL_GL_MakeCurrent(w->window_, w->context_);
#ifdef __EMSCRIPTEN__
  // The page's animation frames are the display's rate; a swap interval there would set the
  // timing of a main loop that does not exist yet.
  w->vsync_ = true;
#else
  w->vsync_ = config.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!config.vsync) SDL_GL_SetSwapInterval(0);
#endif
  w->glVersion_ = glString(GL_VERSION);
  w->glRenderer_ = glString(GL_RENDERER);

  int major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    eng::Log::error("OpenGL ES 3.0 is needed, the driver gave " + w->glVersion_);
    return nullptr;
  }
  eng::Log::info("Window " + std::to_string(config.width) + "x" + std::to_string(config.height) +
                 " on " + SDL_GetCurrentVideoDriver() + ": " + w->glVersion_ + " (" +
                 w->glRenderer_ + ")");
  return w;
}

Window::~Window() {
  if (context_) {
    // Released from the thread first, or some drivers keep the surface's buffers alive.
    if (SDL_GL_GetCurrentContext() == context_) SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
  glm::ivec2 s{0, 0};
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s{0, 0};
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  if (s.x <= 0 || s.y <= 0) s = size();
  return s;
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    eng::Log::error(std::string("Could not switch fullscreen: ") + SDL_GetError());
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace app
