#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/format.h"

namespace hx {

/// How much is logged: a level is enabled when the factory's level is at most that level.
enum class Level { ALL, DEBUG, INFO, WARN, ERROR, FATAL, OFF };

/// A named logger. It writes whatever it is given: callers ask `IsDebugEnabled` and its siblings first, which also
/// saves them building a message that nobody reads.
class ILog {
public:
    virtual ~ILog() = default;

    bool IsDebugEnabled() const { return IsEnabled(Level::DEBUG); }
    bool IsInfoEnabled() const { return IsEnabled(Level::INFO); }
    bool IsWarnEnabled() const { return IsEnabled(Level::WARN); }
    bool IsErrorEnabled() const { return IsEnabled(Level::ERROR); }
    bool IsFatalEnabled() const { return IsEnabled(Level::FATAL); }

    void Debug(std::string_view message) const { Write(Level::DEBUG, message); }
    void Info(std::string_view message) const { Write(Level::INFO, message); }
    void Warn(std::string_view message) const { Write(Level::WARN, message); }
    void Error(std::string_view message) const { Write(Level::ERROR, message); }
    void Fatal(std::string_view message) const { Write(Level::FATAL, message); }

    void Debug(std::string_view message, const std::exception& exception) const { Debug(Join(message, exception)); }
    void Info(std::string_view message, const std::exception& exception) const { Info(Join(message, exception)); }
    void Warn(std::string_view message, const std::exception& exception) const { Warn(Join(message, exception)); }
    void Error(std::string_view message, const std::exception& exception) const { Error(Join(message, exception)); }
    void Fatal(std::string_view message, const std::exception& exception) const { Fatal(Join(message, exception)); }

    void DebugFormat(std::string_view format, const auto&... args) const { Debug(Format(format, args...)); }
    void InfoFormat(std::string_view format, const auto&... args) const { Info(Format(format, args...)); }
    void WarnFormat(std::string_view format, const auto&... args) const { Warn(Format(format, args...)); }
    void ErrorFormat(std::string_view format, const auto&... args) const { Error(Format(format, args...)); }
    void FatalFormat(std::string_view format, const auto&... args) const { Fatal(Format(format, args...)); }

protected:
    virtual bool IsEnabled(Level level) const = 0;
    virtual void Write(Level level, std::string_view message) const = 0;

private:
    static std::string Join(std::string_view message, const std::exception& exception);
};

/// Makes loggers and keeps them for the life of the process.
class ILogFactory {
public:
    virtual ~ILogFactory() = default;

    virtual const ILog& GetLogger() = 0;
    virtual const ILog& GetLogger(const std::type_info& type) = 0;
    virtual const ILog& GetLogger(std::string_view name) = 0;
};

/// The factory of loggers that write "time [LEVEL] name - message". Its settings reach existing loggers at once.
class DefaultLogFactory final : public ILogFactory {
public:
    /// The logger named "Default".
    const ILog& GetLogger() override;
    /// One logger for each type, which prints the type's name without its namespace.
    const ILog& GetLogger(const std::type_info& type) override;
    const ILog& GetLogger(std::string_view name) override;

    hx::Level Level = hx::Level::ALL;
    /// Whether lines go to the engine's log rather than straight to standard output.
    bool InEngine = true;

private:
    const ILog& GetOrCreate(std::string_view key, std::string_view name);

    std::map<std::string, std::unique_ptr<ILog>, std::less<>> repositories;
};

/// Where a class gets its logger, once: `const ILog& LOG = LogManager::GetLogger<SceneLoader>();`.
class LogManager {
public:
    template <class T>
    static const ILog& GetLogger() {
        return GetLogger(typeid(T));
    }
    static const ILog& GetLogger(const std::type_info& type);
    static const ILog& GetLogger(std::string_view name);

    /// Lets `factory` make the loggers asked for from now on. Throws when another one is registered already.
    static void Registry(std::shared_ptr<ILogFactory> factory);
    static DefaultLogFactory& Default();
};

}  // namespace hx
