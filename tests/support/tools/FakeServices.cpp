// fake_services: the fake game service, a time server and the identity and play-time services on
// loopback, for manual runs of the game. It prints their addresses as settings
// ("gameServiceUrl", "timeServerHost", "timeServerPort", "identityServiceUrl",
// "antiAddictionUrl"); put them in a settings file and start the game with --settings FILE.
// Ctrl-C stops it.

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/GameServiceFake.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SntpResponder.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: fake_services\n"
                         "Starts the fake game service and a time server on 127.0.0.1 and prints their addresses.\n";
            return 0;
        }
        std::cerr << "unknown option " << arg << "\nusage: fake_services\n";
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    testsupport::GameServiceFake fake;
    if (fake.Server().Port() == 0) {
        std::cerr << "fake_services: could not listen on 127.0.0.1\n";
        return 1;
    }
    // The time server answers the current time.
    testsupport::SntpResponder timeServer([] {
        testsupport::SntpReply reply;
        reply.seconds = testsupport::SntpReply::FromUnix(static_cast<long long>(std::time(nullptr)));
        return reply;
    });
    if (timeServer.Port() == 0) {
        std::cerr << "fake_services: could not bind a UDP port on 127.0.0.1\n";
        return 1;
    }
    // Server time (as of the start of the fake), empty ranking lists, an unknown redeem code.
    fake.Script(5002, 200, static_cast<long long>(std::time(nullptr)));
    for (const int ranking : {5101, 5103, 5105}) fake.Script(ranking, 200, nlohmann::json::array());
    fake.Script(5000, 200, nlohmann::json::array());

    // Identity verification: every player is an adult; the play-time service lets everyone play.
    // Their requests carry personal data, so only method and path are printed.
    testsupport::LoopbackHttpServer identity;
    if (identity.Port() == 0) {
        std::cerr << "fake_services: could not listen on 127.0.0.1\n";
        return 1;
    }
    identity.Answer("GET", "/lianzhuo/idcard",
                    testsupport::HttpAnswer::Reply(
                        200, R"({"data":{"sex":"","address":"","birthday":"1990-01-01"},"resp":{"code":0,"desc":"匹配"}})"));
    identity.Answer("POST", "/polymerization-tools/antiindulge/set-auth-status",
                    testsupport::HttpAnswer::Reply(200, R"({"result":"ok"})"));
    identity.Answer("GET", "/polymerization-tools/antiindulge/game-duration-today",
                    testsupport::HttpAnswer::Reply(
                        200, R"({"result":"ok","message":"","is_holiday":0,"can_play":1,"content":{"duration_today":0}})"));
    std::cout << "identity and play-time services on " << identity.BaseUrl() << "\n"
              << "settings: {\"identityServiceUrl\": \"" << identity.BaseUrl() << "\", \"antiAddictionUrl\": \""
              << identity.BaseUrl() << "\", \"identityServiceCredential\": \"APPCODE 00000000000000000000000000000000\"}"
              << std::endl;
    std::cout << "fake_services listening on " << fake.BaseUrl() << " and udp 127.0.0.1:" << timeServer.Port()
              << "\n"
              << "settings: {\"gameServiceUrl\": \"" << fake.BaseUrl() << "\", \"timeServerHost\": \"127.0.0.1\", "
              << "\"timeServerPort\": " << timeServer.Port() << "}" << std::endl;
    std::size_t reported = 0;
    std::size_t reportedIdentity = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto requests = fake.Server().Requests();
        for (; reported < requests.size(); ++reported)
            std::cout << requests[reported].method << " " << requests[reported].path << " "
                      << requests[reported].body << std::endl;
        const auto checks = identity.Requests();
        for (; reportedIdentity < checks.size(); ++reportedIdentity)
            std::cout << checks[reportedIdentity].method << " " << checks[reportedIdentity].path << std::endl;
    }
    return 0;
}
