/*
 * Turns a text with placeholders into the finished message in MessageBuffer, in two passes. Fill
 * copies the text and, at each placeholder, lets Expand append game data through the same
 * TextWriter; Wrap then walks the filled buffer in place, breaking lines by pixel width and
 * counting them for ExpandedHeight. Widths and height come from the current font, so it must be
 * chosen before the call. MessageBuffer is reused, so a result lasts only until the next
 * expansion.
 */
#include <cstring>

#include "platform/text.h"
#include "platform/text_internal.h"
#include "platform/text_print.h"
#include "platform/text_sources.h"

namespace {

constexpr int32_t kTalkBufferSize = 2048;
constexpr char kWhite[] = {static_cast<char>(kCtlColour), static_cast<char>(kColourWhite), 0};
constexpr char kRed[] = {static_cast<char>(kCtlColour), static_cast<char>(kColourRed), 0};
constexpr char kDefault = static_cast<char>(kCtlDefaultColours);
constexpr char kNewLine = static_cast<char>(kCtlNewLine);
constexpr char kCentre = static_cast<char>(kCtlCentre);

// Ids of 0 or less mean no text, so a lookup that returns 0 adds nothing.
void PutTextId(TextWriter& out, int32_t id) {
  if (id > 0) out.Put(GetText(id));
}

void PutNewLines(TextWriter& out, int n) {
  for (int i = 0; i < n; ++i) out.Put(kNewLine);
}

void PutNames(TextWriter& out, const TextHouse& house) {
  out.Put(house.forename);
  out.Put(' ');
  out.Put(house.surname);
}

// {H}: the heading of a letter from the tenants of house `id`.
void PutHouseCard(TextWriter& out, int32_t id) {
  TextHouse house;
  if (!TextFindHouse(id, &house)) return;
  out.Put(kCentre);
  PutNames(out, house);
  out.Put(kNewLine);
  out.Put(kCentre);
  PutTextId(out, kTextFacings + (house.facing & 3));
  out.Put(kNewLine);
  out.Put(kCentre);
  PutTextId(out, TextEstateName(house.block));
  PutTextId(out, kTextHouseCardEstate);
  PutNewLines(out, 4);
  PutTextId(out, kTextHouseCardLine1);
  PutTextId(out, kTextHouseCardLine2);
  out.Put(',');
  PutNewLines(out, 2);
}

// {T}: the time the owner has left to answer the complaint of house `id`, and the signature.
void PutComplaintTime(TextWriter& out, int32_t id) {
  TextHouse house;
  if (!TextFindHouse(id, &house) || house.complaintLimit <= 0) return;
  // A limit of 30 and an age of 12 leave 18 days; once the age passes the limit, 0 is printed
  // instead of a negative number.
  int32_t left = house.complaintLimit - house.complaintAge;
  PutNewLines(out, 2);
  PutTextId(out, kTextComplaintDays1);
  out.Put(FormatNumber(left > 0 ? left : 0));
  PutTextId(out, kTextComplaintDays2);
  PutNewLines(out, 2);
  PutTextId(out, kTextComplaintDays3);
  PutNewLines(out, 3);
  PutNames(out, house);
  out.Put('.');
}

// {R}: what house type `type` costs to build.
void PutBuildingCosts(TextWriter& out, int32_t type) {
  int32_t materials[3];
  int32_t siteValue;
  if (!TextHouseTypeCosts(type, materials, &siteValue)) return;
  PutNewLines(out, 2);
  for (int m = 0; m < 3; ++m) {
    if (materials[m] == 0) continue;
    PutTextId(out, kTextCostBullet);
    out.Put(FormatNumber(materials[m]));
    PutTextId(out, kTextMaterialNames + m);
    out.Put(kNewLine);
  }
  PutTextId(out, kTextCostBullet);
  PutTextId(out, kTextSiteValue);
  out.Put(FormatNumber(siteValue));
  out.Put(kNewLine);
}

// {MD}, {ME}, {MH}, {MT}, {MZ}: mission record `index` of this machine's team.
void PutMission(TextWriter& out, char field, int32_t index) {
  // The footer needs no mission record, so it comes before the lookup and appears even when the
  // index finds none.
  if (field == 'Z') {
    PutNewLines(out, 2);
    PutTextId(out, kTextMissionFooter);
    return;
  }
  TextMission mission;
  if (!TextFindMission(index, &mission)) return;
  switch (field) {
    case 'D':
      out.Put(kWhite);
      // With showZero at 0, a mission with no days left reads as text 645; {D} and {E} pass 1 and
      // print a zero count.
      out.Put(FormatGameTime(mission.daysLeft, 0));
      out.Put(kDefault);
      break;
    case 'E':
      if (mission.block < 0) break;
      out.Put(kWhite);
      PutTextId(out, TextEstateName(mission.block));
      out.Put(kDefault);
      break;
    case 'H': {
      int32_t type = mission.houseType >= 0 && mission.houseType < kHouseTypeCount ? mission.houseType : 0;
      PutTextId(out, TextHouseTypeName(type));
      break;
    }
    case 'T':
      if (mission.team < 0) break;
      out.Put(kWhite);
      out.Put(TextTeamName(mission.team));
      out.Put(kDefault);
      break;
    default:
      break;
  }
}

// {P0}: this machine's team; {Pd}: the d-th other active team among teams 1 to 3, else team 4.
int32_t NthTeam(int d) {
  int32_t mine = TextMyTeam();
  if (d == 0) return mine;
  int found = 0;
  // With this machine on team 2 and teams 1 and 3 active, {P1} gives 1, {P2} gives 3, and {P3}
  // finds no third team and falls through to 4.
  for (int32_t team = 1; team <= 3; ++team) {
    if (team == mine || !TextTeamActive(team)) continue;
    if (++found == d) return team;
  }
  return 4;
}

void PutTalk(TextWriter& out, int32_t offset) {
  const char* talk = TextTalkBuffer(offset);
  if (talk) out.PutLimited(talk, static_cast<size_t>(kTalkBufferSize - offset));
}

void Expand(TextWriter& out, char letter, char sub, int32_t v) {
  switch (letter) {
    case 'A': PutTextId(out, TextHouseTypeName(v)); break;
    case 'B': PutTextId(out, TextEstateName(v)); break;
    case 'C': PutTextId(out, TextProductName(v)); break;
    case 'D':
    case 'E':
      out.Put(kWhite);
      out.Put(letter == 'D' ? FormatGameTime(v, 1) : FormatGameTime2(v, 1));
      out.Put(kDefault);
      break;
    case 'H': PutHouseCard(out, v); break;
    case 'I': PutTalk(out, v); break;
    case 'M': PutMission(out, sub, v); break;
    case 'N': out.Put(FormatNumber(v)); break;
    case 'P':
      out.Put(TextTeamName(sub >= '0' && sub <= '9' ? NthTeam(sub - '0') : v));
      break;
    case 'R': PutBuildingCosts(out, v); break;
    case 'S':
      // Only the switch to red is written; the text itself has to switch the colour back.
      if (sub >= '0' && sub <= '9' && !TextSubGoalMet(sub - '0')) out.Put(kRed);
      break;
    case 'T': PutComplaintTime(out, v); break;
    case 'W': PutTextId(out, TextCadetName(v)); break;
    default: break;
  }
}


// Step 1: the text with its placeholders filled. Returns the length written.
size_t Fill(const uint8_t* p, int32_t value, bool lineLimit) {
  TextWriter out{MessageBuffer, kMessageBufferSize};
  while (*p) {
    uint8_t c = *p;
    // The operand is copied without being looked at: it may equal "{" or a newline byte and must
    // not be taken for one.
    if (CtlHasOperand(c)) {
      out.Put(static_cast<char>(c));
      if (p[1]) out.Put(static_cast<char>(*++p));
      ++p;
    } else if (c == kCtlNewLine && lineLimit) {
      // With a line limit, the text's own newlines become spaces; those added by placeholders
      // stay.
      out.Put(' ');
      ++p;
    } else if (c == '{' && p[1] >= 'A' && p[1] <= 'Z') {
      char letter = static_cast<char>(p[1]);
      // {P} is three bytes and {P0} four, so P takes the longer form only when a digit follows; M
      // and S have it in every case.
      bool fourth = letter == 'M' || letter == 'S' || (letter == 'P' && p[2] >= '0' && p[2] <= '9');
      char sub = p[2] ? static_cast<char>(p[2]) : '\0';
      size_t length = fourth ? 4 : 3;
      for (size_t k = 0; k < length && *p; ++k) ++p;
      Expand(out, letter, fourth ? sub : '\0', value);
    } else {
      out.Put(static_cast<char>(c));
      ++p;
    }
  }
  out.Finish();
  return out.length;
}

// Step 2: line breaks at `wrapWidth` pixels; returns the number of lines.
int32_t Wrap(size_t& length, int32_t wrapWidth, int32_t lineLimit) {
  auto* buffer = reinterpret_cast<uint8_t*>(MessageBuffer);
  int32_t lines = 1;
  int32_t breaks = 0;
  int32_t width = 0;
  size_t lineStart = 0;
  bool haveSpace = false;
  size_t lastSpace = 0;
  for (size_t i = 0; i < length; ++i) {
    uint8_t c = buffer[i];
    if (c == kCtlBackground || c == kCtlColour) {
      ++i;
      continue;
    }
    if (c == kCtlColumn) {
      if (i + 1 < length) width = buffer[i + 1];
      ++i;
      continue;
    }
    if (c == kCtlNewLine) {
      ++lines;
      width = 0;
      haveSpace = false;
      lineStart = i + 1;
      continue;
    }
    if (c >= kCtlNewLine) continue;
    if (c == ' ') {
      haveSpace = true;
      lastSpace = i;
    }
    width += CharWidth(c);
    if (wrapWidth <= 0 || width <= wrapWidth) continue;

    size_t at = haveSpace ? lastSpace : i;
    // Breaking here would put a newline before the same glyph again and again, as it would start
    // the new line too.
    if (!haveSpace && at == lineStart) continue;  // one glyph wider than the line: let it be
    // Only breaks made by this loop count: with a limit of 3, the first two open lines two and
    // three, and the third ends the text.
    if (lineLimit > 0 && ++breaks >= lineLimit) {
      if (at > kMessageBufferSize - 4) at = kMessageBufferSize - 4;
      std::memcpy(buffer + at, "...", 4);
      length = at + 3;
      return lines;
    }
    ++lines;
    // Inserting a byte needs room for it and the NUL; in a full buffer the newline takes the
    // glyph's place instead.
    if (!haveSpace && length + 1 < kMessageBufferSize) {
      // No space on the line: the break goes in before the glyph that overflowed.
      std::memmove(buffer + at + 1, buffer + at, length - at + 1);
      ++length;
    }
    buffer[at] = kCtlNewLine;
    // A second space after the break is swapped for a glyph that this loop does not take as a
    // place to break.
    if (at + 1 < length && buffer[at + 1] == ' ') buffer[at + 1] = kInvisibleGlyph;
    width = 0;
    haveSpace = false;
    lineStart = at + 1;
    // Scanning resumes right after the break, so a word carried over to the new line is measured
    // again from width 0.
    i = at;
  }
  return lines;
}

}  // namespace

const char* ExpandText(const char* text, int32_t wrapWidth, int32_t value, int32_t lineLimit) {
  if (!MessageBuffer) return "";
  if (!text) {
    MessageBuffer[0] = '\0';
    return MessageBuffer;
  }
  size_t length = Fill(reinterpret_cast<const uint8_t*>(text), value, lineLimit > 0);
  int32_t lines = Wrap(length, wrapWidth, lineLimit);
  ExpandedHeight = lines * FontHeight();
  return MessageBuffer;
}
