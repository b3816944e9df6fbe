// The stems of the front end's pictures and clips, which the data-set builder draws.
#pragma once

// The title's three pictures, in the order shown (graphics directory).
inline constexpr const char* kTitlePictures[3] = {"TITLE.", "BGVARNO.", "KESTRAV."};
// The backgrounds of the options screen and the in-game options (graphics directory).
inline constexpr const char* kOptionsBackground = "BGSYSTMN.";
inline constexpr const char* kInGameOptionsBackground = "BGGAMEMN.";
// Clips (clips directory): behind the main menu and the introduction, behind the briefings,
// behind the end of the game, and the closing clip of the campaign and of a game.
inline constexpr const char* kTitleClip = "KV_TITLE.";
inline constexpr const char* kBriefingClip = "MISSION_.";
inline constexpr const char* kEndOfGameClip = "DIE_.";
inline constexpr const char* kFinalClip = "COMPLETE.";
