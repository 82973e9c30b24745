/*
 * Answers GET and POST requests on a loopback port, on the HTTP library's worker threads. A
 * request is counted and matched with a scripted fault, which may stall it, cut it or replace its
 * answer; otherwise ApiService, ScoreService or the table of served files replies. Start creates
 * both services before the listening thread, and Stop joins that thread before destroying them, so
 * handlers use the service pointers without the mutex. The mutex covers the test controls and the
 * stopping flag, and stalled requests sleep on its condition variable until their time is up,
 * ClearFaults or Stop.
 */
#include "standin/server/ApiServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/scene/Log.h"
#include "standin/server/ApiService.h"
#include "standin/server/ScoreService.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kStateFile = "standin-server.sqlite";
constexpr const char* kAvatarFolder = "standin-avatars";
constexpr const char* kJson = "application/json; charset=utf-8";

// Socket addresses hold ports in network byte order, hence ntohs. The -1 for other families equals
// no real port, so a Unix socket is passed over in the search below.
int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// The HTTP library keeps its sockets to itself, so the server's end of a connection is found among
// the process's descriptors by its ports (any peer when remotePort is -1) and shut down in the
// direction `how`; the library closes it later as usual.
void ShutDownConnections(int localPort, int remotePort, int how) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = 0;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // A listening socket has the same local port but no peer, so this call fails for it and it
        // is left alone.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        // When client and server share the process, both ends turn up here. With the server on
        // 40000 and the client on 51000, the server's end has local 40000 and peer 51000; the
        // client's end has them reversed and does not match.
        if (PortOf(local) != localPort || (remotePort != -1 && PortOf(peer) != remotePort)) continue;
        shutdown(fd, how);
        if (remotePort != -1) return;
    }
}

void ShutDownConnection(const httplib::Request& request) {
    ShutDownConnections(request.local_port, request.remote_port, SHUT_RDWR);
}

// Announces the whole length but delivers the first half, so the client sees a body that breaks
// off. For 101 bytes, half is 50: the call at offset 0 writes 50 bytes and the call at offset 50
// returns false, which makes the library give up. The provider runs after the handler has
// returned, so it shares ownership of the text. The body needs at least two bytes, or the half is
// empty.
void SendHalf(httplib::Response& response, std::string body, const std::string& contentType) {
    auto full = std::make_shared<std::string>(std::move(body));
    response.set_content_provider(full->size(), contentType.c_str(),
                                  [full](size_t offset, size_t length, httplib::DataSink& sink) {
                                      size_t half = full->size() / 2;
                                      if (offset >= half) return false;  // the rest never comes
                                      return sink.write(full->data() + offset, std::min(length, half - offset));
                                  });
}

}  // namespace

class ApiServer::Impl {
public:
    // Set only once a port is bound, so a failed Start leaves it null; Running and Stop go by this
    // pointer.
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::unique_ptr<ApiService> api;
    std::unique_ptr<ScoreService> score;
    std::string baseUrl;
    int port = 0;

    std::mutex mutex;  // guards everything below
    std::condition_variable released;
    // A counter rather than a flag: a stalled request waits for a change from the value it saw at
    // its start, so an earlier ClearFaults does not release it.
    uint64_t releases = 0;
    bool stopping = false;
    Clock clock;
    std::optional<UpgradeOffer> upgrade;
    std::list<std::pair<std::string, ServerFault>> faults;
    std::map<std::string, int, std::less<>> counts;
    std::map<std::string, std::string, std::less<>> files;

    std::optional<ServerFault> TakeFault(const std::string& path);
    // False when the server is stopping.
    bool Stall(std::chrono::milliseconds stall);
    void Serve(const httplib::Request& request, httplib::Response& response);
    void Answer(const httplib::Request& request, httplib::Response& response, std::string& contentType);
};

// Takes the oldest matching fault and uses up one of its times. With times 2 it serves two
// requests and is then erased, so the third gets the next match; with times 0 it stays until
// ClearFaults. The fault is copied out first because the erase destroys the list's entry.
std::optional<ServerFault> ApiServer::Impl::TakeFault(const std::string& path) {
    std::lock_guard lock(mutex);
    ++counts[path];
    for (auto at = faults.begin(); at != faults.end(); ++at) {
        if (!at->first.empty() && at->first != path) continue;
        ServerFault fault = at->second;
        if (at->second.times > 0 && --at->second.times == 0) faults.erase(at);
        return fault;
    }
    return std::nullopt;
}

