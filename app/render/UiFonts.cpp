#include "app/render/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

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

// The glyphs that get a rim: every text the game outlines. A line with any other glyph has
// its rim drawn from the fill glyphs; baking rims for all of Latin-1 would take as many
// texels again, as long to bake and upload, for text the game never shows outlined.
bool rimmed(unsigned codepoint) {
  return (codepoint >= 0x20 && codepoint < 0x7F) || codepoint == 0x2022 || codepoint == 0x2026;
}

// Four floats as one operand: the products below are most of a bake.
using Float4 = float __attribute__((vector_size(16)));

Float4 load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// dst[i] *= by[i] for i < n.
void multiplyInto(float* dst, const float* by, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Float4 v = load4(dst + i) * load4(by + i);
    std::memcpy(dst + i, &v, sizeof v);
  }
  for (; i < n; ++i) dst[i] *= by[i];
}

constexpr float kMinPixels = 6.0f;

// The largest texture side every ES 3.0 device takes.
constexpr int kMaxTextureSide = 4096;

// The live UiFonts by their atlas: a font knows only the atlas it was loaded into.
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<const ImFontAtlas*, const UiFonts*>> entries;
};

// Never destroyed: a UiFonts that outlives main() still leaves it on the way out.
Registry& registry() {
  static auto* r = new Registry;
  return *r;
}

// Where the eight copies of a rim land, in texels of a font baked at `pixels` and shown at
// `shown` pixels: on whole pixels at that size, as the text's snapping puts them. And how
// far they reach past the glyph on each side.
struct RimOffsets {
  int x[8], y[8];
  int left = 0, right = 0, top = 0, bottom = 0;

  RimOffsets(float shown, float pixels) {
    const float t = TextRim::width(shown), texels = pixels / std::max(shown, 1.0f);
    auto texelsOf = [&](float d) {
      return static_cast<int>(std::lround(std::floor(d * t) * texels));
    };
    for (int i = 0; i < 8; ++i) {
      x[i] = texelsOf(TextRim::kDirections[i][0]);
      y[i] = texelsOf(TextRim::kDirections[i][1]);
      left = std::max(left, -x[i]);
      right = std::max(right, x[i]);
      top = std::max(top, -y[i]);
      bottom = std::max(bottom, y[i]);
    }
  }
};

}  // namespace

UiFonts::UiFonts(FontFiles files)
    : files_(std::move(files)), atlas_(std::make_unique<ImFontAtlas>()) {
  regularData_ = readFile(files_.regular);
  boldData_ = readFile(files_.bold);
  if (boldData_.empty()) boldData_ = regularData_;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.entries.emplace_back(atlas_.get(), this);
}

UiFonts::~UiFonts() {
  waitForBake();
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.entries, [this](const auto& e) { return e.second == this; });
}

const ImFont* UiFonts::rimFor(const ImFont* font, std::string_view text) {
  if (!font) return nullptr;
  const ImFont* rim = nullptr;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& [atlas, fonts] : r.entries) {
      if (atlas != font->ContainerAtlas) continue;
      for (const Loaded& l : fonts->loaded_)
        if (l.font == font) rim = l.rim.get();
    }
  }
  // Read as UTF-8, as the text is drawn; bytes that make no character (drawn as a stand-in)
  // are taken as glyphs without a rim.
  auto continues = [](char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; };
  for (const char *s = text.data(), *end = s + text.size(); rim && s < end;) {
    const auto lead = static_cast<unsigned char>(*s);
    unsigned c = 0;
    if (lead < 0x80) {
      c = lead;
      s += 1;
    } else if ((lead & 0xE0) == 0xC0 && end - s >= 2 && continues(s[1])) {
      c = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(s[1]) & 0x3Fu);
      s += 2;
    } else if ((lead & 0xF0) == 0xE0 && end - s >= 3 && continues(s[1]) && continues(s[2])) {
      c = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(s[1]) & 0x3Fu) << 6 |
          (static_cast<unsigned char>(s[2]) & 0x3Fu);
      s += 3;
    } else {
      return nullptr;
    }
    if (c != '\r' && !rim->FindGlyphNoFallback(static_cast<ImWchar>(c))) rim = nullptr;
  }
  return rim;
}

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
    pending_ = std::async(
        std::launch::async,
        [this, bake = pendingScale_, scale = std::max(displayHeight, 1.0f) / kReferenceHeight] {
          // On few cores the window's start must not wait behind the bake, which has the
          // length of that start to finish in.
          eng::yieldToForeground();
          rasterise(bake, scale);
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
  rasterise(bake, scale_);
  upload();
}

void UiFonts::rasterise(float bake, float scale) {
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
      if (f) loaded_.push_back({px, ref * scale, style, f, nullptr});
    }
  }
  bakeRims();
}

