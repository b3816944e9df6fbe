// The font bank: seven fonts of 144 glyphs (font codes 0x20 to 0xAF), rendered from the DejaVu
// faces at build time. Fonts of kind 0 are hinted 1-bit glyphs; fonts of kind 1 map the glyph's
// coverage onto the offsets of a text colour ramp (platform/fonts.h) and carry a drop shadow one
// pixel right and down. Every glyph is anchored at the top of the line and reaches from its ink's
// left edge (or the pen, whichever is further left) to its advance, so that the printer's advance
// (dx + w) is the face's own. Codes that no text produces show a hollow box.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/sprites.h"
#include "platform/text_ids.h"
#include "tools/gen_sprites_internal.h"
#include "tools/gen_texts_encoding.h"
#include "tools/glyph_raster.h"

namespace tools {
namespace {

struct FontDesign {
  const char* face;
  int32_t pixels;      // to the em
  double bottomShade;  // kind 1: the ramp's brightness at the bottom of the line (1: flat)
};
constexpr FontDesign kFontDesigns[kFontCount] = {
    {"DejaVuSans-Bold.ttf", 10, 1.0},  // 0: panel figures and labels, the clip pop-ups
    {"DejaVuSans.ttf", 10, 1.0},       // 1: panel, pop-up and status texts
    {"DejaVuSans.ttf", 8, 1.0},        // 2: the complaint countdown (bold at 8 fills its
                                       //    counters: ':' a bar, 'x' and "WXYZ" blobs)
    {"DejaVuSans.ttf", 13, 1.0},       // 3: medium texts
    {"DejaVuSans.ttf", 15, 1.0},       // 4: the front end's scenes
    {"DejaVuSans-Bold.ttf", 18, 0.7},  // 5: titles
    {"DejaVuSans-Bold.ttf", 9, 1.0},   // 6: the house gauge and the players' names
};
// The tallest line a font may have (font 1 prints the 14-pixel status line).
constexpr int32_t kMaxLineHeight[kFontCount] = {14, 14, 11, 17, 19, 24, 13};

constexpr uint8_t kInkThreshold = 128;  // coverage that makes a 1-bit pixel
constexpr uint8_t kFaintCoverage = 40;  // below this a coloured glyph leaves the pixel clear

bool IsThousandsGap(int32_t code) {
  for (const LanguageRecord& l : LanguageTable)
    if (code >= 0x80 && l.thousands == code) return true;
  return false;
}

// The character a font code shows; nullopt for a code no text produces.
std::optional<char32_t> CharacterOf(int32_t code) {
  if (code == 0x60) return U'£';  // the text files' pound sign becomes this code
  if (code >= 0x20 && code < 0x7F) return static_cast<char32_t>(code);
  if (char32_t letter = FontCodeLetter(static_cast<uint8_t>(code))) return letter;
  return std::nullopt;
}

// A blank of `advance` pixels.
GlyphBitmap Blank(int32_t advance) {
  GlyphBitmap g;
  g.advance = advance;
  return g;
}

// A hollow box from the baseline to the height of capitals.
GlyphBitmap HollowBox(const GlyphRaster& raster) {
  GlyphBitmap n = raster.Render(U'n'), capital = raster.Render(U'H');
  GlyphBitmap g;
  g.left = 1;
  g.top = capital.top;
  g.w = std::max(3, n.advance - 2);
  g.h = std::max(3, capital.top);
  g.advance = n.advance;
  g.coverage.assign(static_cast<size_t>(g.w) * g.h, 0);
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x)
      if (x == 0 || y == 0 || x == g.w - 1 || y == g.h - 1)
        g.coverage[static_cast<size_t>(y) * g.w + x] = 255;
  return g;
}

struct FontGlyphs {
  std::vector<GlyphBitmap> glyphs;  // by code - 0x20
  int32_t top = 0;                  // the highest ink row above the baseline
  int32_t lineInk = 1;              // rows from the top to the lowest ink row
};

FontGlyphs RenderFont(int32_t font) {
  const FontDesign& design = kFontDesigns[font];
  const bool mono = kFontBanks[font].glyphKind == 0;
  GlyphRaster raster(std::string(kDejaVuFolder) + "/" + design.face, design.pixels, mono);
  const int32_t space = raster.Render(U' ').advance;
  FontGlyphs out;
  for (int32_t code = kFontFirstChar; code < kFontFirstChar + kGlyphsPerFont; ++code) {
    std::optional<char32_t> c = CharacterOf(code);
    if (IsThousandsGap(code))
      out.glyphs.push_back(Blank(std::max(1, space / 2)));
    else if (c)
      out.glyphs.push_back(raster.Render(*c));
    else
      out.glyphs.push_back(HollowBox(raster));
  }
  // Figures share the widest one's width, so that columns of numbers line up.
  auto figure = [&out](char c) -> GlyphBitmap& {
    return out.glyphs[static_cast<size_t>(c - kFontFirstChar)];
  };
  int32_t figureWidth = 0;
  for (char c = '0'; c <= '9'; ++c)
    figureWidth = std::max({figureWidth, figure(c).advance, figure(c).left + figure(c).w});
  for (char c = '0'; c <= '9'; ++c) figure(c).advance = figureWidth;
  int32_t bottom = 0;
  for (const GlyphBitmap& g : out.glyphs) {
    if (g.h == 0) continue;
    out.top = std::max(out.top, g.top);
    bottom = std::min(bottom, g.top - g.h);
  }
  out.lineInk = std::max(1, out.top - bottom);
  return out;
}

// The frame of one glyph: its ink placed in a frame from min(0, left) to max(advance, ink's right
// edge), kind 1 one pixel wider and taller for the shadow.
SpriteImage GlyphFrame(const GlyphBitmap& g, const FontGlyphs& font, int32_t kind,
                       double bottomShade) {
  const int32_t x0 = std::min(0, g.left), x1 = std::max(g.advance, g.left + g.w);
  const int32_t extra = kind == 1 ? 1 : 0;
  SpriteImage image;
  image.dx = x0;
  image.dy = g.h ? font.top - g.top : 0;
  image.w = x1 - x0 + extra;
  image.h = g.h ? g.h + extra : 0;
  image.pixels.assign(static_cast<size_t>(image.w) * image.h, 0);
  for (int32_t y = 0; y < image.h; ++y)
    for (int32_t x = 0; x < image.w; ++x) {
      const int32_t gx = x + x0 - g.left;
      const uint8_t coverage = g.At(gx, y);
      uint8_t& pixel = image.pixels[static_cast<size_t>(y) * image.w + x];
      if (kind == 0) {
        pixel = coverage >= kInkThreshold ? 1 : 0;
        continue;
      }
      if (coverage >= kFaintCoverage) {
        const double line = double(image.dy + y) / font.lineInk;
        const double shade = 1.0 - (1.0 - bottomShade) * std::min(1.0, line);
        const double offset =
            kTextRampOutline + (kTextRampFace - kTextRampOutline) * shade * coverage / 255.0;
        pixel = static_cast<uint8_t>(std::lround(offset));
      } else if (g.At(gx - 1, y - 1) >= kInkThreshold) {
        pixel = kTextRampOutline;
      }
    }
  return image;
}

int32_t OwnLineHeight(int32_t font) {
  return kMaxLineHeight[font] - kFontBanks[font].lineHeightAdjust;
}

}  // namespace

