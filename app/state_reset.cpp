/*
 * Gathers the folders' state tables into one constant list, so that code outside can walk every
 * owner's fields while ResetAllState runs the owners' resets down the same list.
 */
#include "app/state_reset.h"

#include "app/state_fields.h"
#include "behaviour/state_fields.h"
#include "city/state_fields.h"
#include "game/state_fields.h"
#include "platform/state_fields.h"
#include "screens/state_fields.h"
#include "world/state_fields.h"

namespace {

// Row order matters to readers of the fields too: where two fields name the same Var place, the
// later owner's entry stands.
constexpr StateOwner kOwners[] = {
    {"platform", &platform_state::kFields, platform_state::Reset, false},
    {"world", &world_state::kFields, world_state::Reset, true},
    {"behaviour", &behaviour_state::kFields, behaviour_state::Reset, true},
    {"city", &city_state::kFields, city_state::Reset, true},
    {"game", &game_state::kFields, game_state::Reset, true},
    {"screens", &screens_state::kFields, screens_state::Reset, false},
    {"app", &app_state::kFields, app_state::Reset, false},
};

}  // namespace

std::span<const StateOwner> StateOwners() { return kOwners; }

void ResetAllState() {
  for (const StateOwner& owner : kOwners) owner.reset();
}
