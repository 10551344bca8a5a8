/*
 * Tests the game clock, the formatting of durations and the request for the server's time. The
 * clock is driven by changing the platform's uptime and start time by hand. For the request, Ask
 * sets up a small HTTP server on a thread of its own and runs engine frames until the task is
 * done. Answers that cannot be used must lead to the device's time and one logged error, except
 * for a text without a JSON object, which throws.
 */
#include "app/util/time_utils.h"

#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace hx {
namespace {

using namespace std::chrono_literals;

/// Listens on the loopback interface and gives its first caller one answer, or with none lets it wait.
class OneShotServer {
public:
    // The port in the zeroed address is 0, so the system picks a free one and getsockname writes
    // it back for Url. The thread starts last, when the socket already listens. Without an answer
    // no thread runs: a caller can connect but hears nothing until it gives up.
    explicit OneShotServer(std::optional<std::string> answer) {
        _address.sin_family = AF_INET;
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        if (bind(_socket, address, size) || listen(_socket, 1) || getsockname(_socket, address, &size)) {
            throw Error("Cannot listen on the loopback interface");
        }
        if (answer) _thread = std::jthread([this, answer] { Serve(*answer); });
    }
    ~OneShotServer() {
        // The order matters: shutdown wakes a thread still waiting in accept, the assignment joins
        // it, and only then is the descriptor closed. Closed earlier, its number could be reused
        // while the thread still works with it.
        shutdown(_socket, SHUT_RDWR);
        _thread = {};
        close(_socket);
    }

    std::string Url() const { return Format("http://127.0.0.1:{0}", ntohs(_address.sin_port)); }

private:
    void Serve(const std::string& answer) const {
        const int caller = accept(_socket, nullptr, nullptr);
        std::string request(1024, '\0');
        recv(caller, request.data(), request.size(), 0);
        // The space after the query ends the request target, so a longer query gets no answer.
        // MSG_NOSIGNAL keeps a caller that has already gone from ending the process with SIGPIPE.
        if (request.starts_with("GET /checktime?otype=json ")) send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
        // Closing also marks the end of the answer, since the answers carry no Content-Length.
        close(caller);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{};
    std::jthread _thread;
};

class TimeUtilsTest : public EngineTest {
protected:
    int64_t Ask(std::optional<std::string> answer) {
        // Keeps a proxy set in the environment from taking over the request to the loopback
        // address.
        setenv("no_proxy", "127.0.0.1", 1);
        const OneShotServer server(std::move(answer));
        const Task<int64_t> request = TimeUtils::RequestTimeStamp(server.Url());
        // The answer arrives in real time while the task advances with the frames, so each turn
        // sleeps briefly and then runs the engine.
        for (; !request.IsDone(); RunFrames()) std::this_thread::sleep_for(1ms);
        return request.Result();
    }
};

TEST_F(TimeUtilsTest, TheClockRunsFromItsSettingPastTheRangeOf32BitTicks) {
    EXPECT_THAT(TimeUtils::CurDateTime, ThrowsError("need SetServerTimeInfo before used"));
    EXPECT_EQ(log.TakeErrors("need SetServerTimeInfo"), 1);

    TimeUtils::SetServerTimeInfo(0, 8);
    EXPECT_EQ(TimeUtils::CurDateTime(), FromCalendar({.hour = 8}));
    // Sixty days are 5,184,000,000 ms, more than the 4,294,967,296 that 32 bits can count.
    platform.uptime += std::chrono::days(60);
    // A shift of the start time must not show: the clock goes by its setting and the uptime alone.
    // The Unix time below also leaves out the eight hours of the zone.
    platform.startTime += 5h;
    EXPECT_EQ(TimeUtils::CurDateTimeUnix(), 60 * 24 * TimeUtils::H2MS);
    // Two days ahead is not the next day.
    EXPECT_FALSE(TimeUtils::IsNextDay(TimeUtils::CurDateTime() + 48h));
}

TEST_F(TimeUtilsTest, DurationsDropWhatTheirFormatHasNoPlaceFor) {
    // 3,723 seconds are 1 h 2 min 3 s, and the hour is dropped. Below, a negative hour becomes 00
    // and 70 seconds are not carried into the minutes, while 25 hours lose their whole day and
    // leave 01.
    EXPECT_EQ(TimeUtils::TimeMSFormat(3'723'000), "02:03");
    EXPECT_EQ(TimeUtils::FormatHMS(-1, 5, 70), "00:05:70");
    EXPECT_EQ(TimeUtils::FormatTime(25h + 2min + 3s), "01:02:03");
}

TEST_F(TimeUtilsTest, TheServersTimeIsTakenAndTheDevicesServesWhenItFails) {
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    // The object is cut out of the text around it, and its time is accepted as a string of digits.
    EXPECT_EQ(Ask(ok + R"(Answer={"s":"o","t":"1700000000"};)"), 1'700'000'000);
    // Both braces are there but in the wrong order, so no object can be cut out. This error
    // reaches the caller instead of falling back to the device's time.
    EXPECT_THAT([&] { Ask(ok + "} no object {"); }, ThrowsError("Invalid JSON string format."));

    const std::vector<std::pair<std::optional<std::string>, std::string>> failures{
        {ok + "{}", "Failed to parse JSON response."},
        {ok + R"({"t":"noon"})", "Failed to parse timestamp."},
        {"HTTP/1.0 503 Busy\r\n\r\n", "status 503"},
        {std::nullopt, "Request timed out or was canceled."}};
    for (const auto& [answer, error] : failures) {
        // Taken before the request, as the value that each failed answer must fall back to.
        const int64_t deviceTime = TimeUtils::GetTimeStampAsync(false).Result();
        EXPECT_EQ(Ask(answer), deviceTime);
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
}

}  // namespace
}  // namespace hx