void UiFonts::bakeRims() {
  ImFontAtlas& atlas = *atlas_;
  unsigned char* fill = nullptr;
  int width = 0, fillHeight = 0;
  atlas.GetTexDataAsAlpha8(&fill, &width, &fillHeight);
  if (!fill || width <= 0 || fillHeight <= 0) return;

  // One rim glyph per glyph of every font: its texels in the atlas and the rim's place below
  // the fonts' glyphs, packed in shelves, tallest first.
  struct RimGlyph {
    size_t font;
    const ImFontGlyph* fill;
    int srcX, srcY, srcW, srcH;  // the fill's texels
    int w, h, x = 0, y = 0;      // the rim's
  };
  std::vector<RimOffsets> offsets;
  std::vector<RimGlyph> glyphs;
  for (size_t f = 0; f < loaded_.size(); ++f) {
    const RimOffsets& o = offsets.emplace_back(loaded_[f].shown, loaded_[f].font->FontSize);
    for (const ImFontGlyph& g : loaded_[f].font->Glyphs) {
      if (!g.Visible || !rimmed(g.Codepoint)) continue;
      const int x0 = static_cast<int>(std::lround(g.U0 * width));
      const int y0 = static_cast<int>(std::lround(g.V0 * fillHeight));
      const int x1 = static_cast<int>(std::lround(g.U1 * width));
      const int y1 = static_cast<int>(std::lround(g.V1 * fillHeight));
      if (x0 < 0 || y0 < 0 || x1 > width || y1 > fillHeight || x1 <= x0 || y1 <= y0) continue;
      glyphs.push_back({f, &g, x0, y0, x1 - x0, y1 - y0, x1 - x0 + o.left + o.right,
                        y1 - y0 + o.top + o.bottom});
    }
  }
  std::vector<RimGlyph*> order;
  for (RimGlyph& g : glyphs) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(),
                   [](const RimGlyph* a, const RimGlyph* b) { return a->h > b->h; });
  constexpr int kPad = 1;  // keeps a linear read at a rim's edge off its neighbour
  int x = kPad, y = fillHeight + kPad, rowH = 0;
  for (RimGlyph* g : order) {
    if (x + g->w + kPad > width) {
      x = kPad;
      y += rowH + kPad;
      rowH = 0;
    }
    g->x = x;
    g->y = y;
    x += g->w + kPad;
    rowH = std::max(rowH, g->h);
  }
  const int height = y + rowH + kPad;
  if (height > kMaxTextureSide ||
      std::any_of(glyphs.begin(), glyphs.end(), [&](auto& g) { return g.w + 2 * kPad > width; })) {
    // Outlined text then draws its rim from the fill glyphs, as eight copies.
    eng::Log::error("UI fonts: no room for the text rims in a " + std::to_string(width) +
                    " texel wide atlas");
    return;
  }

  auto* pixels = static_cast<unsigned char*>(IM_ALLOC(static_cast<size_t>(width) * height));
  std::memcpy(pixels, fill, static_cast<size_t>(width) * fillHeight);
  std::memset(pixels + static_cast<size_t>(width) * fillHeight, 0,
              static_cast<size_t>(width) * (height - fillHeight));
  // The eight copies at alpha a each leave (1 - a) of what lies below; over one another,
  // the product of those.
  float keep[256];
  for (int a = 0; a < 256; ++a) keep[a] = 1.0f - TextRim::kAlpha * static_cast<float>(a) / 255;
  // Sized once for the largest glyph: a bake is thousands of glyphs.
  size_t rimMost = 0, rowMost = 0;
  for (const RimGlyph& g : glyphs) {
    rimMost = std::max(rimMost, static_cast<size_t>(g.w) * g.h);
    rowMost = std::max(rowMost, static_cast<size_t>(g.srcW));
  }
  std::vector<float> through(rimMost), row(rowMost);
  for (const RimGlyph& g : glyphs) {
    const RimOffsets& o = offsets[g.font];
    std::fill_n(through.begin(), static_cast<size_t>(g.w) * g.h, 1.0f);
    for (int sy = 0; sy < g.srcH; ++sy) {
      const unsigned char* src = fill + static_cast<size_t>(g.srcY + sy) * width + g.srcX;
      for (int sx = 0; sx < g.srcW; ++sx) row[sx] = keep[src[sx]];
      for (int i = 0; i < 8; ++i)
        multiplyInto(
            through.data() + static_cast<size_t>(sy + o.top + o.y[i]) * g.w + o.left + o.x[i],
            row.data(), g.srcW);
    }
    for (int ry = 0; ry < g.h; ++ry) {
      unsigned char* dst = pixels + static_cast<size_t>(g.y + ry) * width + g.x;
      const float* src = through.data() + static_cast<size_t>(ry) * g.w;
      for (int rx = 0; rx < g.w; ++rx)
        dst[rx] = static_cast<unsigned char>((1.0f - src[rx]) * 255.0f + 0.5f);
    }
  }

  // The fonts' glyphs keep their texels; the taller texture moves their coordinates.
  const double toTaller = static_cast<double>(fillHeight) / height;
  auto taller = [toTaller](float& v) { v = static_cast<float>(v * toTaller); };
  for (ImFont* f : atlas.Fonts)
    for (ImFontGlyph& g : f->Glyphs) {
      taller(g.V0);
      taller(g.V1);
    }
  taller(atlas.TexUvWhitePixel.y);
  for (ImVec4& line : atlas.TexUvLines) {
    taller(line.y);
    taller(line.w);
  }
  atlas.TexHeight = height;
  atlas.TexUvScale.y = 1.0f / static_cast<float>(height);
  IM_FREE(atlas.TexPixelsAlpha8);
  atlas.TexPixelsAlpha8 = pixels;

  // The twins: the fill's advances, each glyph's box grown by the rim's reach.
  auto next = glyphs.cbegin();
  for (size_t f = 0; f < loaded_.size(); ++f) {
    const ImFont& fill = *loaded_[f].font;
    const RimOffsets& o = offsets[f];
    auto rim = std::make_unique<ImFont>();
    rim->FontSize = fill.FontSize;
    rim->Ascent = fill.Ascent;
    rim->Descent = fill.Descent;
    rim->Scale = fill.Scale;
    rim->ContainerAtlas = &atlas;
    rim->ConfigData = fill.ConfigData;
    rim->ConfigDataCount = fill.ConfigDataCount;
    rim->FallbackChar = fill.FallbackChar;
    for (const ImFontGlyph& g : fill.Glyphs) {
      const auto c = static_cast<ImWchar>(g.Codepoint);
      if (!rimmed(g.Codepoint) && g.Codepoint != '\t') continue;
      if (!g.Visible) {
        rim->AddGlyph(nullptr, c, 0, 0, 0, 0, 0, 0, 0, 0, g.AdvanceX);  // a space
        continue;
      }
      // A glyph without texels to spread is left out: its text draws the copies.
      if (next == glyphs.cend() || next->fill != &g) continue;
      const RimGlyph& r = *next++;
      const float unit = (g.X1 - g.X0) / static_cast<float>(r.srcW);  // box units per texel
      rim->AddGlyph(nullptr, c, g.X0 - unit * o.left, g.Y0 - unit * o.top, g.X1 + unit * o.right,
                    g.Y1 + unit * o.bottom, static_cast<float>(r.x) / width,
                    static_cast<float>(r.y) / height, static_cast<float>(r.x + r.w) / width,
                    static_cast<float>(r.y + r.h) / height, g.AdvanceX);
    }
    if (rim->Glyphs.empty()) continue;  // no lookup table can be built: the copies draw
    rim->BuildLookupTable();
    loaded_[f].rim = std::move(rim);
  }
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
