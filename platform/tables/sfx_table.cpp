// Rows of the sample table and the music table.
#include "platform/sound.h"

namespace {

// Builds the sample and music tables out of constants. Three small helpers fill in the fields that
// rows have in common, so that a row shows just its stem and, where it differs, its volume; the
// few rows that fit no helper are written out in full. A row is known by its place, counted from 0
// as in the group comments, so a row put in or taken out renumbers those after it. SfxTable can be
// written to while the program runs; MusicTable cannot.
constexpr SfxRecord Row(const char* stem) { return {nullptr, 0, 127, stem, 1, 127, 0, 0, 0}; }
// Differs from Row in the last field alone, which is 1 here. The group a row stands in does not
// settle which helper it needs: ATBRUT and MVHOOD are plain Row entries among Speech ones.
constexpr SfxRecord Speech(const char* stem) { return {nullptr, 0, 127, stem, 1, 127, 0, 0, 1}; }
// The volume goes into both the third and the sixth field, so the two start out equal, as they do
// at 127 in the other helpers. Quiet("JACK2", 31) gives 31 in both, about a quarter of the usual
// level.
constexpr SfxRecord Quiet(const char* stem, int32_t volume) {
  return {nullptr, 0, volume, stem, 1, volume, 0, 0, 0};
}

}  // namespace

// QUIET is row 0 and TONE3 row 88, which is why the attack calls begin at 89; COUNCIL is 162, and
// the two rows without a stem are 163 and 164. A row more than kSfxRows fails to compile, but a
// missing one gives no error and leaves a default row at the end. COUNCIL alone has 0 in the fifth
// field.
SfxRecord SfxTable[kSfxRows] = {
    Row("QUIET"), Speech("ARREST"), Row("BELL1"), Row("BELL2"), Row("BELL3"), Row("BELL4"),
    Row("BFENCE"), Row("BFLESH"), Row("BSTART"), Row("BSTEEL"), Row("BWHIRL"), Row("BUYLND"),
    Row("CAPTUR"), Row("CASH1"), Row("CHOPPR"), Row("COCKDI"), Row("CMPLNT"), Row("CONVWK"),
    Row("DEATH1"), Row("DOGYLP"), Row("DOGBRK"), Row("DRILL2"), Row("DROP"), Row("ELEC1"),
    Row("EXPLO1"), Row("EXPLO2"), Row("EXPLSM"), Row("FANFAR"), Row("FILE1"), Row("FIRE1"),
    Row("FLING"), Row("FLOOD"), Row("FLUSHD"), Row("FOREBD"), Row("FREEZE"), Row("GHOST"),
    Row("GLASS1"), Row("GOPICK"), Row("HAMMR1"), Row("HAMMR2"), Row("HAMMR3"), Row("HAMMR4"),
    Row("HAMMR5"), Row("ILLEGL"), Row("INFO"), Quiet("JACK2", 31), Row("JIGSAW"), Row("KNOCK"),
    Row("LAUGH"), Row("LEAK"), Row("LOWER"), Row("OOH1"), Row("OOH3"), Row("OUCH1"),
    Row("OUCH2"), Row("OUCH3"), Row("OW1"), Row("OW3"), Row("PAPER"), Row("PATROL"),
    Row("BEACON"), Row("PICKUP"), Row("PULLUP"), Row("RACHET"), Row("RATRAP"),
    {nullptr, 0, 127, "RAVE", 1, 127, 0, kLongLoop, 0}, Row("SAW1"), Row("SAW3"), Row("SAW5"),
    Row("SCAFF1"), Row("SCREAF"), Row("SCREAM"), Row("DOORSHUT"), Row("SIREN1"), Row("SLEDGE"),
    Row("SPLAT"), Row("STRESS"), Row("SUMMON"), Row("TENTO5"), Row("TICK"), Row("TOCK"),
    Quiet("THGDRK", 63), Quiet("THGFRT", 63), Quiet("THGJAB", 63), Quiet("THGTHR", 63),
    Quiet("THGPNT", 63), Quiet("THGPOG", 63), Row("TONE0"), Row("TONE3"),
    // 89: attack calls
    Speech("ATWOR1"), Speech("ATFIX1"), Speech("ATGAN1"), Speech("ATTENM"), Speech("ATTENF"),
    Speech("ATCOU1"), Speech("ATCOU2"), Row("ATBRUT"), Row("ATPRST"), Speech("ATSABO"),
    Speech("ATGHOS"), Row("ATHOOD"), Row("ATHOOK"), Speech("ATGRO1"), Speech("ATGRO2"),
    // 104: answers to a move order
    Speech("MVWOR1"), Speech("MVFIX1"), Speech("MVGAN1"), Speech("MVTENM"), Speech("MVTENF"),
    Speech("MVCOU1"), Speech("MVCOU2"), Row("MVCHLD"), Row("MVBRUT"), Row("MVPRST"),
    Speech("MVSABO"), Speech("MVGHOS"), Row("MVHOOD"), Row("MVHOOK"), Speech("MVGRO1"),
    Speech("MVGRO2"), Speech("MVGRO3"), Speech("MVGRO4"),
    // 122: answers to being selected
    Speech("SLWOR1"), Speech("SLWOR2"), Speech("SLFIX1"), Speech("SLFIX2"), Speech("SLFIX3"),
    Speech("SLFIX4"), Speech("SLGAN1"), Speech("SLGAN2"), Speech("SLGAN3"), Speech("SLGAN4"),
    Speech("SLCOUS"), Speech("SLHOOK"), Speech("SLGRO1"), Speech("SLGRO2"), Speech("SLGRO3"),
    Speech("SLGRO4"), Row("SLNME1"), Row("SLNME2"), Row("SLNMEF"),
    // 141: answers to a task, and kills
    Speech("TKWOR1"), Speech("TKFIX1"), Speech("TKGRO1"), Speech("TKGRO2"), Speech("KLGAN1"),
    Speech("KLGRO1"),
    // 147: weapons and blows
    Row("WBLUND"), Row("WCHAIN"), Row("WFPIST"), Row("WGKNIF"), Row("WGMACH"), Row("WGPIST"),
    Row("WGSHOT"), Row("WHAND1"), Row("WHAND2"), Row("WHAND3"), Row("WHAND4"), Row("WHBUTT"),
    Row("WPMACH"), Row("WWRKR"), Row("WHSLAP"),
    {nullptr, 0, 127, "COUNCIL", 0, 127, 0, kLongLoop, 0},
    // The one-off track and the tune.
    {nullptr, 0, 127, nullptr, 1, 127, 0, 0, 0},
    {nullptr, 0, 127, nullptr, 1, 127, 0, kLongLoop, 0},
};

