#include "tests/support/server/ServerTest.h"

#include <sqlite3.h>

#include "server/base/Secrets.h"

namespace server {
namespace {

// 14 May 2025, at an hour when that is the date from California to New Zealand.
constexpr Time kStart = 1747216800000;

Request requestOf(Method method, std::string path, const Fields& fields) {
    Request request{.method = method, .path = std::move(path)};
    for (const auto& [name, value] : fields) {
        request.fields[name] = value.type() == Json::Type::Text ? value.asString() : value.dump();
    }
    return request;
}

Json dataOf(const std::string& path, Reply reply) {
    if (reply.code != "SUCCESS") throw std::runtime_error(path + ": " + reply.code + " " + reply.params.dump());
    return std::move(reply.data);
}

}  // namespace

ServerTest::ServerTest()
    : now(kStart),
      folder(std::filesystem::temp_directory_path() / ("dugout-server-test-" + newSecret())),
      options{.dataDir = folder / "data",
              .assetDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets",
              .seed = 1,
              .clock = [this] { return now.load(); },
              .listen = false} {}

ServerTest::~ServerTest() {
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerTest::SetUp() {
    restart();
    me = registerGuest();
}

Json ServerTest::get(const std::string& path, const Fields& fields) {
    return dataOf(path, send(GET, path, fields));
}

Json ServerTest::post(const std::string& path, const Fields& fields) {
    return dataOf(path, send(POST, path, fields));
}

Reply ServerTest::send(Method method, const std::string& path, const Fields& fields) {
    Request request = requestOf(method, std::string(kApiRoot) + path, fields);
    request.token = me.token;
    const Response response = server->handle(request);
    if (response.status != 200) return {.code = "HTTP " + std::to_string(response.status)};
    const Json envelope = Json::parse(response.body);
    return {envelope["resultCode"].asString(), envelope["data"], envelope["errorParams"]};
}

Json ServerTest::askPlatform(const std::string& path, const Fields& fields) {
    return Json::parse(server->handle(requestOf(POST, "/platform" + path, fields)).body);
}

void ServerTest::withTeam(const std::function<void(World&, Team&)>& use) {
    server->transact([&](World& world) { use(world, teamOf(world, me.teamId)); });
}

Team ServerTest::team() {
    Team copy;
    withTeam([&](World&, Team& team) { copy = team; });
    return copy;
}

User ServerTest::newGuest() {
    const Json guest = askPlatform("/guest/create", {{"did", ""}});
    return {.guestUid = guest["guest_uid"].asString(), .did = guest["did"].asString()};
}

User ServerTest::registerGuest(const std::string& teamCode) {
    User user = newGuest();
    Fields fields = firstChoices(teamCode);
    fields.insert({{"authType", "GUEST"}, {"guestUid", user.guestUid}, {"did", user.did}});
    const Json reply = post("/teams/@new", fields);
    user.token = reply["qorToken"].asString();
    user.teamId = reply["team"]["teamId"].asInt();
    return user;
}

Fields ServerTest::firstChoices(const std::string& teamCode) {
    const Json offered = get("/corePlayers/" + teamCode);
    return {{"teamCode", teamCode},
            {"coreBatId", offered["fielders"][0]["playerId"]},
            {"corePitId", offered["pitchers"][0]["playerId"]}};
}

void ServerTest::restart() {
    server.emplace(options);
}

void ServerTest::reopenAs(int savedVersion) {
    server.reset();
    sqlite3* db = nullptr;
    if (sqlite3_open((options.dataDir / "server.db").c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("no saved game");
    const std::string sql = "PRAGMA user_version = " + std::to_string(savedVersion);
    const int done = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (done != SQLITE_OK) throw std::runtime_error("the saved game's version stays");
    restart();
}

std::string refusalOf(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
    return "";
}

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

}  // namespace server
