/*
 * Ends the process when a native call outlasts its limit. Each NativeCall publishes its name,
 * entry and deadline in shared atomics, which a background thread polls; when it ends, it puts the
 * outer call's back, or a deadline of 0 for none. The polling makes an overrun show up to about 50
 * ms late.
 */
#include "host/watchdog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <thread>
#endif

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds poll_interval{50};

// What the watcher knows of the innermost call that is running.
std::atomic<Clock::rep> deadline;  // 0 while none runs
std::atomic<const std::string*> module;
std::atomic<u32> entry, last_block;

void watch() {
    for (;;) {
#ifdef _WIN32
        Sleep(DWORD(poll_interval.count()));
#else
        std::this_thread::sleep_for(poll_interval);
#endif
        const Clock::rep due = deadline;
        if (due == 0 || Clock::now().time_since_epoch().count() < due) continue;
        const std::string* const name = module;
        if (deadline != due) continue;  // the call has just come back
        std::fprintf(stderr, "host: %s func_%08X, block %08X: it stays in native code past its time and never ends\n",
                     name->c_str(), unsigned(entry), unsigned(last_block));
        std::fflush(stderr);
        // Exit handlers and static destructors are skipped, as the stuck thread may still be using
        // what they would tear down.
        std::_Exit(1);
    }
}

/// Once in each process: a forked child has no thread but the one that forked.
void start_watching() {
#ifdef _WIN32
    static const HANDLE watcher = CreateThread(
        nullptr, 0, [](void*) -> DWORD { return watch(), 0; }, nullptr, 0, nullptr);
    (void)watcher;
#else
    static pid_t watched = 0;
    // A forked child inherits the parent's number, finds that its own differs and starts a
    // watcher.
    if (watched == getpid()) return;
    watched = getpid();
    std::thread(watch).detach();
#endif
}

Clock::rep ticks(Clock::time_point time) { return time.time_since_epoch().count(); }

}  // namespace

NativeCall::NativeCall(const std::string& module_name, u32 entry_address, std::chrono::milliseconds limit)
    : outer_(innermost_), module_(module_name), entry_(entry_address), deadline_(Clock::now() + limit) {
    start_watching();
    innermost_ = this;
    publish();
}

NativeCall::~NativeCall() {
    // The outer call gets its original deadline back, so time spent in inner calls counts against
    // it too.
    innermost_ = outer_;
    if (outer_)
        outer_->publish();
    else
        deadline = 0;
}

void NativeCall::publish() const {
    // Zero goes in first and the new deadline last, so the watcher, which reads the deadline
    // before and after the name, doesn't blame one call for another's delay.
    deadline = 0;
    module = &module_;
    entry = entry_;
    last_block = 0;
    deadline = ticks(deadline_);
}

void NativeCall::reached(u32 block) { last_block.store(block, std::memory_order_relaxed); }

}  // namespace host
