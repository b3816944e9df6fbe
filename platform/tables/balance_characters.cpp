// Built-in rows of CHARACTERS, indexed by character type. Flag words: 0x1 can be clicked on,
// 0x2 fights, 0x4 can be hit, 0x8 answers an attacker, 0x20 listed with the team's men, 0x80 takes
// orders, 0x8000 worker class, 0x8000000 caught by a drag box. Name texts are pairs from 760 (singular, plural) for types 0 to 23.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// A row's position is its character type, so a new row must go where its constant stands. Flag
// words are sums: the worker's 0x80080A5 is 0x8000000 + 0x8000 + 0x80 + 0x20 + 0x4 + 0x1, so it
// takes orders and can be hit but does not fight. The gangster's 0x80000AF lacks 0x8000 and adds
// 0x8 + 0x2, so it answers an attacker and fights. Type 9 has texts 760 + 2 * 9 = 778 and 779;
// from type 24 the pairs run on from 985, so type 26 has 989 and 990.
constexpr CharType kRows[] = {
    // kCharWorker
    {.flags = 0x80080A5, .name = "Worker", .stem = "CTWORKER.", .nameText = 760, .pluralText = 761,
     .nameGroup = 1, .carryHeight = 24,
     .sounds = {{122, 2}, {104, 1}, {89, 1}, {141, 1}}, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolHands},
    // kCharFixer
    {.flags = 0x80080AD, .name = "Fixer", .stem = "CTFIXER.", .nameText = 762, .pluralText = 763,
     .nameGroup = 1, .carryHeight = 24,
     .sounds = {{124, 4}, {105, 1}, {90, 1}, {142, 1}}, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolFixerTool},
    // kCharGangster
    {.flags = 0x80000AF, .name = "Gangster", .stem = "CTGANGST.", .nameText = 764, .pluralText = 765,
     .nameGroup = 2, .carryHeight = 24,
     .sounds = {{128, 4}, {106, 1}, {91, 1}, {145, 1}}, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolGKnife},
    // kCharCousin
    {.flags = 0x5, .name = "Cousin", .stem = "CTCOUSIN.", .nameText = 766, .pluralText = 767,
     .nameGroup = 3, .carryHeight = 24,
     .sounds = {{132, 1}, {109, 2}, {94, 2}}, .destructor = "DESTR_Kill_Tenant",
     .defaultTool = kToolCousin},
    // kCharTenantM
    {.flags = 0x5, .name = "TenantM", .stem = "CTMALE.", .nameText = 768, .pluralText = 769,
     .nameGroup = 1, .carryHeight = 24,
     .sounds = {{0, 0}, {107, 1}, {92, 1}}, .destructor = "DESTR_Kill_Tenant",
     .defaultTool = kToolTenant},
    // kCharTenantF
    {.flags = 0x5, .name = "TenantF", .stem = "CTFEMALE.", .nameText = 770, .pluralText = 771,
     .nameGroup = 4, .carryHeight = 24,
     .sounds = {{0, 0}, {108, 1}, {93, 1}}, .destructor = "DESTR_Kill_Tenant",
     .defaultTool = kToolTenant},
    // kCharChild1
    {.flags = 0x5, .name = "Child1", .stem = "CTCHILD.", .nameText = 772, .pluralText = 773,
     .nameGroup = 11, .carryHeight = 14,
     .sounds = {{0, 0}, {111, 1}}, .destructor = "DESTR_Kill_Child",
     .defaultTool = kToolChildren},
    // kCharChild2
    {.flags = 0x5, .name = "Child2", .stem = "CTCHILD.", .nameText = 774, .pluralText = 775,
     .nameGroup = 11, .carryHeight = 16,
     .sounds = {{0, 0}, {111, 1}}, .destructor = "DESTR_Kill_Child",
     .defaultTool = kToolChildren},
    // kCharChild3
    {.flags = 0x5, .name = "Child3", .stem = "CTCHILD.", .nameText = 776, .pluralText = 777,
     .nameGroup = 11, .carryHeight = 18,
     .sounds = {{0, 0}, {111, 1}}, .destructor = "DESTR_Kill_Child",
     .defaultTool = kToolChildren},
    // kCharBruto
    {.flags = 0x800008F, .name = "Bruto", .stem = "CTBRUTO.", .nameText = 778, .pluralText = 779,
     .nameGroup = 6, .carryHeight = 24,
     .sounds = {{0, 0}, {112, 1}, {96, 1}}, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolBruto},
    // kCharPriest
    {.flags = 0x8000085, .name = "Priest", .stem = "CTPRIEST.", .nameText = 780, .pluralText = 781,
     .nameGroup = 10, .carryHeight = 24,
     .sounds = {{0, 0}, {113, 1}, {97, 1}}, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolPriest},
    // kCharSabot
    {.flags = 0x8000085, .name = "Sabot", .stem = "CTSABOT.", .nameText = 782, .pluralText = 783,
     .nameGroup = 5, .carryHeight = 24,
     .sounds = {{0, 0}, {114, 1}, {98, 1}}, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolSabot},
    // kCharGhost
    {.flags = 0x8000085, .name = "Ghost", .stem = "CTGHOST.", .nameText = 784, .pluralText = 785,
     .nameGroup = 7, .carryHeight = 24,
     .sounds = {{0, 0}, {115, 1}, {99, 1}}, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolGhost},
    // kCharHoods
    {.flags = 0x800008F, .name = "Hoods", .stem = "CTHOODS.", .nameText = 786, .pluralText = 787,
     .nameGroup = 1, .carryHeight = 24,
     .sounds = {{0, 0}, {116, 1}, {100, 1}},
     .destructor = "DESTR_Kill_Undes", .defaultTool = kToolHood},
    // kCharHooker
    {.flags = 0x8000085, .name = "Hooker", .stem = "CTHOOKR.", .nameText = 788, .pluralText = 789,
     .nameGroup = 4, .carryHeight = 24,
     .sounds = {{133, 1}, {117, 1}, {101, 1}}, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolHooker},
    // kCharZombie
    {.flags = 0x800000F, .name = "Zombie", .stem = "CTZOMBIE.", .nameText = 790, .pluralText = 791,
     .nameGroup = 7, .carryHeight = 24, .destructor = "DESTR_Kill_Undes",
     .defaultTool = kToolZombie},
    // kCharPolice
    {.flags = 0xF, .name = "Police", .stem = "CTPOLICE.", .nameText = 792, .pluralText = 793,
     .nameGroup = 1, .carryHeight = 24, .destructor = "DESTR_Kill_Police",
     .defaultTool = kToolPolice},
    // kCharCockroach
    {.flags = 0x5, .name = "Cockroach", .stem = "CTROACH.", .nameText = 794, .pluralText = 795,
     .nameGroup = 9, .carryHeight = 10, .destructor = "DESTR_Kill_Cockroach",
     .defaultTool = kToolCockroach},
    // kCharDog
    {.flags = 0xF, .name = "Dog", .stem = "CTDOG.", .nameText = 796, .pluralText = 797,
     .nameGroup = 8, .carryHeight = 12, .destructor = "DESTR_Kill_Dog", .defaultTool = kToolDog},
    // kCharDelivery
    {.flags = 0x5, .name = "Delivery", .stem = "CTDELI.", .nameText = 798, .pluralText = 799,
     .nameGroup = 1, .carryHeight = 28, .destructor = "DESTR_Kill_Delivery",
     .defaultTool = kToolDelivery},
    // kCharTenantM2
    {.flags = 0x5, .name = "TenantM", .stem = "CTMALE.", .nameText = 800, .pluralText = 801,
     .nameGroup = 1, .carryHeight = 24,
     .sounds = {{0, 0}, {107, 1}, {92, 1}}, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolTenant},
    // kCharTenantF2
    {.flags = 0x5, .name = "TenantF", .stem = "CTFEMALE.", .nameText = 802, .pluralText = 803,
     .nameGroup = 4, .carryHeight = 24,
     .sounds = {{0, 0}, {108, 1}, {93, 1}}, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolTenant},
    // kCharBrazier
    {.flags = 0x0, .name = "Brazier", .stem = "CTBARREL.", .nameText = 804, .pluralText = 805,
     .nameGroup = 1, .carryHeight = 32, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolTenant},
    // kCharBomb
    {.flags = 0x0, .name = "Bomb", .stem = "DEFAULT_.", .nameText = 806, .pluralText = 807,
     .nameGroup = 1, .carryHeight = 10, .destructor = "DESTR_Kill_Character",
     .defaultTool = kToolTenant},
    // kCharWaster
    {.flags = 0x5, .name = "Waster", .stem = "CTWASTER.", .nameText = 985, .pluralText = 986,
     .nameGroup = 1, .carryHeight = 24,
     .destructor = "DESTR_Kill_Character", .defaultTool = kToolWaster},
    // kCharBeacon
    {.flags = 0x0, .name = "Beacon", .stem = "CTBEACON.", .nameText = 987, .pluralText = 988,
     .nameGroup = 1, .carryHeight = 32,
     .destructor = "DESTR_Kill_Character", .defaultTool = kToolTenant},
    // kCharBribe
    {.flags = 0x0, .name = "Bribe", .stem = "CTBRIBE.", .nameText = 989, .pluralText = 990,
     .nameGroup = 1, .carryHeight = 10,
     .destructor = "DESTR_Kill_Character", .defaultTool = kToolTenant},
    // kCharDummy
    {.flags = 0x0, .name = "Dummy", .stem = "DUMMY.", .nameText = 991, .pluralText = 992,
     .nameGroup = 1, .carryHeight = 10,

     .sounds = {{134, 4}, {118, 4}, {102, 2}, {143, 2}},
     .destructor = nullptr, .defaultTool = kToolHands},
};
// Only the number of rows is checked here, not their order or content. Inside a row the place of
// each sound pair matters too: many rows start with {0, 0} so that the following pairs keep the
// second and third places, and dropping that filler would shift them forward. Rows may list fewer
// pairs than others or leave sounds out altogether. The destructor is held as text, so the
// compiler does not notice a misspelt one.
static_assert(std::size(kRows) == kCharTypeCount);

}  // namespace

// The working copy, which can change while kRows stays constant. The name is not a unique key:
// types 4 and 20 are both "TenantM" and types 5 and 21 are both "TenantF", with the same stems,
// sounds and flags but different texts and destructors, so a search by name alone cannot tell them
// apart. The three child types likewise share one stem and differ in carryHeight: 14, 16 and 18.
// The dummy, the last row, is the one type whose destructor is null.
std::array<CharType, kCharTypeCount> CHARACTERS = std::to_array(kRows);

// Copies every row back over the working table, so a value changed at run time in any field is
// lost, not just the flags or texts. The elements are assigned in place: a pointer or reference to
// an entry of CHARACTERS stays valid and afterwards shows the built-in values. The strings are
// literals that last as long as the program, so copying their pointers is enough and nothing has
// to be freed.
void ResetCharacterTable() { CHARACTERS = std::to_array(kRows); }
