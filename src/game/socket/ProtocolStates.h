#pragma once
// The protocol's state enumerations, declared for its vocabulary.
#include <cstdint>

namespace com::Drovik::Pardix::Services::Corvane {

enum UserState : int32_t {
    US_NULL = 0,
    US_FREE = 1,
    US_SIT = 2,
    US_READY = 3,
    US_LOOKON = 4,
    US_PLAY = 5,
    US_OFFLINE = 6
};
enum GameState : int32_t { GS_FREE = 0, GS_PLAYING = 100 };
enum TableState : int32_t { TB_FREE = 0, TB_PLAYER = 1 };
enum FailureCode : int32_t { LockServerID = 4 };

}  // namespace com::Drovik::Pardix::Services::Corvane
