#include "app/render/UiContext.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/Log.h"

namespace app {
namespace {

// RAII guard that makes our context current for a call and restores the caller's.
class CurrentContext {
 public:
  explicit CurrentContext(ImGuiContext* c) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(c);
  }
  ~CurrentContext() { ImGui::SetCurrentContext(previous_); }
  CurrentContext(const CurrentContext&) = delete;
  CurrentContext& operator=(const CurrentContext&) = delete;

 private:
  ImGuiContext* previous_;
};

int keyIndex(Key k) { return static_cast<int>(k); }

void applyGameStyle(ImGuiStyle& style) {
  // Rounded, roomy, bright: the look of a mobile game rather than a tool.
  style.WindowRounding = 14.0f;
  style.FrameRounding = 12.0f;
  style.GrabRounding = 12.0f;
  style.ChildRounding = 10.0f;
  style.PopupRounding = 10.0f;
  style.WindowBorderSize = 0.0f;
  style.FrameBorderSize = 0.0f;
  style.WindowPadding = ImVec2(16, 14);
  style.FramePadding = ImVec2(14, 8);
  style.ItemSpacing = ImVec2(10, 10);
  ImVec4* c = style.Colors;
  c[ImGuiCol_WindowBg] = ImVec4(0.12f, 0.36f, 0.62f, 0.88f);
  c[ImGuiCol_Text] = ImVec4(1, 1, 1, 1);
  c[ImGuiCol_Button] = ImVec4(0.36f, 0.75f, 0.22f, 1.0f);
  c[ImGuiCol_ButtonHovered] = ImVec4(0.45f, 0.84f, 0.30f, 1.0f);
  c[ImGuiCol_ButtonActive] = ImVec4(0.28f, 0.62f, 0.16f, 1.0f);
  c[ImGuiCol_FrameBg] = ImVec4(1, 1, 1, 0.22f);
  c[ImGuiCol_SliderGrab] = ImVec4(1.0f, 0.78f, 0.15f, 1.0f);
  c[ImGuiCol_SliderGrabActive] = ImVec4(1.0f, 0.68f, 0.1f, 1.0f);
}

}  // namespace

std::unique_ptr<UiContext> UiContext::create(FontFiles fonts) {
  return create(std::make_unique<UiFonts>(std::move(fonts)));
}

std::unique_ptr<UiContext> UiContext::create(std::unique_ptr<UiFonts> fonts) {
  if (!fonts) return nullptr;
  std::unique_ptr<UiContext> ui(new UiContext(std::move(fonts)));
  ui->renderer_ = UiRenderer::create();
  if (!ui->renderer_) {
    eng::Log::error("UI pass could not be set up");
    return nullptr;
  }
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ui->context_ = ImGui::CreateContext(&ui->fonts_->atlas());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the UI is saved next to the game
  io.LogFilename = nullptr;
  io.BackendRendererName = "farmtruck-gles3";
  io.BackendPlatformName = "farmtruck-sdl2";
  io.KeyMap[ImGuiKey_Tab] = keyIndex(Key::Tab);
  io.KeyMap[ImGuiKey_LeftArrow] = keyIndex(Key::Left);
  io.KeyMap[ImGuiKey_RightArrow] = keyIndex(Key::Right);
  io.KeyMap[ImGuiKey_UpArrow] = keyIndex(Key::Up);
  io.KeyMap[ImGuiKey_DownArrow] = keyIndex(Key::Down);
  io.KeyMap[ImGuiKey_Home] = keyIndex(Key::Home);
  io.KeyMap[ImGuiKey_End] = keyIndex(Key::End);
  io.KeyMap[ImGuiKey_Delete] = keyIndex(Key::Delete);
  io.KeyMap[ImGuiKey_Backspace] = keyIndex(Key::Backspace);
  io.KeyMap[ImGuiKey_Space] = keyIndex(Key::Space);
  io.KeyMap[ImGuiKey_Enter] = keyIndex(Key::Enter);
  io.KeyMap[ImGuiKey_Escape] = keyIndex(Key::Escape);
  applyGameStyle(ImGui::GetStyle());
  ImGui::SetCurrentContext(previous);
  return ui;
}

UiContext::~UiContext() {
  fonts_->waitForBake();  // the bake writes into the context's atlas
  if (!context_) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::DestroyContext(context_);  // leaves no context current when it was ours
  if (previous != context_) ImGui::SetCurrentContext(previous);
}

void UiContext::beginFrame(const PlatformEvents& events, glm::ivec2 displaySize,
                           float deltaSeconds) {
  ImGui::SetCurrentContext(context_);
  if (inFrame_) ImGui::EndFrame();  // a frame that was begun and never drawn
  display_ = glm::max(displaySize, glm::ivec2(1, 1));
  ImGuiIO& io = ImGui::GetIO();
  fonts_->build(static_cast<float>(display_.y));
  // A rebuilt atlas holds new fonts; the old default would dangle.
  io.FontDefault = fonts_->scaled(32.0f);
  io.DisplaySize = ImVec2(static_cast<float>(display_.x), static_cast<float>(display_.y));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  feed(events, deltaSeconds);
  ImGui::NewFrame();
  inFrame_ = true;
}

void UiContext::feed(const PlatformEvents& events, float deltaSeconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DeltaTime = deltaSeconds > 1e-5f ? deltaSeconds : 1.0f / 60.0f;
  if (events.hasFocus != wasFocused_) io.AddFocusEvent(events.hasFocus);
  wasFocused_ = events.hasFocus;

  const ButtonState& b = events.pointer.button;
  // A tap that went down and up inside one frame still counts: down now, up next frame.
  bool down = b.held || b.pressed;
  if (events.pointer.fromTouch && !down && !pointerWasDown_) {
    // A lifted finger hovers nothing, once ImGui has seen it come up where it was.
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  } else {
    io.MousePos = ImVec2(events.pointer.position.x, events.pointer.position.y);
  }
  io.MouseDown[0] = down;
  pointerWasDown_ = down;
  io.MouseWheel += events.wheel;

  for (size_t i = 0; i < kKeyCount; ++i)
    io.KeysDown[i] = events.keys[i].held || events.keys[i].pressed;
  if (!events.text.empty()) io.AddInputCharactersUTF8(events.text.c_str());
}

RenderStats UiContext::endFrame() {
  CurrentContext guard(context_);
  if (!inFrame_) return {};
  inFrame_ = false;
  ImGui::Render();
  return renderer_->render(ImGui::GetDrawData(), display_);
}

bool UiContext::wantsPointer() const {
  CurrentContext guard(context_);
  return ImGui::GetIO().WantCaptureMouse;
}

bool UiContext::wantsKeyboard() const {
  CurrentContext guard(context_);
  return ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace app
