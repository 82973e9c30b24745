/*
 * Keeps one user's identity, balances and seat as public fields that start at 0. The money methods
 * change only this object's balances, and SetSitInfo shifts the seat fields together, so writing
 * DeskNO or DeskStation directly leaves the previous seat stale.
 */
#pragma once
// The logged-on user.
#include <cstdint>

#include "game/socket/WireTypes.h"

namespace com::Drovik::Pardix::Services::Data {

class UserInfo {
public:
    // Gender 0 is a boy.
    bool IsBoy() const { return Gender == 0; }
    void AddMoney(int64_t amount) { CurMoney += amount; }
    // The balance is signed and has no lower limit here: 100 less 150 leaves -50. The bank methods
    // work the same way on CurBank.
    void SubMoney(int64_t amount) { CurMoney -= amount; }
    void AddBankMoney(int64_t amount) { CurBank += amount; }
    void SubBankMoney(int64_t amout) { CurBank -= amout; }
    // Keeps the seat before the change in LastDeskNO and LastDeskStation.
    void SetSitInfo(uint16_t table, uint16_t chair);

    uint32_t UserID = 0;
    uint32_t Phone = 0;
    uint32_t HeadId = 0;
    uint32_t Agent = 0;
    uint8_t Gender = 0;
    OptText Account;
    OptText NickName;
    OptText Password;
    int32_t VIPLevel = 0;
    int32_t TitleLevel = 0;
    int64_t CurMoney = 0;
    int64_t CurBank = 0;
    uint32_t Exp = 0;
    uint32_t dwLoveLiness = 0;
    uint32_t MoorMachine = 0;
    uint32_t Vip = 0;
    uint32_t CutGameID = 0;
    int32_t CutRoomID = 0;
    uint16_t DeskNO = 0;
    uint16_t DeskStation = 0;
    // Both stay 0 until SetSitInfo runs; a second call with the same seat makes them equal to the
    // current one.
    uint16_t LastDeskNO = 0;
    uint16_t LastDeskStation = 0;
    OptText UnderWrite;
    OptText CellPhone;
};

}  // namespace com::Drovik::Pardix::Services::Data

DESCRIBE_SHARED_UNREGISTERED(PardixData::UserInfo, UserID, Phone, HeadId, Agent, Gender, Account, NickName, Password,
                             VIPLevel, TitleLevel, CurMoney, CurBank, Exp, dwLoveLiness, MoorMachine, Vip, CutGameID,
                             CutRoomID, DeskNO, DeskStation, LastDeskNO, LastDeskStation, UnderWrite, CellPhone, IsBoy,
                             AddMoney, SubMoney, AddBankMoney, SubBankMoney, SetSitInfo)