void DrawFontBank(SpriteArt& art) {
  ArtBank& bank = art.Bank(StartupBank(kSlotFonts));
  for (int32_t font = 0; font < kFontCount; ++font) {
    const FontGlyphs glyphs = RenderFont(font);
    int32_t lineHeight = 0;
    for (int32_t i = 0; i < kGlyphsPerFont; ++i) {
      SpriteImage image = GlyphFrame(glyphs.glyphs[static_cast<size_t>(i)], glyphs,
                                     kFontBanks[font].glyphKind, kFontDesigns[font].bottomShade);
      lineHeight = std::max(lineHeight, image.dy + image.h + 1);
      bank.writer.Set(FontGlyphFrame(font, kFontFirstChar + i), std::move(image));
    }
    if (lineHeight > OwnLineHeight(font))
      throw std::runtime_error("font " + std::to_string(font) + " is " +
                               std::to_string(lineHeight) + " pixels to the line");
  }
}

bool CheckFontGlyphs(std::string& why) {
  auto fail = [&why](std::string text) {
    why = std::move(text);
    return false;
  };
  for (int32_t font = 0; font < kFontCount; ++font) {
    const Font* f = Fonts[font];
    const std::string name = "font " + std::to_string(font);
    if (!f || !f->initialised) return fail(name + " is not built");
    if (f->glyphKind != kFontBanks[font].glyphKind) return fail(name + " has the wrong glyph kind");
    if (f->lineHeight > kMaxLineHeight[font] || f->lineHeight < 6)
      return fail(name + " is " + std::to_string(f->lineHeight) + " pixels to the line");
    for (int32_t code = kFontFirstChar; code <= kLastGlyphChar; ++code) {
      const uint8_t* glyph = FontGlyph(f, static_cast<uint8_t>(code));
      if (glyph == f->defaultSpace || glyph == f->defaultGlyph)
        return fail(name + " has no glyph for code " + std::to_string(code));
      if (CharacterOf(code) && code != ' ' && !IsThousandsGap(code) &&
          ReadFrameHeader(glyph).h == 0)
        return fail(name + " draws nothing for code " + std::to_string(code));
    }
    // Figures line up in columns of totals.
    for (char digit = '1'; digit <= '9'; ++digit)
      if (GlyphAdvance(f, static_cast<uint8_t>(digit)) != GlyphAdvance(f, '0'))
        return fail(name + " has figures of different widths");
  }
  return true;
}

}  // namespace tools
