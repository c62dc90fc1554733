/*
 * Checks that a name lookup delivers its addresses through the event loop with the port filled in,
 * and an empty list for an unknown name. Destroying the lookup before delivery must keep its
 * callback from running.
 */
#include "framework/name_lookup.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <chrono>
#include <optional>
#include <thread>

#include "support/event_loop.h"

namespace {

using framework::DialAddress;
using framework::NameLookup;

TEST(NameLookup, AnswersOnTheEventLoopWithThePortSet) {
    std::optional<std::vector<DialAddress>> answer;
    NameLookup lookup("127.0.0.1", 8080, [&](std::vector<DialAddress> found) { answer = found; });
    EXPECT_FALSE(answer) << "answered before the event loop ran";
    ASSERT_TRUE(support::PumpUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(answer->size(), 1u);
    // Port and address are stored in network byte order, so they are converted before comparing.
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(answer->front().storage);
    EXPECT_EQ(v4.sin_family, AF_INET);
    EXPECT_EQ(ntohs(v4.sin_port), 8080);
    EXPECT_EQ(ntohl(v4.sin_addr.s_addr), INADDR_LOOPBACK);

    // Without this the wait below would be satisfied by the first answer.
    answer.reset();
    NameLookup unknown("no-such-host.invalid", 80,
                       [&](std::vector<DialAddress> found) { answer = found; });
    ASSERT_TRUE(support::PumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->empty());
}

TEST(NameLookup, AnAbandonedLookupAnswersNothing) {
    bool answered = false;
    for (int i = 0; i < 20; ++i) {
        // Gone while it resolves, or once its answer is posted but not yet delivered.
        auto lookup = std::make_unique<NameLookup>(
            "127.0.0.1", 80, [&](std::vector<DialAddress>) { answered = true; });
        // Even rounds drop the lookup at once. Odd rounds give it 5 milliseconds to post an
        // answer, which cannot be delivered because the event loop is not running.
        if (i % 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lookup.reset();
    }
    support::PumpEvents(200);
    EXPECT_FALSE(answered);
}

}  // namespace
