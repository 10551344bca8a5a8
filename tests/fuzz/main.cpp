#include <cstdint>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/targets/fuzz_targets.h"

/// libFuzzer owns the command line, so the target's name comes from the environment.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const target = [] {
        hx::Log::SetSink([](hx::LogSeverity, std::string_view) {});
        return std::getenv("HEXMARCH_FUZZ_TARGET");
    }();
    hx::RunFuzzTarget(target ? target : "", {reinterpret_cast<const char*>(data), size});
    return 0;
}
