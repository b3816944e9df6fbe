// The hooks through which a lower folder reaches a higher one: a program row, a callback that the
// engine runs, the map loader's slot reader. Each is a global of the folder that calls it; this
// unit is all of them at once. GameMain installs them first; the test, benchmark and data-set
// programs install them before they run anything, and every test's base fixture saves them and
// puts them back whole.
#pragma once

#include <type_traits>

#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/people_commands.h"
#include "behaviour/person.h"
#include "behaviour/start_triggers.h"
#include "city/estates.h"
#include "city/figures.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/level_setup.h"
#include "city/maps.h"
#include "city/teams.h"
#include "platform/screen_buffers.h"
#include "platform/text_sources.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "world/action_area.h"
#include "world/fighting.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/programs.h"
#include "world/scripts.h"

// Every hook, by the name of its global (the folder that calls it in the comment):
#define KV_HOOKS(X)                                                                           \
  X(AllocObjectArea)       /* platform: the object area of world/ */                          \
  X(FreeObjectArea)        /* platform */                                                     \
  X(DisplaySwitched)       /* platform: the mode loop notices a new display */                \
  X(EstateNameSource)      /* platform: the texts' estate names */                            \
  X(HouseTextSource)       /* platform: the texts' house fields */                            \
  X(MissionTextSource)     /* platform: the texts' mission fields */                          \
  X(TalkBufferSource)      /* platform: the texts' talk buffer */                             \
  X(TimerHook)             /* platform: the network tick; start-up sets it with the clock */  \
  X(MapShowsEstateMarkers) /* world: the map view */                                          \
  X(LogOppnHouse)          /* world: the script interpreter's network log */                  \
  X(ProgramTable)          /* world: the program rows of the folders above */                 \
  X(SofAct)                /* world: the built-in action lists */                             \
  X(EofAct)                                                                                   \
  X(DeathLists)                                                                               \
  X(FightCalls)            /* world: fighting's markers and life */                           \
  X(LifeCalls)             /* behaviour: a person's life and death */                         \
  X(CityCalls)             /* behaviour: entering houses, markers */                          \
  X(PeopleOrderCalls)      /* behaviour: the orders' undesirables */                          \
  X(TeamStartCalls)        /* behaviour: a team's start-up, estates, houses and lists */      \
  X(MapLoadCalls)          /* city: the map loader's slot reader */                           \
  X(LevelSetupCalls)       /* city: the per-game words above city/ */

struct Hooks {
#define KV_HOOK_MEMBER(name) std::remove_cvref_t<decltype(::name)> name;
  KV_HOOKS(KV_HOOK_MEMBER)
#undef KV_HOOK_MEMBER
};

// The hooks as the game installs them.
Hooks GameHooks();
// The hooks in place now, and puts a saved set back.
Hooks CurrentHooks();
void SetHooks(const Hooks& hooks);
// SetHooks(GameHooks()).
void InstallHooks();
