#pragma once
// The main command codes: each names a service, together with the kind of server at the other end
// (1 to 4 serve both the logon server and a game room, 100 both mobile logon and the game frame).
#include <cstdint>

namespace com::Drovik::Pardix::Services::Corvane {

class MainCommand {
public:
    static constexpr uint16_t MDM_KN_COMMAND = 0;          // KN: connection check (SUB_KN_DETECT_SOCKET)
    static constexpr uint16_t MDM_CS_MANAGER_SERVICE = 5;  // CS: manager service
    static constexpr uint16_t MDM_GP_LOGON = 1;            // GP: logon
    static constexpr uint16_t MDM_GP_SERVER_LIST = 2;      // GP: server list
    static constexpr uint16_t MDM_GP_USER_SERVICE = 3;     // GP: user service
    static constexpr uint16_t MDM_GP_REMOTE_SERVICE = 4;   // GP: remote service
    static constexpr uint16_t MDM_MB_LOGON = 100;          // MB: logon
    static constexpr uint16_t MDM_MB_SERVER_LIST = 101;    // MB: server list
    static constexpr uint16_t MDM_GP_EXTRA = 20;           // GP: extra services
    static constexpr uint16_t MDM_GR_LOGON = 1;            // GR: logon
    static constexpr uint16_t MDM_GR_CONFIG = 2;           // GR: configuration
    static constexpr uint16_t MDM_GR_USER = 3;             // GR: users
    static constexpr uint16_t MDM_GR_STATUS = 4;           // GR: table status
    static constexpr uint16_t MDM_GR_SYSTEM = 1000;        // GR: system
    static constexpr uint16_t MDM_GF_GAME = 200;           // GF: game
    static constexpr uint16_t MDM_GF_FRAME = 100;          // GF: frame
    static constexpr uint16_t MDM_WEB_NOTICATION = 300;    // WEB: notices
};

}  // namespace com::Drovik::Pardix::Services::Corvane
