/*
 * Runs the table of generators in two passes. BuildGameFolder lets each build function add to one
 * shared DataSet, writes that set and the installation record, and then calls CheckGameFolder, so
 * a build passes the same checks as a separate check run. Both passes stop at the first failure
 * and put the generator's name in front of the reason.
 */
#include "tools/generators.h"

#include "host/paths.h"
#include "tools/gen_balance.h"
#include "tools/gen_help_check.h"
#include "tools/gen_maps.h"
#include "tools/gen_menu_pictures.h"
#include "tools/gen_palettes.h"
#include "tools/gen_panel_pictures.h"
#include "tools/gen_pictures.h"
#include "tools/gen_settings.h"
#include "tools/gen_sounds.h"
#include "tools/gen_sprites.h"
#include "tools/gen_texts.h"
#include "tools/gen_tree.h"
#include "tools/gen_view_clips.h"
#include "tools/install_store.h"
#include "tools/map_pictures.h"
#include "tools/popup_pictures.h"
#include "tools/paving_pictures.h"
#include "tools/site_pictures.h"
#include "tools/team_start_pictures.h"

namespace tools {

// Rows with BuildNoFiles only check what other rows have made. WriteContactSheets stands in the
// check column, and as the last row it runs only when the folder is written and the checks above
// it have passed.
const Generator kGenerators[] = {
    {"folder tree", BuildTree, CheckTree},
    {"settings files", BuildSettings, CheckSettings},
    {"balance file", BuildBalance, CheckBalance},
    {"palettes", BuildPalettes, CheckPalettes},
    {"texts", BuildTexts, CheckTexts},
    {"maps", BuildMaps, CheckMaps},
    {"pictures", BuildPictures, CheckPictures},
    {"menu pictures", BuildMenuPictures, CheckMenuPictures},
    {"panel pictures", BuildPanelPictures, CheckPanelPictures},
    {"sprite banks", BuildSprites, CheckSprites},
    {"view window clips", BuildViewClips, CheckViewClips},
    {"help texts", BuildNoFiles, CheckHelpTexts},
    {"map pictures", BuildMapPictures, CheckMapPictures},
    {"site pictures", BuildNoFiles, CheckSitePictures},
    {"paving pictures", BuildNoFiles, CheckPavingPictures},
    {"plot pictures", BuildNoFiles, CheckPlotPictures},
    {"team starts", BuildNoFiles, CheckTeamStarts},
    {"pop-up pictures", BuildPopupPictures, CheckPopupPictures},
    {"sounds", BuildSounds, CheckSounds},
    {"contact sheets", BuildContactSheets, WriteContactSheets},
};
const int kGeneratorCount = sizeof kGenerators / sizeof kGenerators[0];

bool BuildGameFolder(const std::string& root, std::string& why) {
  DataSet set;
  for (int i = 0; i < kGeneratorCount; ++i) {
    // A build function returns nothing, so an exception is how it reports failure, for example
    // when GlyphRaster cannot open a font.
    try {
      kGenerators[i].build(set);
    } catch (const std::exception& e) {
      why = std::string(kGenerators[i].name) + ": " + e.what();
      return false;
    }
  }
  // Nothing of the set is written until all builds have succeeded, and the checks need the files
  // on disk.
  if (!WriteDataSet(set, root, why)) return false;
  if (!WriteInstallStore(root, why)) return false;
  return CheckGameFolder(root, why);
}

bool CheckGameFolder(const std::string& root, std::string& why) {
  // The checks take no folder argument, so this must come before them. The setting stays in place
  // after the return.
  host::SetGameFolder(root);
  for (int i = 0; i < kGeneratorCount; ++i) {
    std::string reason;
    if (!kGenerators[i].check(reason)) {
      why = std::string(kGenerators[i].name) + ": " + reason;
      return false;
    }
  }
  return true;
}

}  // namespace tools
