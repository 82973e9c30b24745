/*
 * Routes a bank reply by its sub-command to the decoder for success or for failure; a packet with
 * any other sub-command is ignored.
 */
#include "game/socket/BankProtocol.h"

#include "game/socket/GameConvert.h"
#include "game/socket/SubCommand.h"
#include "game/socket/WireLogonServer.h"

// The initialiser is there for its side effect, registering the singleton base's description
// during static initialisation; nothing reads the variable, hence the attribute.
[[maybe_unused]] static const bool bankProtocolSingletonRegistered =
    engine::reflect::RegisterDescription<Singleton<Corvane::BankProtocol>>();

namespace com::Drovik::Pardix::Services::Corvane {

using Utility::GameConvert;

void BankProtocol::ReceiveSubMoneyChange(const Packet& packet) {
    if (packet.SubCmd == SubCommand::SUB_GP_USER_INSURE_SUCCESS)
        AnalysisCheckSUC(packet);
    else if (packet.SubCmd == SubCommand::SUB_GP_USER_INSURE_FAILURE)
        AnalysisCheckFailure(packet);
}

bool BankProtocol::AnalysisCheckSUC(const Packet& packet) {
    GameConvert::ByteToStruct<CMD_GP_UserInsureSuccess>(packet.Data);
    return true;
}

bool BankProtocol::AnalysisCheckFailure(const Packet& packet) {
    GameConvert::ByteToStruct<CMD_GP_UserInsureFailure>(packet.Data);
    return true;
}

}  // namespace com::Drovik::Pardix::Services::Corvane

DEFINE_DESCRIPTION(Corvane::BankProtocol)
