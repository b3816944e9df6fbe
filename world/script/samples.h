// The sound samples the script image plays, by what they sound like: rows of SfxTable, whose
// stem each names.
#pragma once

namespace seqsrc {

constexpr int kSndHum = 17;          // machinery humming (CONVWK)
constexpr int kSndDrill = 21;        // DRILL2
constexpr int kSndWinch = 62;        // PULLUP
constexpr int kSndCoins = 13;        // CASH1
constexpr int kSndHammer = 38;       // HAMMR1
constexpr int kSndSpray = 49;        // LEAK
constexpr int kSndBark = 20;         // DOGBRK
constexpr int kSndWhistle = 59;      // a police whistle (PATROL)
constexpr int kSndCrash = 36;        // GLASS1
constexpr int kSndSplash = 75;       // SPLAT
constexpr int kSndCrackle = 29;      // fire (FIRE1)
constexpr int kSndEerie = 33;        // FOREBD
constexpr int kSndPistol = 152;      // WGPIST
constexpr int kSndExplosion = 24;    // EXPLO1
constexpr int kSndRumble = 25;       // EXPLO2
constexpr int kSndShotgun = 153;     // WGSHOT
constexpr int kSndBurst = 151;       // the machine gun (WGMACH)
constexpr int kSndKnock = 47;        // beating on a door (KNOCK)
constexpr int kSndThud = 22;         // DROP
constexpr int kSndRotor = 14;        // CHOPPR
constexpr int kSndFalling = 30;      // a bomb falling (FLING)
constexpr int kSndMusic = 65;        // a dance tune (RAVE)
constexpr int kSndFanfare = 27;      // FANFAR
constexpr int kSndRoar = 96;         // ATBRUT
constexpr int kSndGroan = 51;        // OOH1
constexpr int kSndScuttle = 64;      // RATRAP
constexpr int kSndBell = 2;          // BELL1
constexpr int kSndFuse = 79;         // TICK
constexpr int kSndKnife = 150;       // WGKNIF
constexpr int kSndWhoosh = 10;       // BWHIRL
constexpr int kSndDrip = 49;         // LEAK
constexpr int kSndZap = 23;          // ELEC1

// Sets of samples one of which is played.
constexpr int kSndFalls[] = {22, 18};            // DROP, DEATH1
constexpr int kSndBreakage[] = {36, 9, 6};        // GLASS1, BSTEEL, BFENCE
constexpr int kSndBlows[] = {154, 155, 156, 157};  // WHAND1-4
constexpr int kSndVoices[] = {53, 54, 55, 56, 57, 51, 52, 48};  // OUCH, OW, OOH, LAUGH

}  // namespace seqsrc