// Only its place ties an ending to a language, so the order has to agree with the language
// numbers.
const char* const kSfxLanguageSuffix[5] = {"", "_F", "_D", "_I", "_E"};

// Each tune has a name for its XMI file, one for its WAV file and a title. The place is the tune's
// number: Hustle is 0 and The Rat is 12, so new tunes belong at the end.
const MusicRecord MusicTable[kMusicTunes] = {
    {"M_HUSSLE.XMI", "M_HUSSLE.WAV", "Hustle"},   {"M_MARTIN.XMI", "M_MARTIN.WAV", "Martin"},
    {"M_SLIPPR.XMI", "M_SLIPPR.WAV", "Slipper"},  {"M_LAMOSQ.XMI", "M_LAMOSQ.WAV", "Mosquito"},
    {"M_WHITEL.XMI", "M_WHITEL.WAV", "White Line"}, {"M_SPIT.XMI", "M_SPIT.WAV", "Spit"},
    {"M_WONTON.XMI", "M_WONTON.WAV", "Wonton"},   {"M_FALL.XMI", "M_FALL.WAV", "Fall"},
    {"M_CHURCH.XMI", "M_CHURCH.WAV", "Church"},   {"M_ALLEY.XMI", "M_ALLEY.WAV", "Alley"},
    {"M_GROVES.XMI", "M_GROVES.WAV", "Groves"},   {"M_WOOLIN.XMI", "M_WOOLIN.WAV", "Woolin"},
    {"M_THERAT.XMI", "M_THERAT.WAV", "The Rat"},
};
