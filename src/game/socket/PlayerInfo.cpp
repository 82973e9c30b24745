#include "game/socket/PlayerInfo.h"

#include <fmt/format.h>

namespace com::Drovik::Pardix::Services::Data {

void PlayerInfo::SetState(uint16_t table, uint16_t chair, uint8_t state) {
    DeskNO = table;
    DeskStation = chair;
    UserState = state;
}

std::string PlayerInfo::ToString() const {
    return fmt::format("ID:{}|Name:{}|NickName:{}|Money:{}|BankMoney:{}|Desk:{}|DeskStation:{}|State:{}", ID,
                       UserName.value_or(""), NickName.value_or(""), Money, BankMoney, DeskNO, DeskStation,
                       static_cast<int>(UserState));
}

}  // namespace com::Drovik::Pardix::Services::Data

DEFINE_DESCRIPTION(PardixData::PlayerInfo)
