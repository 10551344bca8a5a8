/*
 * Hands out loggers and writes their lines. `LogManager` passes each request to the registered
 * factory, or to the default one when there is none. The default factory keeps one `LogImpl` for
 * each key, and that reads the factory's settings at every call.
 */
#include "app/base/logging/log_manager.h"

#include <iostream>

#include "app/base/util/device_clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

// Relies on the order of `Level`: FATAL counts as an error, and DEBUG as information.
LogSeverity SeverityOf(Level level) {
    if (level >= Level::ERROR) return LogSeverity::Error;
    return level == Level::WARN ? LogSeverity::Warning : LogSeverity::Info;
}

class LogImpl final : public ILog {
public:
    LogImpl(std::string_view name, const DefaultLogFactory& factory) : _name(name), _factory(factory) {}

private:
    // With the factory at WARN, ERROR passes and INFO does not; OFF is above all the levels that
    // callers can ask about.
    bool IsEnabled(Level level) const override { return _factory.Level <= level; }

    void Write(Level level, std::string_view message) const override {
        const std::string line =
            Format("{0:yyyy-MM-dd HH:mm:ss.fff} [{1}] {2} - {3}", DeviceLocalNow(), level, _name, message);
        if (_factory.InEngine) {
            Log::Write(SeverityOf(level), line);
        } else {
            std::cout << line << '\n';
        }
    }

    std::string _name;
    // Can be a plain reference because the factory owns its loggers and so outlives them.
    const DefaultLogFactory& _factory;
};

// A local static is built on first use, so loggers can be requested while other files' globals are
// still being initialized.
std::shared_ptr<ILogFactory>& RegisteredFactory() {
    static std::shared_ptr<ILogFactory> factory;
    return factory;
}

ILogFactory& CurrentFactory() { return RegisteredFactory() ? *RegisteredFactory() : LogManager::Default(); }

}  // namespace

std::string ILog::Join(std::string_view message, const std::exception& exception) {
    return Format("{0} Exception:{1}", message, exception.what());
}

const ILog& DefaultLogFactory::GetLogger() { return GetLogger("Default"); }

const ILog& DefaultLogFactory::GetLogger(const std::type_info& type) {
    // The key is the full type name, so types that print the same short name still have separate
    // loggers.
    return GetOrCreate(type.name(), TypeName(type));
}

const ILog& DefaultLogFactory::GetLogger(std::string_view name) { return GetOrCreate(name, name); }

const ILog& DefaultLogFactory::GetOrCreate(std::string_view key, std::string_view name) {
    std::unique_ptr<ILog>& logger = repositories[std::string(key)];
    if (!logger) logger = std::make_unique<LogImpl>(name, *this);
    return *logger;
}

const ILog& LogManager::GetLogger(const std::type_info& type) { return CurrentFactory().GetLogger(type); }

const ILog& LogManager::GetLogger(std::string_view name) { return CurrentFactory().GetLogger(name); }

void LogManager::Registry(std::shared_ptr<ILogFactory> factory) {
    // Registering the same factory again is accepted. Loggers handed out earlier stay with the
    // factory that made them.
    if (RegisteredFactory() && RegisteredFactory() != factory) throw Error("Don't register log factory many times");
    RegisteredFactory() = std::move(factory);
}

DefaultLogFactory& LogManager::Default() {
    static DefaultLogFactory factory;
    return factory;
}

}  // namespace hx
