#include "app/render/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

#include "app/render/UiRenderer.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace app {
namespace {

std::vector<unsigned char> readFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) {
    eng::Log::error("UI font " + path + ": cannot open the file; using the built-in font");
    return {};
  }
  // In one read: a byte at a time, the two faces cost more than the rest of the UI's start.
  // No face comes near the cap; a directory or a device may claim any size.
  constexpr long kMaxBytes = 64L << 20;
  std::vector<unsigned char> data;
  if (std::fseek(in.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(in.get());
    if (size > kMaxBytes) {
      eng::Log::error("UI font " + path + ": the file is too large to be a font");
      return {};
    }
    if (size > 0 && std::fseek(in.get(), 0, SEEK_SET) == 0) {
      data.resize(static_cast<size_t>(size));
      data.resize(std::fread(data.data(), 1, data.size(), in.get()));
    }
  }
  if (std::ferror(in.get())) {
    eng::Log::error("UI font " + path + ": the file cannot be read; using the built-in font");
    return {};
  }
  if (data.size() < 12) {
    eng::Log::error("UI font " + path + ": the file is too short to be a font");
    return {};
  }
  return data;
}

// Basic Latin and Latin-1: every text the game shows, at a quarter of a full atlas.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2022, 0x2022, 0x2026, 0x2026, 0};

constexpr float kMinPixels = 6.0f;

}  // namespace

UiFonts::UiFonts(FontFiles files)
    : files_(std::move(files)), atlas_(std::make_unique<ImFontAtlas>()) {
  regularData_ = readFile(files_.regular);
  boldData_ = readFile(files_.bold);
  if (boldData_.empty()) boldData_ = regularData_;
}

UiFonts::~UiFonts() { waitForBake(); }

float UiFonts::bakeScaleFor(float displayHeight) {
  // Baked in steps, so dragging the window's edge does not rebake every frame, and no larger
  // than twice the reference, so the atlas fits the 4096 texels every ES 3.0 phone takes.
  // font() then hands out the nearest baked size.
  const float scale = std::max(displayHeight, 1.0f) / kReferenceHeight;
  return std::clamp(std::round(scale * 16.0f) / 16.0f, 1.0f / 16.0f, 2.0f);
}

void UiFonts::prebake(float displayHeight) {
  if (pending_.valid() || texture_) return;
  pendingScale_ = bakeScaleFor(displayHeight);
  // Where no thread can be started (a browser page) build() bakes on first use instead.
#if defined(__EMSCRIPTEN__)
  return;
#endif
  try {
    pending_ = std::async(std::launch::async, [this, bake = pendingScale_] {
      // On few cores the window's start must not wait behind the bake, which has the
      // length of that start to finish in.
      eng::yieldToForeground();
      rasterise(bake);
    });
  } catch (const std::system_error&) {
  }
}

void UiFonts::waitForBake() {
  if (pending_.valid()) pending_.wait();
}

void UiFonts::build(float displayHeight) {
  scale_ = std::max(displayHeight, 1.0f) / kReferenceHeight;
  const float bake = bakeScaleFor(displayHeight);
  if (pending_.valid()) {
    pending_.get();
    if (pendingScale_ == bake) {
      bakedScale_ = bake;
      upload();
      return;
    }
  }
  if (texture_ && bake == bakedScale_) return;
  bakedScale_ = bake;
  rasterise(bake);
  upload();
}

void UiFonts::rasterise(float bake) {
  ImFontAtlas& atlas = *atlas_;
  atlas.Clear();
  // As tall as the glyphs need: rounded up to a power of two, up to half of it is empty
  // texels to clear, upload and keep.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  loaded_.clear();
  for (float ref : kReferenceSizes) {
    float px = std::max(std::round(ref * bake), kMinPixels);
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
      auto& data = style == FontStyle::Bold ? boldData_ : regularData_;
      ImFont* f = nullptr;
      if (!data.empty()) {
        ImFontConfig cfg;
        // Handed over as the atlas's own, it is not copied for every size (14 copies of the
        // faces were a third of the bake); taken back at once, the atlas never frees it.
        cfg.FontDataOwnedByAtlas = true;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        f = atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), px, &cfg,
                                       kGlyphs);
        if (!atlas.ConfigData.empty()) atlas.ConfigData.back().FontDataOwnedByAtlas = false;
      } else {
        ImFontConfig cfg;
        cfg.SizePixels = px;
        f = atlas.AddFontDefault(&cfg);
      }
      if (f) loaded_.push_back({px, style, f});
    }
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
}

void UiFonts::upload() {
  ImFontAtlas& atlas = *atlas_;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  texture_ = UiRenderer::makeAlphaTexture(w, h, pixels);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture_.id())));
  // The CPU copy is not needed once the texture is up.
  atlas.ClearTexData();
}

ImFont* UiFonts::font(float pixels, FontStyle style) const {
  ImFont* best = nullptr;
  float bestDiff = 0.0f;
  for (const auto& l : loaded_) {
    if (l.style != style) continue;
    float diff = std::fabs(l.pixels - pixels);
    if (!best || diff < bestDiff) {
      best = l.font;
      bestDiff = diff;
    }
  }
  return best;
}

}  // namespace app
