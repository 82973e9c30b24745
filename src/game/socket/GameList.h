#pragma once
// The lobby's lists of game types, kinds, rooms and nodes, bank records, rankings, lottery goods,
// notices, relief activities and goods exchanges.
#include <string>
#include <vector>

#include "game/socket/LobbyRecords.h"
#include "game/socket/SGameRoomItem.h"

namespace com::Drovik::Pardix::Services::Data {

class GameList {
public:
    // Writes the lists as one JSON object to the file, replacing it; throws std::runtime_error when
    // the file cannot be written.
    void DumpToFile(const std::string& file) const;

    std::vector<SGameTypeItem> TypeList;
    std::vector<SGameKindItem> KindList;
    std::vector<SGameRoomItem> RoomList;
    std::vector<SGameNodeItem> NodeList;
    std::vector<SGameBankItem> BankList;
    std::vector<SGameRankingItem> RankingList;
    std::vector<LotteryItem> LotteryList;
    std::vector<NoticeItem> NoticeList;
    std::vector<RelisfItem> RelisfList;
    std::vector<ExchangeGoodItem> ExchangeGoodList;
};

}  // namespace com::Drovik::Pardix::Services::Data

DESCRIBE_SHARED_UNREGISTERED(PardixData::GameList, TypeList, KindList, RoomList, NodeList, BankList, RankingList,
                             LotteryList, NoticeList, RelisfList, ExchangeGoodList, DumpToFile)
