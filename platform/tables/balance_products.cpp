// Built-in rows of PRODUCTS: trees and the tube site set down on the map, gadgets installed in
// houses, and the rows without a product.
#include <iterator>

#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// Holds the starting values from which the writable table PRODUCTS is filled, both at startup and
// on each reset, with the picture added per row on the way. A row's position is its product
// number, so new rows must keep the order. Variants share a count through countsAs:
// kProductAppleTree1 to kProductAppleTree6 all name kProductAppleTree1 but keep their own
// spfxCode, while nameText advances per kind, not per row (811 pine, 812 apple, 813 tube site). In
// rows with present set, exactly one of placeable and intoHouse is 1. Designated initializers must
// follow the member order of ProductType.
constexpr ProductType kRows[] = {
    // kProductDefaultDummy
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductDefaultDummy,
     .maxPerHouse = 15},
    // kProductPineTree1
    {.name = "PineTree", .nameText = 811, .spfxCode = ProductCode(kProductPineTree1), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductPineTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_PINE."},
    // kProductPineTree2
    {.name = "PineTree", .nameText = 811, .spfxCode = ProductCode(kProductPineTree2), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductPineTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_PINE."},
    // kProductAppleTree1
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree1), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductAppleTree2
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree2), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductAppleTree3
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree3), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductAppleTree4
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree4), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductAppleTree5
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree5), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductAppleTree6
    {.name = "AppleTree", .nameText = 812, .spfxCode = ProductCode(kProductAppleTree6), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductAppleTree1, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_APPLE."},
    // kProductTubeSite
    {.name = "TubeSite", .nameText = 813, .spfxCode = ProductCode(kProductTubeSite), .width = 1,
     .depth = 1, .tileMask = 2, .tileValue = 2, .countsAs = kProductTubeSite, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_TUBE."},
    // kProductOven
    {.name = "Oven", .nameText = 814, .spfxCode = ProductCode(kProductOven), .width = 1, .depth = 1,
     .tileMask = 60, .tileValue = 28, .countsAs = kProductOven, .maxPerHouse = 15, .placeable = 0,
     .present = 1, .intoHouse = 1, .animStem = "G_OVEN."},
    // kProductStill
    {.name = "Still", .nameText = 815, .spfxCode = ProductCode(kProductStill), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductStill, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_STILL."},
    // kProductCurtain
    {.name = "Curtain", .nameText = 816, .spfxCode = ProductCode(kProductCurtain), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductCurtain, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_CURTN."},
    // kProductLight
    {.name = "Light", .nameText = 817, .spfxCode = ProductCode(kProductLight), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductLight, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_LIGHT."},
    // kProductGenerator
    {.name = "Generator", .nameText = 818, .spfxCode = ProductCode(kProductGenerator), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductGenerator, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_GENER."},
    // kProductMedicine
    {.name = "Medicine", .nameText = 819, .spfxCode = ProductCode(kProductMedicine), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductMedicine, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_MEDIC."},
    // kProductPrintPress
    {.name = "PrintPress", .nameText = 820, .spfxCode = ProductCode(kProductPrintPress), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductPrintPress, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_PRESS."},
    // kProductBed
    {.name = "Bed", .nameText = 821, .spfxCode = ProductCode(kProductBed), .width = 1, .depth = 1,
     .tileMask = 60, .tileValue = 28, .countsAs = kProductBed, .maxPerHouse = 15, .placeable = 0,
     .present = 1, .intoHouse = 1, .animStem = "G_BED."},
    // kProductTenantDIY
    {.name = "TenantDIY", .nameText = 822, .spfxCode = ProductCode(kProductTenantDIY), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductTenantDIY, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_DIY."},
    // kProductMouseTrap
    {.name = "MouseTrap", .nameText = 823, .spfxCode = ProductCode(kProductMouseTrap), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductMouseTrap, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_MOUSE."},
    // kProductTrapdoor
    {.name = "Trapdoor", .nameText = 824, .spfxCode = ProductCode(kProductTrapdoor), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductTrapdoor, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_TRAPD."},
    // kProductGhostGunk
    {.name = "GhostGunk", .nameText = 825, .spfxCode = ProductCode(kProductGhostGunk), .width = 1,
     .depth = 1, .tileMask = 16, .tileValue = 16, .countsAs = kProductGhostGunk, .maxPerHouse = 15,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_GUNK."},
    // kProductTelephone
    {.name = "Telephone", .nameText = 826, .spfxCode = ProductCode(kProductTelephone), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductTelephone, .maxPerHouse = 1,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_PHONE."},
    // kProductSteelDoor
    {.name = "SteelDoor", .nameText = 827, .spfxCode = ProductCode(kProductSteelDoor), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductSteelDoor, .maxPerHouse = 15,
     .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_DOOR."},
    // kProductSafe
    {.name = "Safe", .nameText = 828, .spfxCode = ProductCode(kProductSafe), .width = 1, .depth = 1,
     .tileMask = 60, .tileValue = 28, .countsAs = kProductSafe, .maxPerHouse = 15, .placeable = 0,
     .present = 1, .intoHouse = 1, .animStem = "G_SAFE."},
    // kProductBurglarAlarm
    {.name = "BurglarAlarm", .nameText = 829, .spfxCode = ProductCode(kProductBurglarAlarm),
     .width = 1, .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductBurglarAlarm,
     .maxPerHouse = 15, .placeable = 0, .present = 1, .intoHouse = 1, .animStem = "G_ALARM."},
    // kProductDogKennel
    {.name = "DogKennel", .nameText = 830, .spfxCode = ProductCode(kProductDogKennel), .width = 1,
     .depth = 1, .tileMask = 60, .tileValue = 28, .countsAs = kProductDogKennel, .maxPerHouse = 1,
     .placeable = 1, .present = 1, .intoHouse = 0, .animStem = "G_KENNL."},
    // kProductUnused27
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused27,
     .maxPerHouse = 15},
    // kProductUnused28
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused28,
     .maxPerHouse = 15},
    // kProductUnused29
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused29,
     .maxPerHouse = 15},
    // kProductUnused30
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused30,
     .maxPerHouse = 15},
    // kProductUnused31
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused31,
     .maxPerHouse = 15},
    // kProductUnused32
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused32,
     .maxPerHouse = 15},
    // kProductUnused33
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused33,
     .maxPerHouse = 15},
    // kProductUnused34
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused34,
     .maxPerHouse = 15},
    // kProductUnused35
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused35,
     .maxPerHouse = 15},
    // kProductUnused36
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused36,
     .maxPerHouse = 15},
    // kProductUnused37
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused37,
     .maxPerHouse = 15},
    // kProductUnused38
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused38,
     .maxPerHouse = 15},
    // kProductUnused39
    {.name = "DefaultDummy", .tileMask = 60, .tileValue = 28, .countsAs = kProductUnused39,
     .maxPerHouse = 15},
};
// Ties the number of rows to the product numbering, so adding a product without its row, or a row
// without its product, stops the build. The rows run from 0 for kProductDefaultDummy through 26
// for kProductDogKennel to 39 for kProductUnused39, which makes 40. Only the count is checked
// here, not the order: two swapped rows would still compile, and each would then sit under the
// other's number and receive the other's picture. Keep the comment above each row in step with its
// position when editing.
static_assert(std::size(kRows) == kProductTypeCount);

// Every row shows its carried picture while a person carries it.
std::array<ProductType, kProductTypeCount> Pictured() {
  // std::to_array copies the constant rows into a std::array of the same length, since a plain C
  // array can't be returned by value or assigned as a whole. The copy is what gets changed below,
  // so kRows stays as written and can serve again for the next reset. Members that a row leaves
  // out, such as nameText, width and animStem in the DefaultDummy rows, arrive here with their
  // default or zero value, and picture is left out of every row because the loop supplies it.
  std::array<ProductType, kProductTypeCount> rows = std::to_array(kRows);
  // The loop index is both the row position and the number handed to CarriedObjectPicture, which
  // is why the table order matters: k = 10 asks for the picture of product 10 and stores it in the
  // Oven row. It starts at 0 and runs through the last unused number, so the DefaultDummy rows are
  // given a picture as well, and CarriedObjectPicture has to accept each number from 0 to 39. A
  // picture value written into kRows by hand would be overwritten here.
  for (int32_t k = 0; k < kProductTypeCount; ++k)
    rows[static_cast<size_t>(k)].picture = CarriedObjectPicture(k);
  // The finished array goes back by value, so each caller gets a complete table of its own and no
  // reference to a local is left behind.
  return rows;
}

}  // namespace

// Filled while static objects are being initialized, because Pictured is an ordinary function
// rather than a constexpr one. CarriedObjectPicture therefore already runs at that stage and must
// not need anything that another source file sets up dynamically, as the order between source
// files isn't fixed. For the same reason, a static initializer elsewhere can't count on these rows
// being ready. The array isn't const, so rows can be changed at run time, and such changes last
// until ResetProductTable is called.
std::array<ProductType, kProductTypeCount> PRODUCTS = Pictured();

// Builds a fresh table from kRows and assigns it over the old one, so every field of every row
// returns to its built-in value, pictures included, and any change made at run time is lost. If a
// maxPerHouse of 1 for the Telephone had been raised to 5, it would be 1 again afterwards. The
// assignment works in place: pointers and references to rows of PRODUCTS stay valid but show the
// restored values, while copies taken earlier keep the old ones. Overrides that should survive
// must be applied again after this call.
void ResetProductTable() { PRODUCTS = Pictured(); }
