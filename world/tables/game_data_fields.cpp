// The field table of the game record; it holds no references.
#include "world/game_data.h"
#include "world/record_fields.h"

namespace {

constexpr FieldDesc kRows[] = {
    KV_FIELD(GameRecord, typeCount, false),   KV_FIELD(GameRecord, typeLimit, false),
    KV_FIELD(GameRecord, typeShare, false),   KV_FIELD(GameRecord, unused93, false),
    KV_FIELD(GameRecord, ActiveTeams, false), KV_FIELD(GameRecord, HumanTeams, false),
    KV_FIELD(GameRecord, ComputerTeams, false),
};
static_assert(FieldsCover(kRows, sizeof(GameRecord)));

}  // namespace

GameRecord GameData = {};
const std::span<const FieldDesc> GameDataFields{kRows};
