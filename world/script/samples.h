// The sound samples the script image plays, by what they sound like.
#pragma once

namespace seqsrc {

constexpr int kSndHum = 8;          // machinery humming
constexpr int kSndDrill = 10;
constexpr int kSndWinch = 12;
constexpr int kSndCoins = 13;
constexpr int kSndHammer = 14;
constexpr int kSndSpray = 15;
constexpr int kSndBark = 19;
constexpr int kSndWhistle = 20;     // a police whistle
constexpr int kSndCrash = 23;
constexpr int kSndSplash = 26;
constexpr int kSndCrackle = 29;     // fire
constexpr int kSndEerie = 33;
constexpr int kSndPistol = 34;
constexpr int kSndExplosion = 35;
constexpr int kSndRumble = 36;
constexpr int kSndShotgun = 45;
constexpr int kSndBurst = 47;       // the machine gun
constexpr int kSndKnock = 70;       // beating on a door
constexpr int kSndThud = 71;
constexpr int kSndRotor = 79;
constexpr int kSndFalling = 80;     // a bomb whistling down
constexpr int kSndMusic = 147;      // a dance tune
constexpr int kSndFanfare = 148;
constexpr int kSndRoar = 149;
constexpr int kSndGroan = 150;
constexpr int kSndScuttle = 151;
constexpr int kSndBell = 152;
constexpr int kSndFuse = 153;
constexpr int kSndKnife = 158;
constexpr int kSndWhoosh = 159;
constexpr int kSndDrip = 160;
constexpr int kSndZap = 161;

// Sets of samples one of which is played.
constexpr int kSndFalls[] = {71, 18};
constexpr int kSndBreakage[] = {23, 66, 42};
constexpr int kSndBlows[] = {154, 155, 156, 157};
constexpr int kSndVoices[] = {21, 40, 41, 42, 28, 74, 68, 46};

}  // namespace seqsrc
