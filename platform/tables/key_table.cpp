#include "platform/window_internal.h"

// Letters type their characters through text events; the table gives only what the text events
// never deliver: the Alt codes and the Ctrl+letter control characters.
using host::Key;
using enum KeyAction;

// clang-format off
const KeyRow kKeyTable[] = {
//  key             action         altAction        plain  shift  ctrl   alt    altShift altCtrl char ctrlChar
    {Key::kShift,     kHoldShift,    kNone,          0,     0,     0,     0,     0,       0,        0,   0},
    {Key::kCtrl,      kHoldCtrl,     kNone,          0,     0,     0,     0,     0,       0,        0,   0},
    {Key::kAlt,       kHoldAlt,      kHoldAlt,       0x1F7, 0,     0,     0x1F7, 0,       0,        0,   0},
    {Key::kPageUp,    kNone,         kNone,          0x149, 0,     0x184, 0x199, 0,       0,        0,   0},
    {Key::kPageDown,  kNone,         kNone,          0x151, 0,     0x176, 0x1A1, 0,       0,        0,   0},
    {Key::kLeft,      kNone,         kNone,          0x14B, 0,     0,     0,     0,       0,        0,   0},
    {Key::kUp,        kNone,         kNone,          0x148, 0,     0,     0,     0,       0,        0,   0},
    {Key::kRight,     kNone,         kNone,          0x14D, 0,     0,     0,     0,       0,        0,   0},
    {Key::kDown,      kNone,         kNone,          0x150, 0,     0,     0,     0,       0,        0,   0},
    {Key::kInsert,    kNone,         kNone,          0x152, 0,     0,     0,     0,       0,        0,   0},
    {Key::kDelete,    kNone,         kNone,          0x153, 0,     0,     0,     0,       0,        0,   0},
    {Key::kTab,       kNone,         kNone,          0,     0,     0,     0,     0,       0,        9,   0},
    {Key::kReturn,    kNone,         kSwitchDisplay, 0,     0,     0,     0,     0,       0,       13,  10},
    {Key::kBackspace, kNone,         kNone,          0,     0,     0,     0,     0,       0,        8, 127},
    {Key::kEscape,    kNone,         kNone,          0,     0,     0,     0,     0,       0,       27,  27},
    {Key::kF1,        kNone,         kNone,          0x13B, 0x154, 0x15E, 0x168, 0x154,   0x15E,    0,   0},
    {Key::kF2,        kNone,         kNone,          0x13C, 0x155, 0x15F, 0x169, 0x155,   0x15F,    0,   0},
    {Key::kF3,        kNone,         kNone,          0x13D, 0x156, 0x160, 0x16A, 0x156,   0x160,    0,   0},
    {Key::kF4,        kNone,         kNone,          0x13E, 0x157, 0x161, 0x16B, 0x157,   0x161,    0,   0},
    {Key::kF5,        kNone,         kNone,          0x13F, 0x158, 0x162, 0x16C, 0x158,   0x162,    0,   0},
    {Key::kF6,        kNone,         kNone,          0x140, 0x159, 0x163, 0x16D, 0x159,   0x163,    0,   0},
    {Key::kF7,        kNone,         kNone,          0x141, 0x15A, 0x164, 0x16E, 0x15A,   0x164,    0,   0},
    {Key::kF8,        kNone,         kNone,          0x142, 0x15B, 0x165, 0x16F, 0x15B,   0x165,    0,   0},
    {Key::kF9,        kNone,         kNone,          0x143, 0x15C, 0x166, 0x170, 0x15C,   0x166,    0,   0},
    {Key::kF10,       kNone,         kNone,          0x144, 0x15D, 0x167, 0x171, 0x15D,   0x167,    0,   0},
    {Key::kF11,       kNone,         kNone,          0x185, 0x187, 0x189, 0x18B, 0x187,   0x189,    0,   0},
    {Key::kF12,       kNone,         kNone,          0x186, 0x188, 0x18A, 0x18C, 0x188,   0x18A,    0,   0},
    {Key::kA,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   1},
    {Key::kB,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   2},
    {Key::kC,         kNone,         kNone,          0,     0,     0,     0x12E, 0,       0,        0,   3},
    {Key::kD,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   4},
    {Key::kE,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   5},
    {Key::kF,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   6},
    {Key::kG,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   7},
    {Key::kH,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,   8},
    {Key::kI,         kNone,         kNone,          0,     0,     0,     0x117, 0,       0,        0,   9},
    {Key::kJ,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  10},
    {Key::kK,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  11},
    {Key::kL,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  12},
    {Key::kM,         kNone,         kNone,          0,     0,     0,     0x132, 0,       0,        0,  13},
    {Key::kN,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  14},
    {Key::kO,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  15},
    {Key::kP,         kNone,         kNone,          0,     0,     0,     0x119, 0,       0,        0,  16},
    {Key::kQ,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  17},
    {Key::kR,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  18},
    {Key::kS,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  19},
    {Key::kT,         kNone,         kNone,          0,     0,     0,     0x114, 0,       0,        0,  20},
    {Key::kU,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  21},
    {Key::kV,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  22},
    {Key::kW,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  23},
    {Key::kX,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  24},
    {Key::kY,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  25},
    {Key::kZ,         kNone,         kNone,          0,     0,     0,     0,     0,       0,        0,  26},
};
// clang-format on

const int kKeyTableSize = sizeof kKeyTable / sizeof kKeyTable[0];
