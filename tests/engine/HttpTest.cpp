/*
 * Checks the HTTP client against a server on this machine: size limit, redirects, timeout and
 * escaping. Replies arrive through polls, so fetch() makes a plain call out of a request by
 * polling until none is under way.
 */
#include "engine/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

HttpResponse fetch(const std::string& url) {
    std::optional<HttpResponse> result;
    http().get(url,
               Callback<const HttpResponse&>::unowned([&](const HttpResponse& reply) { result = reply; }));
    EXPECT_FALSE(result) << "a reply waits for a poll";
    LoopbackServer::finishRequests();
    // Throws if no reply came, which fails the test.
    return result.value();
}

TEST(Http, GivesStatusAndBodyUpToTheLimit) {
    LoopbackServer server;
    // Exactly the limit of 1048576 bytes. The zeros show that a body does not end at the first
    // one.
    const std::string largest(1 << 20, '\0');
    server.serve("/largest", {largest});
    server.serve("/moved", {.redirect = "/largest"});
    const HttpResponse reply = fetch(server.url() + "/moved");
    EXPECT_TRUE(reply.succeeded && reply.status == 200 && reply.body == largest);
    // A 404 is still a reply, so it counts as succeeded.
    EXPECT_THAT(fetch(server.url() + "/absent"), testing::FieldsAre(true, 404, "", ""));
}

TEST(Http, RefusesWhatIsTooLargeOrNotTheWeb) {
    LoopbackServer server;
    server.serve("/huge", {std::string((1 << 20) + 1, 'x')});
    server.serve("/to-file", {.redirect = "file:///etc/passwd"});
    server.serve("/loop", {.redirect = "/loop"});
    for (const std::string& url :
         {server.url() + "/huge", server.url() + "/to-file", server.url() + "/loop",
          std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/"), std::string()})
        EXPECT_THAT(fetch(url), testing::FieldsAre(false, testing::_, "", testing::Ne(""))) << url;
}

TEST(Http, NeverWaitsForASlowServerAndGivesUpOnIt) {
    LoopbackServer server;
    server.serve("/slow", {.delayMilliseconds = 1000});
    auto owner = std::make_unique<Tracked>();
    http().get(server.url() + "/slow", {owner.get(), [] { FAIL() << "the owner is gone"; }});
    // Once the server has noted the path, the request is under way and its answer is held back for
    // a second.
    while (server.takeRequests().empty())
        http().poll();
    http().poll();
    EXPECT_TRUE(http().isBusy());
    owner.reset();

    http().setTimeout(0.1);
    // The polling in fetch() also sees the first request out, so a call to its dead owner would
    // fail the test here.
    EXPECT_FALSE(fetch(server.url() + "/slow").succeeded);
}

} // namespace

TEST(Http, EscapesAllButTheUnreservedCharacters) {
    EXPECT_EQ(Http::escape("1.0-beta_2~x"), "1.0-beta_2~x");
    // The last letter is two bytes in UTF-8, and each is escaped by itself.
    EXPECT_EQ(Http::escape("a b/c?d=&ä"), "a%20b%2Fc%3Fd%3D%26%C3%A4");
    EXPECT_EQ(Http::escape(""), "");
}
