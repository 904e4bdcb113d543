/*
 * Checks how two machines find each other and start a duel, from the bytes of a message up to
 * whole processes. Most tests run the game in this process and let raw peers talk to it over real
 * connections, so that they can also send what a proper game would not. Nothing moves by itself:
 * Await pumps the peers and runs the game's frames until a condition holds. Warnings and errors
 * are gathered in one log, and AwaitLog empties it after each match, so complaints have to be
 * awaited in the order they are provoked.
 */
#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <regex>

#include "core/scene_names.h"
#include "duel/input/player_input.h"
#include "duel/network/game_network_manager.h"
#include "platform/log.h"
#include "support/duel_test.h"
#include "support/process.h"

namespace skarnwall {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using enum MessageId;

constexpr BattleSide kLeft = BattleSide::Left;
constexpr BattleSide kRight = BattleSide::Right;
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kPeer = SKARNWALL_BINARY_DIR "/skarnwall-peer";

/// A machine that speaks the transport and says whatever the test likes.
struct RawPeer {
    explicit RawPeer(std::unique_ptr<NetworkLink> opened) : link(std::move(opened)) {}

    // Owned here; resetting it is how a test makes the peer leave. Pump copes with the empty link
    // that remains.
    std::unique_ptr<NetworkLink> link;
    bool connected = false;
    /// While true it answers nothing, as if its cable were pulled.
    bool silent = false;
    // Keeps everything in order of arrival, so a test can compare the entire conversation.
    std::vector<Message> heard;

    // Takes bytes and not a Message, so that broken packets can be sent too. Peers that listen and
    // peers that connect both use it with the same address.
    void Say(std::string_view packet) const { link->Send(NetworkLink::kListener, packet); }
    void Pump() {
        // Drains all waiting events. A silent peer does not even poll, so the other end gets no
        // sign of life from it.
        while (const auto event = link && !silent ? link->Poll() : std::nullopt) {
            if (event->kind == NetworkEvent::Kind::Received) {
                heard.push_back(Decode(event->packet));
            } else {
                connected = event->kind == NetworkEvent::Kind::Connected;
            }
        }
    }
};

/// Every listener takes a free port, so these tests run side by side.
class Networking : public DuelTest {
protected:
    // Leaves out the base fixture's start, because the port must be in the settings before the
    // game comes up. OpenSearch starts the game instead.
    void SetUp() override {}

    SearchingController& OpenSearch(int port = 0) {
        UseSettings(fmt::format(R"({{"networkPort": {}}})", port));
        StartInMenu();
        return OpenEndlessSearch(engine(), driver());
    }
    static NetworkManager& session() { return *NetworkManager::Instance(); }
    static PlayerInput& input() { return duel().object().Get<PlayerInput>(); }
    // Lists the sides in the order of the players and keeps repeats: a third client shows up as a
    // second Right.
    static std::vector<BattleSide> sides() {
        std::vector<BattleSide> all;
        for (const NetworkPlayer* player : session().players()) all.push_back(player->Side());
        return all;
    }

    RawPeer& Listen() { return peers.emplace_back(network.Listen({kLoopback, 0}, 1)); }
    /// Returns once the game has welcomed it.
    RawPeer& Connect() {
        RawPeer& peer = peers.emplace_back(network.Connect(session().serverAddress()));
        Await([&] { return !peer.heard.empty() && peer.heard.back().id == Welcome; });
        return peer;
    }

    /// Runs the game and the raw peers in real time.
    void Await(const std::function<bool()>& condition) {
        // Each attempt runs up to ten rounds and stops as soon as the condition holds. Running out
        // of time throws instead of just noting a failure, since the steps that follow depend on
        // the condition.
        const bool met = Eventually([&] {
            for (int round = 0; round < 10 && !condition(); ++round) {
                for (RawPeer& peer : peers) peer.Pump();
                driver().RunFrames(1);
            }
            return condition();
        });
        if (!met) throw std::runtime_error("waited in vain; the log has:\n" + logged);
    }
    void AwaitLog(std::string_view text) {
        Await([&] { return logged.find(text) != std::string::npos; });
        // Forgets what was matched, so that the next wait needs a new line. Other lines logged by
        // then are lost as well.
        logged.clear();
    }

