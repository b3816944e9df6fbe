// The built-in name lists. Each group ends with a null entry; the first entry of each list is
// the empty name. Group numbers are the CHARACTERS and TENANTS rows' name groups: 1 men and most
// families, 2 gangsters, 3 cousins, 4 women, 5 saboteurs, 6 brutes, 7 ghosts and zombies, 8 dogs,
// 9 cockroaches, 10 priests, 11 children; the others are spare.
#include "city/names.h"

const char* const ForenameTable[] = {
    // 0
    "", "Alan", nullptr,
    // 1: men, families, police, workers
    "Joey", "Frank", "Harry", "Stan", "Reg", "Norman", "Dave", "Terry", "Wally", "Percy", "Bert",
    "Len", "Colin", "Roy", "Ted", nullptr,
    // 2: gangsters
    "Knuckles", "Fingers", "Lefty", "Vinnie", "Sal", "Bugsy", "Nails", "Mack", nullptr,
    // 3: cousins
    "Limp", "Jeb", "Zeke", "Elmer", "Clem", "Hank", nullptr,
    // 4: women
    "Doris", "Maggie", "Sheila", "Irene", "Peggy", "Ruby", "Vera", "Joan", "Lil", nullptr,
    // 5: saboteurs
    "Fuse", "Sparky", "Boomer", "Wick", nullptr,
    // 6: brutes
    "Tank", "Moose", "Bruiser", "Ox", nullptr,
    // 7: ghosts and zombies
    "Wailing", "Grey", "Pale", "Headless", nullptr,
    // 8: dogs
    "Rex", "Butch", "Fang", "Rover", "Spike", nullptr,
    // 9: cockroaches
    "Scuttle", "Crunch", "Nibbles", nullptr,
    // 10: priests
    "Father", "Brother", "Deacon", "Rev.", nullptr,
    // 11: children
    "Little", "Tiny", "Young", "Baby", nullptr,
    // 12
    "Sid", "Alf", nullptr,
};
const char* const SurnameTable[] = {
    // 0
    "", "Ash", nullptr,
    // 1: men, families, police, workers
    "the Runt", "Smith", "Jones", "Brown", "Higgs", "Potts", "Dobbs", "Crump", "Tate", "Grubb",
    "Pike", "Moss", "Hart", "Webb", nullptr,
    // 2: gangsters
    "Malone", "Rizzo", "Capelli", "the Nose", "McGurk", "Dugan", nullptr,
    // 3: cousins
    "Lenny", "Hoskins", "Budd", "Tuttle", nullptr,
    // 4: women
    "Plum", "Bell", "Finch", "Lark", "Rose", "Day", nullptr,
    // 5: saboteurs
    "Boom", "Blast", "Bang", nullptr,
    // 6: brutes
    "Crusher", "Basher", "Mangle", nullptr,
    // 7: ghosts and zombies
    "Spectre", "Shade", "Wraith", nullptr,
    // 8: dogs
    "the Dog", "the Pup", "Mutt", nullptr,
    // 9: cockroaches
    "Roach", "Bug", nullptr,
    // 10: priests
    "Mercy", "Piety", "Bless", nullptr,
    // 11: children
    "Tim", "Sue", "Tom", "Nell", nullptr,
    // 12
    "Fox", nullptr,
    // 13
    "Wren", nullptr,
};

const int32_t ForenameTableSize = sizeof ForenameTable / sizeof ForenameTable[0];
const int32_t SurnameTableSize = sizeof SurnameTable / sizeof SurnameTable[0];
