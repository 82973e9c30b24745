#pragma once
// A player at a table, as the user-enter reply describes one.
#include <cstdint>
#include <string>

#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Data {

class PlayerInfo {
public:
    void AddMoney(int64_t amount) { Money += amount; }
    void SubMoney(int64_t amount) { Money -= amount; }
    void AddBankMoney(int64_t amount) { BankMoney += amount; }
    void SubBankMoney(int64_t amout) { BankMoney -= amout; }
    // Keeps no previous seat.
    void SetState(uint16_t table, uint16_t chair, uint8_t state);
    // "ID:7|Name:|NickName:abc|Money:100|BankMoney:-5|Desk:3|DeskStation:1|State:2"
    std::string ToString() const;

    uint32_t ID = 0;
    OptText UserName;
    OptText NickName;
    OptText Signature;
    OptText City;
    OptText Province;
    uint32_t HeadID = 0;
    int64_t BankMoney = 0;
    int64_t Money = 0;
    uint16_t DeskNO = 0;
    uint16_t DeskStation = 0;
    uint8_t UserState = 0;
    uint8_t Gender = 0;
    uint16_t Level = 0;
    uint32_t DrawCount = 0;
    uint32_t LostCount = 0;
    uint32_t WinCount = 0;
    uint32_t VipLevel = 0;
    uint32_t Exp = 0;
    uint8_t GameStatus = 0;
    int64_t lAccessScore = 0;
};

}  // namespace com::Drovik::Pardix::Services::Data

DESCRIBE_SHARED_UNREGISTERED(PardixData::PlayerInfo, ID, UserName, NickName, Signature, City, Province, HeadID,
                             BankMoney, Money, DeskNO, DeskStation, UserState, Gender, Level, DrawCount, LostCount,
                             WinCount, VipLevel, Exp, GameStatus, lAccessScore, AddMoney, SubMoney, AddBankMoney,
                             SubBankMoney, SetState, ToString)
