#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/socket/GameList.h"
#include "game/socket/ObjectByteConvertor.h"
#include "game/socket/PlayerInfo.h"
#include "game/socket/UserInfo.h"
#include "game/socket/WireGameRecords.h"

namespace Data = PardixData;
using Pardix::Utility::ObjectByteConvertor;

TEST(Records, MoneyAndSeats) {
    Data::PlayerInfo player;
    EXPECT_EQ(player.ToString(), "ID:0|Name:|NickName:|Money:0|BankMoney:0|Desk:0|DeskStation:0|State:0");
    player.Money = 20;
    player.SubMoney(50);
    EXPECT_EQ(player.Money, -30);
    player.AddBankMoney(3);
    player.SubBankMoney(8);
    player.ID = 7;
    player.NickName = "abc";
    player.Money = 100;
    player.SetState(3, 1, 2);
    EXPECT_EQ(player.ToString(), "ID:7|Name:|NickName:abc|Money:100|BankMoney:-5|Desk:3|DeskStation:1|State:2");

    Data::UserInfo user;
    user.SetSitInfo(4, 2);
    user.SetSitInfo(6, 1);
    EXPECT_EQ(user.DeskNO, 6);
    EXPECT_EQ(user.DeskStation, 1);
    EXPECT_EQ(user.LastDeskNO, 4);
    EXPECT_EQ(user.LastDeskStation, 2);
    user.AddMoney(5);
    user.SubMoney(7);
    EXPECT_EQ(user.CurMoney, -2);
    for (auto [gender, boy] : {std::pair{0, true}, {1, false}, {2, false}}) {
        user.Gender = static_cast<uint8_t>(gender);
        EXPECT_EQ(user.IsBoy(), boy);
    }

    Data::SGameRoomItem room;
    room.VirtualUser = 5;
    room.UpdateOnlineCnt(10);
    room.UpdateOnlineCnt(10);
    EXPECT_EQ(room.OnlineCnt, 15u);
}

TEST(Records, TheLobbyDumpsAsJsonInDescriptionOrder) {
    std::string path = testing::TempDir() + "lobby.json";
    Data::GameList empty;
    empty.DumpToFile(path);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"TypeList":[],"KindList":[],"RoomList":[],"NodeList":[],"BankList":[],"RankingList":[],)"
                    R"("LotteryList":[],"NoticeList":[],"RelisfList":[],"ExchangeGoodList":[]})");

    Data::GameList lists;
    Data::SGameRoomItem room;
    room.ID = 3;
    room.Name = "大厅";
    room.AutoSit = true;
    room.HostType = Data::IPC;
    room.Desks.push_back({0, 1});
    lists.RoomList.push_back(room);
    lists.TypeList.push_back({});
    lists.DumpToFile(path);
    auto json = nlohmann::ordered_json::parse(std::ifstream(path));
    auto& r = json["RoomList"][0];
    EXPECT_EQ(r["ID"], 3);
    EXPECT_EQ(r["Name"], "大厅");
    EXPECT_TRUE(r["ServiceIP"].is_null());
    EXPECT_EQ(r["AutoSit"], true);
    EXPECT_EQ(r["HostType"], 2);
    EXPECT_EQ(r.items().begin().key(), "ID");
    EXPECT_EQ((--r.end()).key(), "Desks");
    EXPECT_EQ(r["Desks"][0]["Status"], 1);
    EXPECT_TRUE(json["TypeList"][0]["Name"].is_null());

    EXPECT_THROW(lists.DumpToFile(testing::TempDir() + "no/such/folder/lobby.json"), std::runtime_error);
}

TEST(Records, ObjectBytesRebuildOnlyTheProtocolsTypes) {
    Data::SGameRoomItem room;
    room.ID = 9;
    room.Name = "room";
    room.LessMoney2Enter = 4000000000u;
    room.Desks.push_back({2, 3});
    auto bytes = ObjectByteConvertor::ObjectToBytes(room);
    auto boxed = ObjectByteConvertor::BytesToObject(bytes);
    ASSERT_EQ(boxed.cls->name, "SGameRoomItem");
    auto* back = static_cast<Data::SGameRoomItem*>(boxed.ptr.get());
    EXPECT_EQ(back->ID, 9u);
    EXPECT_EQ(back->Name, "room");
    EXPECT_FALSE(back->ServiceIP.has_value());
    EXPECT_EQ(back->LessMoney2Enter, 4000000000u);
    ASSERT_EQ(back->Desks.size(), 1u);
    EXPECT_EQ(back->Desks[0].Status, 3);

    Corvane::tagGameServer server;
    server.lServerScore = -5;
    server.ServerName = "s";
    auto s = ObjectByteConvertor::BytesToObject(ObjectByteConvertor::ObjectToBytes(server));
    EXPECT_EQ(static_cast<Corvane::tagGameServer*>(s.ptr.get())->lServerScore, -5);

    // A type that is not the protocol's is refused both ways.
    std::string name = "NotAProtocolType";
    std::vector<uint8_t> foreign = {'P', 'S', 'O', 'B', 1, 7, static_cast<uint8_t>(name.size()), 0, 0, 0};
    foreign.insert(foreign.end(), name.begin(), name.end());
    foreign.insert(foreign.end(), {0, 0, 0, 0});
    EXPECT_THROW(ObjectByteConvertor::BytesToObject(foreign), std::invalid_argument);
    EXPECT_THROW(ObjectByteConvertor::BytesToObject(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)),
                 std::invalid_argument);
}
