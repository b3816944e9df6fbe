/*
 * Renders single characters of an outline font through FreeType into plain coverage bitmaps. The
 * constructor opens the library and the face and fixes the size; Render then copies the result out
 * of the face's one glyph slot, which the next call overwrites. Although Render is const, one
 * object must therefore not be used by two threads at once.
 */
#include "tools/glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace tools {

// The face goes before the library that owns it. Both pointers start null, so when the constructor
// throws half-way, only what was opened is released.
struct GlyphRaster::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

GlyphRaster::GlyphRaster(const std::string& file, int32_t pixelSize, bool mono)
    : face_(std::make_unique<Face>()), mono_(mono) {
  if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0)
    throw std::runtime_error("cannot open the font " + file);
  if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
    throw std::runtime_error("cannot size the font " + file);
}

GlyphRaster::~GlyphRaster() = default;

bool GlyphRaster::Has(char32_t c) const { return FT_Get_Char_Index(face_->face, c) != 0; }

GlyphBitmap GlyphRaster::Render(char32_t c) const {
  FT_UInt index = FT_Get_Char_Index(face_->face, c);
  if (index == 0) throw std::runtime_error("the font has no glyph U+" + std::to_string(c));
  FT_Int32 flags = FT_LOAD_RENDER | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  if (FT_Load_Glyph(face_->face, index, flags) != 0)
    throw std::runtime_error("cannot render U+" + std::to_string(c));
  const FT_GlyphSlot slot = face_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphBitmap out;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.w = static_cast<int32_t>(bitmap.width);
  out.h = static_cast<int32_t>(bitmap.rows);
  // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest whole one: 474
  // gives 7, 480 gives 8.
  out.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
  out.coverage.assign(static_cast<size_t>(out.w) * out.h, 0);
  for (int32_t y = 0; y < out.h; ++y) {
    // Rows are pitch bytes apart, which may be more than the width or negative, hence the signed
    // offset.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int32_t x = 0; x < out.w; ++x) {
      // One-bit rows keep the leftmost pixel in the highest bit: x = 10 is bit 5 of byte 1.
      uint8_t v = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                      ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                      : row[x];
      out.coverage[static_cast<size_t>(y) * out.w + x] = v;
    }
  }
  return out;
}

}  // namespace tools
