// fake_services: the fake game service on loopback, for manual runs of the game. It prints
// its address; put that in a settings file as "gameServiceUrl" and start the game with
// --settings FILE. Ctrl-C stops it.

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/GameServiceFake.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: fake_services\n"
                         "Starts the fake game service on 127.0.0.1 and prints its address.\n";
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
    // Server time (as of the start of the fake) and empty ranking lists.
    fake.Script(5002, 200, static_cast<long long>(std::time(nullptr)));
    for (const int ranking : {5101, 5103, 5105}) fake.Script(ranking, 200, nlohmann::json::array());

    std::cout << "fake_services listening on " << fake.BaseUrl() << "\n"
              << "settings: {\"gameServiceUrl\": \"" << fake.BaseUrl() << "\"}" << std::endl;
    std::size_t reported = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto requests = fake.Server().Requests();
        for (; reported < requests.size(); ++reported)
            std::cout << requests[reported].method << " " << requests[reported].path << " "
                      << requests[reported].body << std::endl;
    }
    return 0;
}
