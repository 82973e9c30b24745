/*
 * Moves the current seat into the Last fields before storing the new one; the order matters.
 */
#include "game/socket/UserInfo.h"

namespace com::Drovik::Pardix::Services::Data {

void UserInfo::SetSitInfo(uint16_t table, uint16_t chair) {
    LastDeskNO = DeskNO;
    LastDeskStation = DeskStation;
    DeskNO = table;
    DeskStation = chair;
}

}  // namespace com::Drovik::Pardix::Services::Data

DEFINE_DESCRIPTION(PardixData::UserInfo)
