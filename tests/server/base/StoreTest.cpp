#include <csignal>
#include <fstream>

#include "server/base/Script.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

enum class Phase { Open, Closed };
ENUM_NAMES(Phase, "OPEN", "CLOSED")

struct Lot {
    static constexpr auto kKind = "test.lot";
    int id = 0;
    std::string seller;
    int bid = 0;
    Phase phase = Phase::Open;
    std::map<int, std::vector<std::string>> notes;
    std::optional<Time> closedAt;
    FIELDS(id, seller, bid, phase, notes, closedAt)

    Keys keys() const { return {{"seller", seller}, {"bid", bid}}; }
};

class StoreTest : public ServerTest {
    void SetUp() override { restart(); }
};

TEST_F(StoreTest, ChangesAreSavedWithoutAskingAndOutliveAKilledProcess) {
    const Lot lot{100001, "\"큰\"\\손\n", 7, Phase::Closed, {{3, {"a", "b"}}}, now.load()};
    server.reset();
    const auto changeAndDie = [&] {
        restart();
        server->transact([&](World& world) { world.add(Lot{}); });
        server->transact([&](World& world) { world.get<Lot>(lot.id) = lot; });
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

    restart();
    server->transact([&](World& world) {
        EXPECT_EQ(Json(world.findBy<Lot>({"seller", lot.seller})->notes), Json(lot.notes));
    });
    server->transact([&](World& world) { EXPECT_EQ(Json(world.get<Lot>(lot.id)), Json(lot)); });
}

TEST_F(StoreTest, ARefusalUndoesEverything) {
    server->transact([](World& world) { world.of<Lot>(1).seller = "kim"; });
    const auto changeAndRefuse = [](World& world) {
        world.of<Lot>(1).seller = "lee";
        world.add(Lot{.seller = "lee"});
        require(world.all<Lot>({"seller", "lee"}).empty(), "NO");
    };
    EXPECT_EQ(refusalOf([&] { server->transact(changeAndRefuse); }), "NO");
    server->transact([](World& world) {
        EXPECT_EQ(world.all<Lot>().size(), 1u);
        EXPECT_EQ(world.ids<Lot>({"seller", "kim"}), std::vector{1});
    });
}

TEST_F(StoreTest, LookUpsSeeTheTransactionsOwnChangesAndIdsAreNotUsedTwice) {
    server->transact([](World& world) {
        Lot& low = world.add(Lot{.seller = "kim", .bid = 9});
        Lot& high = world.add(Lot{.seller = "kim", .bid = 10});
        EXPECT_EQ(world.highest<Lot>("bid", 5), (std::vector{&high, &low}));
        low.seller = "lee";
        EXPECT_EQ(world.all<Lot>({"seller", "kim"}), std::vector{&high});
        world.remove(high);
        EXPECT_EQ(world.findBy<Lot>({"seller", "kim"}), nullptr);
        EXPECT_EQ(world.find<Lot>(high.id), nullptr);
        EXPECT_GT(world.add(Lot{}).id, high.id);
    });
}

TEST_F(StoreTest, AFolderServesOneServerAtATime) {
    restart();
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

TEST(Fields, SavedDocumentsMayDifferFromTheStructButDataFilesMayNot) {
    const Json json = Json::parse(R"({"gone": 1, "bid": 5})");
    Lot lot{.seller = "default"};
    read(json, lot);
    EXPECT_EQ(lot.bid, 5);
    EXPECT_EQ(lot.seller, "default");
    EXPECT_THROW(read(json, lot, UnknownKeys::Reject), JsonError);
    EXPECT_THROW(read(Json{{"bid", "5"}}, lot), JsonError);
    EXPECT_THROW(read(Json{{"phase", "SOLD"}}, lot), JsonError);

    // An array that is short of what a fixed number of values needs is refused, not read past its end.
    const Json pair = Json::parse("[1, 2]");
    EXPECT_EQ(pair[1], Json(2));
    EXPECT_THROW(pair[2], JsonError);
    std::array<int, 3> three{};
    EXPECT_THROW(read(pair, three), JsonError);
}

TEST_F(StoreTest, AScriptComputesButReachesNothingOutside) {
    const auto file = folder / "rule.lua";
    std::ofstream(file) << "function reach() return io or os or package or debug or dofile or loadfile or load end\n"
                           "function scale(list) return {list[2].n * FACTOR}, {name = string.upper('a')} end";
    Script script(file, {{"FACTOR", 3}});
    EXPECT_EQ(script.call("reach", {}).dump(), "[null]");
    EXPECT_EQ(script.call("scale", {Json::parse(R"([{"n": 1}, {"n": 2}])")}).dump(), R"([[6],{"name":"A"}])");
    EXPECT_THROW(script.call("missing", {}), std::runtime_error);
}

}  // namespace
}  // namespace server