    std::string logged;
    // Writes into logged and is therefore declared after it: members are destroyed in reverse, so
    // the listener goes first.
    log::Listener listener{[this](log::Level level, std::string_view line) {
        if (level >= log::Level::Warning) logged.append(line) += '\n';
    }};
    // Declared before the peers, so it outlives the links it has opened for them.
    EnetNetwork network;
    // A deque, because Listen and Connect hand out references that must survive later additions. A
    // vector could move its elements.
    std::deque<RawPeer> peers;
};

TEST(Messages, KeepTheirBytesOnTheWire) {
    // Four bytes of id come first, then the fields with the lowest byte first: client
    // 0x8000000000000102 becomes 2, 1, five zeros and 0x80. A side takes four bytes, 1 for Right.
    // The s suffix keeps the zeros, at which a plain C string would end.
    const std::pair<Message, std::string> cases[] = {
        {{.id = StartGameClientRpc, .side = kRight}, "\xB2\x97\xCE\x44\1\0\0\0"s},
        {{ClientReadyServerRpc}, "\xDB\xB8\xE1\x48"s},
        {{MatchFoundClientRpc}, "\x69\xFB\x91\xEE"s},
        {{Side, 0x8000'0000'0000'0102, kLeft}, "Side\2\1\0\0\0\0\0\x80\0\0\0\0"s},
    };
    for (const auto& [message, packet] : cases) {
        EXPECT_EQ(Encode(message), packet) << NameOf(message.id);
        EXPECT_EQ(Decode(packet), message) << NameOf(message.id);
    }
}

TEST_F(Networking, TwoProcessesReachTheirDuelsAndAThirdFindsNoMatch) {
    const auto launch = [this](const std::string& role, const std::string& name, const std::string& port) {
        const std::filesystem::path folder = scratchFolder() / name;
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "settings.json") << R"({"networkPort": )" << port << "}";
        return Process({kPeer, "--data-dir", folder, "--settings", folder / "settings.json", role});
    };
    const auto prints = [](const Process& peer, std::string_view line) {
        return Eventually([&] { return peer.output().find(line) != std::string::npos; });
    };

    const Process host = launch("host", "host", "0");
    ASSERT_TRUE(prints(host, "client 0, sides Left, searching")) << host.output();
    std::smatch port;
    // Needs a name of its own: the match results point into this string and are read again below.
    const std::string greeting = host.output();
    ASSERT_TRUE(std::regex_search(greeting, port, std::regex("port (\\d+)")));

    // The host was started with port 0 and got a free one, so the client needs the number the host
    // printed.
    const Process client = launch("client", "client", port[1]);
    EXPECT_TRUE(prints(client, "client 1, sides Left Right, duel")) << client.output();
    EXPECT_TRUE(prints(host, "client 0, sides Left Right, duel")) << host.output();

    SearchingController& third = OpenSearch(std::stoi(port[1]));
    third.StartClient();
    Await([] { return session().localClientId() == 2; });
    EXPECT_THAT(sides(), ElementsAre(kLeft, kRight, kRight));
    EXPECT_TRUE(prints(client, "sides Left Right Right, duel")) << client.output();
    driver().Wait(1);
    EXPECT_FALSE(driver().visible("Enemy"));
}

TEST_F(Networking, AServerMatchesAndAnnouncesExactlyTwoClients) {
    OpenSearch().StartServer();
    auto& announcer = session().object().Get<GameNetworkManager>();
    int readyCalls = 0;
    // Counts the calls that have reached the server, so that ready can tell when its own has
    // arrived.
    session().onCall.Connect([&](const Message&, ClientId) { ++readyCalls; });
    const auto ready = [&](const RawPeer& peer) {
        peer.Say(Encode({ClientReadyServerRpc}));
        Await([&, before = readyCalls] { return readyCalls > before; });
        // Tried after each client: with one it must announce nothing yet, and with the third it
        // must not announce again.
        announcer.TryStartGame();
    };

    RawPeer& first = Connect();
    ready(first);
    ready(Connect());
    RawPeer& third = Connect();
    ready(third);
    third.link.reset();
    // The departure is the last thing the first client hears, so by then its list is complete.
    Await([&] { return first.heard.back().id == Despawn; });

    EXPECT_THAT(
        first.heard,
        ElementsAre(Message{Side, 1, kLeft}, Message{Welcome, 1}, Message{Side, 2, kRight},
                    Message{MatchFoundClientRpc}, Message{StartGameClientRpc, 0, kLeft},
                    Message{StartGameClientRpc, 0, kRight}, Message{Side, 3, kRight}, Message{Despawn, 3}));
    EXPECT_FALSE(driver().visible("Enemy")) << "a plain server has no client to match";
    EXPECT_EQ(logged, "");
}

TEST_F(Networking, AHostDropsWhatAClientMayNotSayAndStillMatchesItOnce) {
    SearchingController& search = OpenSearch();
    search.StartHost();
    driver().RunFrames(2);
    RawPeer& peer = Connect();

    const std::string ready = Encode({ClientReadyServerRpc});
    // A ready call is its four-byte id alone, so one byte less or more is already wrong. "junk"
    // has the right length but no known id. The last four are well formed, but theirs is the
    // server's part.
    const std::pair<std::string, std::string> cases[] = {
        {"", "too short"},
        {ready.substr(1), "too short"},
        {ready + "x", "too long"},
        {ready + std::string(20'000, 'x'), "too long"},
        {"junk", "unknown message"},
        {Encode({Side, 1, kLeft}), "may not send Side"},
        {Encode({MatchFoundClientRpc}), "may not send MatchFoundClientRpc"},
        {Encode({StartGameClientRpc}), "may not send StartGameClientRpc"},
        {Encode({Despawn, 0}), "may not send Despawn"},
    };
    for (const auto& [packet, complaint] : cases) {
        peer.Say(packet);
        AwaitLog(complaint);
    }
    EXPECT_THAT(sides(), ElementsAre(kLeft, kRight));
    EXPECT_FALSE(driver().visible("Enemy"));

    peer.Say(ready);
    Await([&] { return driver().visible("Enemy"); });
    EXPECT_FALSE(search.back->interactable);
    const std::string opponent = search.enemyName;
    driver().Wait(2);
    peer.Say(ready);
    // The second call is answered with another MatchFound, which shows that it did arrive. The
    // search must still end on the schedule of the first call and keep the opponent it named.
    Await([&] { return std::ranges::count(peer.heard, MatchFoundClientRpc, &Message::id) == 2; });
    driver().Wait(1.1f);
    EXPECT_FALSE(search.running()) << "a second call must not put the duel off";
    EXPECT_EQ(search.enemyName, opponent);
}

TEST_F(Networking, AClientDropsWhatAServerMayNotSayAndWritesNoSide) {
    RawPeer& server = Listen();
    OpenSearch(server.link->port());
    input().Join();
    Await([&] { return server.connected; });
    // The side comes before the welcome, in the order the game's own server uses.
    server.Say(Encode({Side, 7, kRight}));
    server.Say(Encode({Welcome, 7}));

    const std::pair<std::string, std::string> cases[] = {
        {Encode({Side, 7, static_cast<BattleSide>(2)}), "2 is no side"},
        {Encode({StartGameClientRpc, 0, static_cast<BattleSide>(-1)}), "-1 is no side"},
        {Encode({Side, 7, kLeft}).substr(0, 15), "too short"},
        {Encode({ClientReadyServerRpc}), "may not send ClientReadyServerRpc"},
        {Encode({Welcome, 8}), "second welcome"},
    };
    for (const auto& [packet, complaint] : cases) {
        server.Say(packet);
        AwaitLog(complaint);
    }
    session().player(7)->SetSide(kLeft);
    AwaitLog("only the server may");
    EXPECT_THAT(sides(), ElementsAre(kRight));
    EXPECT_EQ(session().localClientId(), 7);

    // The bounds are inclusive, so this announces one player more than kMostClients, on top of
    // player 7 who is already there.
    for (ClientId stranger = 100; stranger <= 100 + NetworkManager::kMostClients; ++stranger)
        server.Say(Encode({Side, stranger}));
    AwaitLog("too many players");
    EXPECT_THAT(server.heard, ElementsAre()) << "joining does not say that it is ready";

    server.link.reset();
    AwaitLog("has closed the session");
    EXPECT_THAT(sides(), ElementsAre());
}

TEST_F(Networking, TroubleIsLoggedAndTheGameGoesOn) {
    RawPeer& squatter = Listen();
    // Holds the port without answering: hosting fails because the port is in use, and joining
    // fails because nobody replies.
    squatter.silent = true;
    SearchingController& search = OpenSearch(squatter.link->port());
    // Cuts the wait for an answer short, so the failed join does not hold up the test.
    desktop().network.patience = 300ms;

    session().Send({ClientReadyServerRpc});
    AwaitLog("there is no session");
    search.StartHost();
    AwaitLog("in use");
    search.StartClient();
    AwaitLog("does not answer");
    EXPECT_FALSE(session().listening());

    squatter.link.reset();
    input().Host();
    // Goes quiet after its welcome without closing the link, so the host has to notice the loss by
    // itself and remove the player.
    Connect().silent = true;
    AwaitLog("client 1 has vanished");
    EXPECT_THAT(sides(), ElementsAre(kLeft));
    search.StartServer();
    AwaitLog("open already");

    // With the session's object gone, starting a host must end in a log line. The back button has
    // to work even then.
    session().object().Destroy();
    search.StartHost();
    EXPECT_THAT(logged, HasSubstr("NetworkManager.Singleton is null"));
    driver().Tap("back");
    driver().Until([this] { return engine().world.isLoaded(kMenuScene); }, "the menu");
}

}  // namespace
}  // namespace skarnwall
