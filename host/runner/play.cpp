/*
 * Runs a scenario's start routine on the host and prints a trace of its frames. The free function
 * attaches the modules to a Player, whose runs come back to it through on_call: there the goal is
 * noted, frames are closed and opened, and the other calls are traced. Stub addresses gather in
 * stubs_ until a different line is due, and are flushed before it to keep the calls in order. The
 * goal is judged only after the last frame.
 */
#include "host/runner/play.h"

#include <iostream>
#include <utility>

#include "host/host.h"

namespace runner {
namespace {

using host::Address;

// The stack grows down from here. One deeper than 0x1F00 bytes would reach the mode_record that
// the stage scenario puts at 0x801FE000.
constexpr Address stack_top = 0x801FFF00, resident_caller = 0x80010000;

class Player : public host::Host {
public:
    explicit Player(const Scenario& scenario) : scenario_(scenario) {}

    void play() {
        std::cout << "playing " << label(scenario_.start) << '\n';
        if (scenario_.frame_end) {
            run_start(host::Outcome::stopped);
        } else {
            while (frame_ < scenario_.frames) {
                run_start(host::Outcome::returned);
                end_frame();
            }
        }
        if (!reached_goal_) throw host::Error("the run never came to " + label(scenario_.goal));
        std::cout << "reached " << label(scenario_.goal) << "; " << frame_ << " frames, " << cycles << " cycles\n";
    }

private:
    static constexpr size_t stubs_per_line = 8;

    void run_start(host::Outcome::Kind expected_end) {
        cpu.gpr[host::reg::sp] = stack_top;
        cpu.gpr[host::reg::ra] = resident_caller;
        start_frame();
        const host::Outcome outcome = run(scenario_.start);
        // The last stubs are still held back here, and the throw below would lose them from the
        // trace.
        print_stubs();
        if (outcome.kind != expected_end)
            throw host::Error("the run left for " + host::hex(outcome.address) + " in frame " + std::to_string(frame_));
    }

    Callee on_call(Address target) override {
        reached_goal_ |= target == scenario_.goal;
        // An empty frame_end equals no address, so a scenario without one has each of its calls
        // traced.
        if (target == scenario_.frame_end) {
            end_frame();
            // Stopping before start_frame leaves frame_ at the number of frames played, and
            // prepares no frame that won't run.
            if (frame_ == scenario_.frames) return Callee::stops;
            start_frame();
        } else {
            trace(target);
        }
        return Host::on_call(target);
    }

    void start_frame() {
        std::cout << "frame " << ++frame_ << '\n';
        cycles_before_frame_ = cycles;
        scenario_.prepare_frame(memory, frame_);
    }

    void end_frame() {
        print_stubs();
        std::cout << "  " << scenario_.describe(memory) << "; " << cycles - cycles_before_frame_ << " cycles\n";
    }

    /// A routine of ours gets a line; stubs that follow each other share one.
    void trace(Address target) {
        const bool own_line = exports(target) || scenario_.names.contains(target);
        if (own_line || depth() != stub_depth_ || stubs_.size() == stubs_per_line) print_stubs();
        if (own_line) {
            std::cout << indent(depth()) << label(target) << (exports(target) ? "\n" : ", a stub\n");
        } else {
            stubs_.push_back(target);
            stub_depth_ = depth();
        }
    }

    void print_stubs() {
        if (stubs_.empty()) return;
        std::cout << indent(stub_depth_) << "stubs:";
        // The exchange empties stubs_ while the loop walks the old list.
        for (const Address stub : std::exchange(stubs_, {})) std::cout << ' ' << host::hex(stub);
        std::cout << '\n';
    }

    static std::string indent(size_t depth) { return std::string(2 * (depth + 1), ' '); }

    std::string label(Address routine) const {
        const auto name = scenario_.names.find(routine);
        return "func_" + host::hex(routine) + (name == scenario_.names.end() ? "" : " (" + name->second + ")");
    }

    // Held by reference, so the scenario must outlive the player.
    const Scenario& scenario_;
    u32 frame_ = 0;
    u64 cycles_before_frame_ = 0;
    bool reached_goal_ = false;
    std::vector<Address> stubs_;  // not printed yet
    size_t stub_depth_ = 0;
};

}  // namespace

void play(const Scenario& scenario, const std::filesystem::path& module_folder) {
    std::vector<host::Module> modules;
    // All modules are loaded before the first is attached, so the growing vector can't move one
    // that the player already has.
    for (const std::string& name : scenario.modules)
        modules.emplace_back(module_folder / (name + host::Module::extension));

    Player player(scenario);
    for (const host::Module& module : modules) player.attach(module);
    player.play();
}

}  // namespace runner
