#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

/// The application around the game, which owns login, analytics, advertisements, the questionnaire and links. This is
/// the one seam that a port implements; the game reaches it only through `InterfaceSDK`.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a static method of one of the host's classes. Returns its answer, or "" for a method that has none.
    virtual std::string CallStatic(std::string_view className, std::string_view method,
                                   std::vector<std::string> arguments) = 0;

protected:
    /// Answers the game, between frames on the main thread. The message is lost when no object of that name exists.
    static void SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);
};

/// A component that takes the messages which the host sends to its object.
class HostReceiver {
public:
    virtual ~HostReceiver() = default;
    virtual void OnHostMessage(std::string_view method, const std::string& argument) = 0;
};

}  // namespace hx
