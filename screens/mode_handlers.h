// The handlers of the game modes, each named as its mode (ScrollMap's is ScrollMapLoop). A screen
// runs its own frame loop until a mode change is requested; a one-shot handler queues the modes
// that follow (the one set last runs first) and ends with PopMode. NetGame is the game set-up's
// (game/game_setup.h).
#pragma once

// Game flow.
void StartGame();
void ScrollMapLoop();
void ExitGame();
void EndGame();
void StartMission();
void ReStartMission();
// Saving and loading.
void SaveStart();
void AutoLoad();
void LoadGame();
void SaveGame();
// Panel screens of the city's buildings and services.
void EstateAgent();
void WorldRadar();
void CityHall();
void ViewMissions();
void Messages();
void ViewTenants();
void AllMen();
void Police();
void Prison();
void Homebase();
void HouseData();
void SiteData();
void Resource();
void Factory();
void EditGadgets();
void AssignTenant();
void ToolData();
void UndesAbodes();
void Utility();
// The front end.
void ShowEndGame();
void MainMenu();
void ChangeOpts();
void ToInGameOpts();
void InGameOpts();
void FromInGameOpts();
void Briefing();
void Briefing2();
void MapIntro();
void LevelComplete();
void IntroText();
void ShowTitle();