// Waiting gives up the mutex, so other requests go on meanwhile. The condition is tested before
// sleeping and after each wake, so a stop that came first is noticed at once. Running out of time
// counts as going on, not as failure.
bool ApiServer::Impl::Stall(std::chrono::milliseconds stall) {
    std::unique_lock lock(mutex);
    uint64_t seen = releases;
    auto done = [&] { return stopping || releases != seen; };
    if (stall == ServerFault::kStallForever) {
        released.wait(lock, done);
    } else {
        released.wait_for(lock, stall, done);
    }
    return !stopping;
}

void ApiServer::Impl::Serve(const httplib::Request& request, httplib::Response& response) {
    std::optional<ServerFault> fault = TakeFault(request.path);
    // A stall does not replace the rest of the fault: one that also has a cut or a scripted status
    // waits first and then applies it.
    if (fault && fault->stall.count() > 0 && !Stall(fault->stall)) {
        ShutDownConnection(request);
        return;
    }
    // This comes before Answer, so the services never see the request and no state changes. A
    // MidBody cut without a scripted answer comes after it, so there the client loses the reply to
    // work already done.
    if (fault && fault->cut == ServerFault::Cut::BeforeReply) {
        ShutDownConnection(request);
        return;
    }
    std::string contentType = kJson;
    // Either value alone is enough to skip the services: a body alone goes out with status 200, a
    // status alone with an empty body.
    if (fault && (fault->status || fault->body)) {
        response.status = fault->status.value_or(200);
        response.body = fault->body.value_or("");
    } else {
        Answer(request, response, contentType);
    }
    if (fault && fault->cut == ServerFault::Cut::MidBody) {
        if (response.body.size() < 2) {
            ShutDownConnection(request);
            return;
        }
        SendHalf(response, std::move(response.body), contentType);
        // A moved-from string has no specified content, so it is emptied explicitly; the provider
        // now supplies the body.
        response.body.clear();
        return;
    }
    response.set_header("Content-Type", contentType);
}

void ApiServer::Impl::Answer(const httplib::Request& request, httplib::Response& response, std::string& contentType) {
    const std::string& path = request.path;
    if (request.method == "POST" && api->Serves(path)) {
        ApiRequest call;
        call.path = path;
        for (const std::string& name : ApiService::HeaderNames())
            if (request.has_header(name)) call.headers[name] = request.get_header_value(name);
        for (const auto& [key, value] : request.params) call.form.emplace(key, value);
        ApiReply reply = api->Handle(call);
        response.status = reply.httpStatus;
        response.body = std::move(reply.body);
        return;
    }
    // This reply stands when no branch below matches, such as a GET for a path without a served
    // file.
    ScoreService::Reply reply{404, "not found"};
    constexpr std::string_view kAvatars = "avatars/";
    // Taking substr at path.size() is legal and gives an empty view, so a path outside the score
    // folder fails the folder tests below.
    std::string_view inFolder = std::string_view(path).substr(
        path.starts_with(ScoreService::kFolder) ? ScoreService::kFolder.size() : path.size());
    if (request.method == "POST" && score->Serves(path)) {
        ScoreService::Form form(request.params.begin(), request.params.end());
        reply = score->Post(path, form);
    } else if (request.method == "POST" && inFolder == "UpAvatar.php") {
        reply = request.has_file("fileUpload") ? score->UpAvatar(request.get_file_value("fileUpload").filename,
                                                                 request.get_file_value("fileUpload").content)
                                               : ScoreService::Reply{400, "Error: no fileUpload"};
    } else if (request.method == "GET" && inFolder.starts_with(kAvatars) && inFolder.ends_with(".jpg")) {
        // For "avatars/12.jpg" this leaves "12.jpg", and dropping the last four characters gives
        // "12".
        std::string_view name = inFolder.substr(kAvatars.size());
        reply = score->Avatar(std::string(name.substr(0, name.size() - 4)));
    } else if (request.method == "GET") {
        std::lock_guard lock(mutex);
        if (auto file = files.find(path); file != files.end()) reply = {200, file->second, "application/octet-stream"};
    }
    response.status = reply.httpStatus;
    response.body = std::move(reply.body);
    contentType = reply.contentType;
}

ApiServer::ApiServer() : impl(std::make_unique<Impl>()) {}

ApiServer::~ApiServer() {
    // Destroying a thread that is still joinable would end the process, so the server is stopped
    // first.
    Stop();
}

