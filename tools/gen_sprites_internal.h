// Inside the sprite generator: the banks being drawn, shared by the topic files that draw them.
#pragma once

#include <deque>
#include <string>

#include "platform/frame_map.h"
#include "tools/art_canvas.h"
#include "tools/art_inks.h"
#include "tools/spr_writer.h"

namespace tools {

struct ArtBank {
  std::string file;
  SpriteBankWriter writer;
  InkFamily family;
};

// Every bank file of the data set, drawn by topic.
class SpriteArt {
 public:
  // The bank of a file of the frame map, made on first use. Banks on the shared team tables
  // carry no palette; the others carry the shared layout.
  ArtBank& Bank(const SpriteBankFile& file);
  ArtBank& Bank(const std::string& file, int32_t slot, int32_t palette, bool shadow);
  const std::deque<ArtBank>& Banks() const { return banks_; }

 private:
  std::deque<ArtBank> banks_;
};

InkFamily FamilyOf(int32_t slot, int32_t palette);
// The start-up bank file on `slot`; throws std::logic_error when no start-up bank is on it.
const SpriteBankFile& StartupBank(int32_t slot);

// A house type's colours and lettering, for its icon.
struct HouseColours {
  uint8_t wall, wallDark, roof, sign;
  const char* lettering;  // nullptr: none
  bool gable;
};
HouseColours HouseColoursOf(int32_t type, const Inks& inks);

void DrawHouseBanks(SpriteArt& art);
void DrawObjectBanks(SpriteArt& art);
void DrawMapObjectBanks(SpriteArt& art);
void DrawPeopleBanks(SpriteArt& art);
void DrawInterfaceBanks(SpriteArt& art);
void DrawIconBanks(SpriteArt& art);
void DrawFontBank(SpriteArt& art);
// After LoadSprites: every font built with its kind, within its line height, with a drawn glyph of
// its own for every code that texts produce, and figures of one width.
bool CheckFontGlyphs(std::string& why);

// Loads every pop-up style's bank as a pop-up does and checks its faces and tile.
bool CheckPopupBanks(std::string& why);
// After LoadSprites: every sprite the script image shows exists with its back view, and so does
// every frame of the animation frame map.
bool CheckPeopleFrames(std::string& why);

// For the checks, after LoadSprites: the frame of `id` as its bank holds it, without the
// fall-back; nullptr when there is none.
const uint8_t* OwnFrame(int32_t id);
// A sprite id as the checks name it.
std::string HexId(uint32_t id);
// Sets `why` to `text` and gives false.
bool Fail(std::string& why, const std::string& text);

}  // namespace tools

namespace tools {

// The written game folder opened as the game opens it, for the checks: the working directories,
// the data, graphics and clips containers, the screen buffers with the palettes (565 layout) and
// empty sprite slots. A fatal error inside Run ends the check with its message instead of the
// process.
class GameDataSession {
 public:
  GameDataSession();
  ~GameDataSession();
  GameDataSession(const GameDataSession&) = delete;
  GameDataSession& operator=(const GameDataSession&) = delete;
  // Runs `body`; false with the fatal error's text (or body's own `why`) on failure.
  bool Run(bool (*body)(std::string& why), std::string& why);
};

}  // namespace tools
