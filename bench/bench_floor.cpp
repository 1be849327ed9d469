// ポルカノ's start beside its two floors, run side by side in alternating rounds: an
// empty Qt window and the same window with one line of Japanese text in the
// program's gothic (floorwindow). Every contender is timed the same way, from
// outside and as the screen sees it: this program is an X client that starts the
// contender and waits for the first damage (drawing) on a window the contender
// maps; the time is from the start of the process to that damage, and the memory
// is the contender's resident set read at that moment. Nothing is loaded into the
// contenders for it.
//
// Where valgrind is installed, each contender also runs once under callgrind with
// firstpaint preloaded, which ends it at its first paint: the instructions it
// spent to get there, a figure that repeats from run to run on a loaded machine.
//   xvfb-run -a build/bench/bench_floor [rounds [program]]
// with 9 rounds by default, and the program of this build unless another is
// named (an older build's, to compare). It needs an X display.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds = 0;
    double mebibytes = 0;
};

struct Contender {
    const char *name;
    std::vector<std::string> command;
    std::vector<Sample> samples = {};
};

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_floor: %s\n", why.c_str());
    std::exit(1);
}

pid_t spawn(const std::vector<std::string> &command, char **environment, int output = -1)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    }
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + command[0] + ": " + std::strerror(error));
    return pid;
}

double residentMebibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

// The X connection that watches every top-level window come, be mapped and be drawn.
class Screen
{
public:
    Screen()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            fail("needs an X display (run it under xvfb-run)");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_discard_reply(connection_, xcb_damage_query_version(connection_, 1, 1).sequence);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_aux_sync();
    }
    ~Screen()
    {
        close(quiet_);
        xcb_disconnect(connection_);
    }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Starts the contender and returns when a window of its is first drawn.
    Sample startOnce(const Contender &contender)
    {
        std::set<xcb_window_t> mapped;
        const Clock::time_point start = Clock::now();
        const pid_t pid = spawn(contender.command, environ, quiet_);
        Sample sample;
        while (sample.milliseconds == 0) {
            xcb_generic_event_t *event = nextEvent(pid, contender.name);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped.insert(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
            } else if (type == damageNotify_
                       && mapped.count(reinterpret_cast<xcb_damage_notify_event_t *>(event)->drawable)) {
                sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                sample.mebibytes = residentMebibytes(pid);
            }
            std::free(event);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return sample;
    }

private:
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_generic_event_t *nextEvent(pid_t pid, const char *name)
    {
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30);
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
                return event;
            if (xcb_connection_has_error(connection_))
                fail("lost the X display");
            if (waitpid(pid, nullptr, WNOHANG) == pid || Clock::now() > giveUp)
                fail(std::string(name) + " ended or hung before drawing a window");
            pollfd watched = {xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&watched, 1, 100);
        }
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = 0;
    uint8_t damageNotify_ = 0;
    // What the contenders print goes nowhere, so that the figures stand alone.
    int quiet_ = open("/dev/null", O_WRONLY);
};

// The instructions the contender spends up to its first paint, counted by
// callgrind; 0 when valgrind is not installed or the run fails.
double instructionsToFirstPaint(const Contender &contender)
{
    std::vector<std::string> command = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    command.insert(command.end(), contender.command.begin(), contender.command.end());
    std::vector<std::string> variables = {std::string("LD_PRELOAD=") + FIRSTPAINT_LIBRARY};
    for (char **variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0)
            variables.emplace_back(*variable);
    }
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    char logName[] = "/tmp/bench_floor_XXXXXX";
    const int log = mkstemp(logName);
    if (log < 0)
        return 0;
    unlink(logName);
    int status = 0;
    const pid_t pid = spawn(command, environment.data(), log);
    waitpid(pid, &status, 0);
    lseek(log, 0, SEEK_SET);
    std::string text;
    char buffer[4096];
    for (ssize_t got = read(log, buffer, sizeof buffer); got > 0; got = read(log, buffer, sizeof buffer))
        text.append(buffer, static_cast<size_t>(got));
    close(log);
    const size_t collected = text.rfind("Collected : ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || collected == std::string::npos)
        return 0;
    return std::strtod(text.c_str() + collected + 12, nullptr);
}

bool valgrindInstalled()
{
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Sample medians(const Contender &contender)
{
    std::vector<double> times;
    std::vector<double> memory;
    for (const Sample &sample : contender.samples) {
        times.push_back(sample.milliseconds);
        memory.push_back(sample.mebibytes);
    }
    return {median(times), median(memory)};
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 9);
    std::vector<Contender> contenders = {
        {"empty window", {FLOORWINDOW_PROGRAM}},
        {"Japanese label", {FLOORWINDOW_PROGRAM, "label"}},
        {"polkano", {argc > 2 ? argv[2] : POLKANO_PROGRAM}},
    };
    // Every contender starts as on a new account, with no zoom or record left by
    // an earlier run of the program: a zoom other than 100 % lays the launcher out twice.
    char home[] = "/tmp/bench_floor_home_XXXXXX";
    if (mkdtemp(home)) {
        setenv("XDG_CONFIG_HOME", home, 1);
        setenv("XDG_DATA_HOME", home, 1);
    }
    Screen screen;
    // One round first that is not counted, so that every program starts from a warm disk cache.
    for (Contender &contender : contenders)
        screen.startOnce(contender);
    for (int round = 0; round < rounds; ++round) {
        for (Contender &contender : contenders)
            contender.samples.push_back(screen.startOnce(contender));
    }

    std::vector<double> instructions(contenders.size(), 0);
    if (valgrindInstalled()) {
        for (size_t index = 0; index < contenders.size(); ++index)
            instructions[index] = instructionsToFirstPaint(contenders[index]);
    }

    std::printf("%-16s %10s %10s %16s   (medians of %d alternating rounds; first drawing on the screen)\n", "",
                "start ms", "RSS MiB", "instructions M", rounds);
    for (size_t index = 0; index < contenders.size(); ++index) {
        const Sample sample = medians(contenders[index]);
        if (instructions[index] > 0)
            std::printf("%-16s %10.1f %10.1f %16.1f\n", contenders[index].name, sample.milliseconds, sample.mebibytes,
                        instructions[index] / 1e6);
        else
            std::printf("%-16s %10.1f %10.1f %16s\n", contenders[index].name, sample.milliseconds, sample.mebibytes,
                        "n/a");
    }
    const Sample polkano = medians(contenders[2]);
    for (size_t floor : {0, 1}) {
        const Sample sample = medians(contenders[floor]);
        std::printf("polkano / %-15s start %.2f×, memory %.2f×", contenders[floor].name,
                    polkano.milliseconds / sample.milliseconds, polkano.mebibytes / sample.mebibytes);
        if (instructions[floor] > 0 && instructions[2] > 0)
            std::printf(", instructions %.2f×", instructions[2] / instructions[floor]);
        std::printf("\n");
    }
    std::filesystem::remove_all(home);
    return 0;
}
