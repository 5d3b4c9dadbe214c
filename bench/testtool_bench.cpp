// responda-test as whole processes, against the one-cell responda-grid run they are
// held to, and its 100 x 100 probability table without the process around it.

#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace responda {
namespace {

const std::vector<std::string> TableArguments{
    "table",      "--cpm",       "450",  "--price", "50", "--mailed", "1000:100000:1000",
    "--response", "0.05:5:0.05", "--csv"};

// One run of the program to its end, its output thrown away.
void runToEnd(benchmark::State& state, const char* program,
              const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program, &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("the program did not run to a clean end");
    }
    posix_spawn_file_actions_destroy(&actions);
}

// The yardstick: responda-grid working out and printing one cell.
void gridOneCellProcess(benchmark::State& state) {
    for (auto _ : state) {
        runToEnd(
            state, RESPONDA_GRID_BINARY,
            {"quick", "--cpm", "450", "--price", "50", "--response", "2", "--csv", "--builtin"});
    }
}
BENCHMARK(gridOneCellProcess)->Unit(benchmark::kMillisecond);

void testReadWithRolloutProcess(benchmark::State& state) {
    for (auto _ : state) {
        runToEnd(state, RESPONDA_TEST_BINARY,
                 {"read", "--cpm", "450", "--price", "50", "--mailed", "5000", "--orders", "100",
                  "--rollout", "200000"});
    }
}
BENCHMARK(testReadWithRolloutProcess)->Unit(benchmark::kMillisecond);

// 100 numbers of pieces by 100 responses: 10,000 tail probabilities of the posterior.
void testTable100x100Process(benchmark::State& state) {
    std::vector<std::string> arguments = TableArguments;
    arguments.push_back("--builtin");
    for (auto _ : state) {
        runToEnd(state, RESPONDA_TEST_BINARY, arguments);
    }
}
BENCHMARK(testTable100x100Process)->Unit(benchmark::kMillisecond);

// The same table worked out and written as CSV, without the process.
void testTable100x100(benchmark::State& state) {
    std::vector<std::string> arguments = TableArguments;
    arguments.push_back("--builtin");
    const TestRequest request = readTestCommandLine(arguments).request;
    const TestOffer offer = testOfferOf(request.offer, loadOfferDefaults(request.offer),
                                        request.costPerThousand.value, request.sellingPrice.value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(answerTo(request, offer, {"", 80}));
    }
}
BENCHMARK(testTable100x100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace responda
