// The hooks through which a lower folder reaches a higher one. GameMain installs them first; the
// test, benchmark and data-set programs install them before they run anything.
#pragma once

// Every hook, and every program-table row, of a folder above the one that calls it:
//   platform/screen_buffers.h  AllocObjectArea, FreeObjectArea   world/ object area
//   platform/window.h          DisplaySwitched                   screens/ ModeChangeRequest
//   platform/text_sources.h    EstateNameSource, TalkBufferSource, SubGoalSource   world/, game/
//   world/map_view.h           MapShowsEstateMarkers             screens/ current mode
//   world/scripts.h            LogOppnHouse                      game/ network log
//   world/programs.h           ProgramTable rows Intelligence_prg, Text_prg, DESTR_Earthquake, the
//                              character destructors             behaviour/, screens/, city/
//   world/fighting.h           FightCalls                        city/ markers, behaviour/ life
//   behaviour/character_life.h LifeCalls                         city/, game/ commands, screens/
//   behaviour/house_places.h   CityCalls                         city/ entering, markers
//   behaviour/start_triggers.h TeamStartCalls                    city/ estates, houses, teams
//   city/maps.h                MapLoadCalls                      game/ saves, screens/
//   city/estates.h             EstateCalls                       screens/ view origin
//   city/house_ownership.h     HouseEndCalls                     game/ nodes, missions; screens/
//   city/level_setup.h         LevelSetupCalls                   game/, screens/ per-game words
//   world/houses.h             HouseRecordEnding                 screens/ house view
void InstallHooks();