std::string ApiServer::Start(const std::filesystem::path& profileDir, const std::filesystem::path& rulesFile,
                             std::string appSecret) {
    if (Running()) throw std::runtime_error("the stand-in web API runs already");
    std::filesystem::create_directories(profileDir);
    StandinRules rules = StandinRules::Load(rulesFile);
    auto api = std::make_unique<ApiService>(profileDir / kStateFile, rules, std::move(appSecret));
    auto score = std::make_unique<ScoreService>(profileDir / kStateFile, profileDir / kAvatarFolder, rules);
    {
        std::lock_guard lock(impl->mutex);
        // A clock or offer set before Start is handed over here; an empty clock must not replace
        // the service's own default.
        if (impl->clock) api->SetClock(impl->clock);
        api->SetUpgrade(impl->upgrade);
        impl->stopping = false;
    }
    impl->api = std::move(api);
    impl->score = std::move(score);

    auto http = std::make_unique<httplib::Server>();
    http->set_tcp_nodelay(true);
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        try {
            impl->Serve(request, response);
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("stand-in server: {} failed: {}", request.path, e.what()));
            response.status = 500;
            response.set_content("server error", "text/plain");
        }
    };
    // The pattern matches every path, because Answer does the routing itself.
    http->Get(".*", serve);
    http->Post(".*", serve);
    int port = http->bind_to_any_port(kLoopback);
    if (port <= 0) throw std::runtime_error("the stand-in web API found no free loopback port");
    impl->http = std::move(http);
    impl->port = port;
    // Shared with the thread, which sets it when the loop ends, usually long after Start has
    // returned.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    impl->thread = std::thread([server = impl->http.get(), ended] {
        server->listen_after_bind();
        *ended = true;  // stopped, or never began
    });
    // A stop before the accept loop runs would be lost, and the loop would never end.
    while (!impl->http->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl->baseUrl = fmt::format("http://{}:{}", kLoopback, port);
    engine::Log::Info(fmt::format("stand-in web API at {}", impl->baseUrl));
    return impl->baseUrl;
}

void ApiServer::Stop() {
    if (!impl->http) return;
    {
        std::lock_guard lock(impl->mutex);
        // Set under the mutex, so that no request can test the flag, miss the change and then
        // sleep through the notification.
        impl->stopping = true;
    }
    impl->released.notify_all();
    impl->http->stop();
    // The library's workers wait up to its keep-alive time for a next request on an idle connection
    // before they end. Shutting the reading side lets them end at once; a request in hand still
    // writes its reply.
    ShutDownConnections(impl->port, -1, SHUT_RD);
    // The services go only after this join, since a request in hand may still be using them.
    if (impl->thread.joinable()) impl->thread.join();
    impl->http.reset();
    impl->api.reset();
    impl->score.reset();
    impl->baseUrl.clear();
    std::lock_guard lock(impl->mutex);
    // Only the offer is dropped; the clock, faults, counts and served files carry over to the next
    // Start.
    impl->upgrade.reset();
}

bool ApiServer::Running() const {
    return impl->http != nullptr;
}

std::string ApiServer::BaseUrl() const {
    return impl->baseUrl;
}

std::string ApiServer::ScoreUrl() const {
    return impl->baseUrl.empty() ? std::string() : impl->baseUrl + "/";
}

void ApiServer::SetClock(Clock clock) {
    std::lock_guard lock(impl->mutex);
    // Kept here for a later Start as well as passed to a running service.
    impl->clock = clock;
    if (impl->api) impl->api->SetClock(std::move(clock));
}

void ApiServer::SetUpgrade(UpgradeOffer offer) {
    std::lock_guard lock(impl->mutex);
    impl->upgrade = offer;
    if (impl->api) impl->api->SetUpgrade(std::move(offer));
}

void ApiServer::AddFault(std::string path, ServerFault fault) {
    std::lock_guard lock(impl->mutex);
    impl->faults.emplace_back(std::move(path), std::move(fault));
}

void ApiServer::ClearFaults() {
    {
        std::lock_guard lock(impl->mutex);
        impl->faults.clear();
        // Wakes the stalled requests, but each holds its own copy of its fault, so a cut or
        // scripted answer in it still applies.
        ++impl->releases;
    }
    impl->released.notify_all();
}

void ApiServer::ServeFile(std::string path, std::string content) {
    std::lock_guard lock(impl->mutex);
    impl->files[std::move(path)] = std::move(content);
}

int ApiServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(impl->mutex);
    // Looks up without inserting, so asking about a path never requested gives 0 and adds no
    // entry.
    auto at = impl->counts.find(path);
    return at == impl->counts.end() ? 0 : at->second;
}

}  // namespace standin
