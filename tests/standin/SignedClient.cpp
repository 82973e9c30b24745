/*
 * Builds signed form requests and parses the JSON answers. Post joins the form values, token,
 * nonce, time stamp and secret, and sends the MD5 of that text as a header. Login goes through
 * Post as well and stores the token it receives, which later requests then send and sign. A Tamper
 * changes single steps, so a test can send a request with one thing wrong.
 */
#include "SignedClient.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <random>

namespace standin::test {

SignedClient::SignedClient(const std::string& baseUrl) : client(baseUrl) {
    client.set_read_timeout(10, 0);
}

std::string SignedClient::Md5Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), out, &size, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", out[i]);
    return hex;
}

std::string SignedClient::NextNonce() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    // Always 32 hex digits: 16 and 8 random ones, then 8 from a counter that keeps nonces of one
    // client apart.
    return fmt::format("{:016x}{:08x}{:08x}", random(), static_cast<uint32_t>(random()), ++nonces);
}

SignedClient::Reply SignedClient::Post(const std::string& path,
                                       const std::vector<std::pair<std::string, std::string>>& form,
                                       const Tamper& tamper) {
    std::string nonce = tamper.nonce.empty() ? NextNonce() : tamper.nonce;
    std::string time = tamper.timeStamp.empty() ? "20241223103000" : tamper.timeStamp;
    auto sorted = form;
    // Sorts by key, yet only values are signed: b=2, a=1 gives "12", or "21" in form order. The
    // form itself is sent unchanged.
    if (!tamper.signInFormOrder) std::sort(sorted.begin(), sorted.end());
    std::string signing;
    for (const auto& [key, value] : sorted) signing += value;
    // The token header is still sent when the token is left out here, so only the signature is
    // off.
    std::string input = signing + (tamper.leaveTokenOutOfSignature ? "" : token) + nonce + time +
                        (tamper.secret.empty() ? kSecret : tamper.secret);
    std::string signature = Md5Hex(input);
    std::transform(signature.begin(), signature.end(), signature.begin(), ::toupper);
    std::vector<std::pair<std::string, std::string>> headers = {
        {"platform", "ANDROID"}, {"version", version}, {"token", token},         {"nonce", nonce}, {"noncestime", time},
        {"channel", "test"},     {"DEVICEBRAND", ""},  {"deviceId", "device-1"}, {"model", ""},    {"network", "wifi"},
        {"metrics", ""},         {"edition", "hb"},    {"signature", signature}};
    httplib::Headers sent;
    for (const auto& [name, value] : headers)
        if (name != tamper.dropHeader) sent.emplace(name, value);
    httplib::Params params(form.begin(), form.end());
    auto result = client.Post(path, sent, params);
    Reply reply;
    // The untouched reply has httpStatus 0 and Status() -1.
    if (!result) return reply;
    reply.httpStatus = result->status;
    reply.body = result->body;
    // Parsing without exceptions marks a bad body as discarded; it is then stored as null, and
    // Status() gives -1.
    reply.json = Json::parse(reply.body, nullptr, false);
    if (reply.json.is_discarded()) reply.json = nullptr;
    return reply;
}

SignedClient::Reply SignedClient::Login(const std::string& registration) {
    Reply reply = Post("/user/userInit", {{"uc_token", registration}});
    // Checks the status inside the JSON body, not the HTTP one; a refused login keeps the previous
    // token.
    if (reply.Status() == 200) token = reply.Data()["user_token"].get<std::string>();
    return reply;
}

}  // namespace standin::test
