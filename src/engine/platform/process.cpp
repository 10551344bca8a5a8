/*
 * Runs another program to its end and collects what it wrote. RunProcess makes two temporary
 * files, Spawn directs the child's output and error streams into them, and they are read back only
 * after waitpid has reported the child's end.
 */
#include "engine/platform/process.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace hx {
namespace {

/// A nameless file that takes one of the program's streams. Unlike a pipe, it cannot fill up and stall the program.
class Capture {
public:
    Capture() {
        if (!_file) throw Error("Cannot make a temporary file: {0}", std::generic_category().message(errno));
    }

    int Descriptor() const { return fileno(_file.get()); }

    // Finds the length by seeking to the end, then reads from the start. A failed ftell gives -1,
    // which becomes an empty string, and a short read trims the result.
    std::string Bytes() const {
        std::fseek(_file.get(), 0, SEEK_END);
        std::string bytes(std::max(std::ftell(_file.get()), 0L), '\0');
        std::fseek(_file.get(), 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), _file.get()));
        return bytes;
    }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _file{std::tmpfile(), &std::fclose};
};

pid_t Spawn(std::vector<std::string>& words, const Capture& output, const Capture& errors) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers reach into the words themselves, which must not change until the program is
    // started. The list has to end with a null.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // A program that reads its input meets the end of the file at once instead of waiting for this
    // process's input.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);

    // posix_spawnp returns its error code rather than setting errno.
    if (failure != 0) throw Error("Cannot run {0}: {1}", words.front(), std::generic_category().message(failure));
    return process;
}

}  // namespace

ProcessResult RunProcess(std::vector<std::string> words) {
    if (words.empty()) throw Error("There is no program to run");
    const Capture output;
    const Capture errors;
    const pid_t process = Spawn(words, output, errors);

    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        // A signal handled by this process can interrupt the wait; the child is still running
        // then, so the wait starts again.
        if (errno != EINTR) throw Error("Lost track of {0}", words.front());
    }
    // An exit with code 3 gives 3, and an end by signal 9 gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output.Bytes(), errors.Bytes()};
}

}  // namespace hx
