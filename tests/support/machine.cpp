/*
 * Runs guest routines on a simulated machine and checks what they did against tables of rows. A
 * machine wraps one scripted host: the setters fill its cells and script its answers, a run hands
 * it a start address, and the accessors read back what the host recorded. For a table, each row
 * gets its own machine, its expectations are compared after the run, and the differences become
 * one test failure at the row's own source position. A run that ended somewhere unexpected stays
 * flagged until somebody asks for its exit.
 */
#include "tests/support/machine.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "tests/support/paths.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_for(const std::string& name) {
    // An exact name wins over a family of numbered modules, and the module folder over the fixture
    // folder.
    for (const fs::path& folder : {fs::path(module_dir()), fs::path(fixture_dir())})
        if (const fs::path file = folder / (name + host::Module::extension); fs::exists(file)) return {file};

    std::vector<fs::path> files = host::modules_in(module_dir());
    // The dash belongs to the prefix: "stage-z" keeps "stage-z-01" but not "stage-zz-01".
    std::erase_if(files, [&](const fs::path& file) { return !file.stem().string().starts_with(name + "-"); });
    if (files.empty()) throw host::Error("no module " + name + " has been built in " + fs::path(module_dir()).string());
    return files;
}

/// Modules keep nothing from one run to the next, so all machines share them.
const std::vector<host::Module>& modules_named(const std::string& name) {
    static std::map<std::string, std::vector<host::Module>> loaded;
    if (!loaded.contains(name)) {
        const std::vector<fs::path> files = files_for(name);
        loaded.emplace(name, std::vector<host::Module>(files.begin(), files.end()));
    }
    // Map entries stay where they are, so this reference outlives the loading of further names.
    return loaded.at(name);
}

s64 extended(Place place, u32 value) {
    // Moves the cell's sign bit up to bit 31 and back down: a signed byte 0xFF has 24 spare bits,
    // becomes 0xFF000000 and ends as -1. Unsigned cells pass through as they are.
    const u32 spare_bits = 32 - 8 * place.bytes;
    return place.is_signed ? s64(s32(value << spare_bits) >> spare_bits) : s64(value);
}

std::string exit_text(const Machine& machine) {
    const ScriptedHost& host = machine.host();
    if (host.outcome.kind == host::Outcome::returned)
        return machine.exit() == caller ? "returned" : "returned to " + host::hex(host.outcome.address);
    return (host.outcome.kind == host::Outcome::left ? "left for " : "was stopped at ")
           + host::hex(host.outcome.address);
}

std::string differences(const Machine& machine, const Row& row) {
    std::string text;
    // A row that names no other exit accepts a run that the host stopped, since such a run cannot
    // reach its caller.
    const bool stopped_as_scripted = row.exit == caller && machine.host().outcome.kind == host::Outcome::stopped;
    if (machine.exit() != row.exit && !stopped_as_scripted)
        text += "\n  it should have " + (row.exit == caller ? "returned" : "left for " + host::hex(row.exit));
    for (const Expectation& expectation :
         {Called(row.calls), Issued(row.commands), Holds(row.holds), Stored(row.stores), Accessed(row.accesses)})
        text += expectation.differences(machine);
    // Apart from `holds`, so that neither can hide what the other says of v0.
    return text + Holds({v0, row.result}).differences(machine);
}

}  // namespace

Machine::Machine(Modules modules) : host_(std::make_unique<ScriptedHost>(*this)) {
    host_->module_names = modules.names;
    host_->cpu.gpr[sp.index] = stack;
    std::istringstream names(modules.names);
    for (std::string name; names >> name;)
        for (const host::Module& module : modules_named(name)) host_->attach(module);
}

Machine::~Machine() { report_unseen_exit(); }

void Machine::report_unseen_exit() {
    if (std::exchange(exit_unseen_, false))
        ADD_FAILURE() << testing::PrintToString(*this)
                      << (returned() ? ". Check exit()." : ". Give it its jump table, or check exit().");
}

Record Machine::record(u32 size) {
    const Record fresh{next_record_};
    // Rounds up to whole records, so one byte more than a record takes two. A size of 0 takes
    // nothing, and the next record then gets the same address.
    next_record_ += (size + layout::record_size - 1) / layout::record_size * layout::record_size;
    if (next_record_ > layout::stack_bottom) throw host::Error("there is no room for another record");
    return fresh;
}

Machine& Machine::given(Values values) {
    // Values are set in order, so a later one for the same place wins.
    for (const auto& [place, word, mark] : values.items) host_->set(place, word);
    return *this;
}

Machine& Machine::set(Place place, Word word) {
    host_->set(place, word);
    return *this;
}

Machine& Machine::answer(Answers answers) {
    host_->script(answers);
    return *this;
}

Machine& Machine::ignore(List<Address> callees) {
    host_->ignored.insert(callees.begin(), callees.end());
    return *this;
}

Machine& Machine::stop_after(u32 calls) {
    host_->call_limit = calls;
    return *this;
}

s32 Machine::run(Address start, List<Word> arguments, std::optional<Address> through) {
    // Must come before the next play, which replaces the outcome that the report describes.
    report_unseen_exit();
    host_->play(start, arguments, through);
    const bool returned_elsewhere = returned() && exit() != caller;
    // Assigned after the call to exit() above, because exit() clears this flag. A stopped run is
    // not flagged.
    exit_unseen_ = host_->outcome.kind == host::Outcome::left || returned_elsewhere;
    return result();
}

s32 Machine::call_with(Address start, List<Word> arguments) { return run(start, arguments, {}); }
s32 Machine::resume(Address entry, Address point) { return run(point, {}, entry); }

s64 Machine::operator[](Place place) const { return extended(place, host_->get(place)); }
s64 Machine::at_call(size_t index, Place place) const {
    // Throws std::out_of_range if fewer calls were recorded.
    return extended(place, host_->get(place, &host_->calls.at(index)));
}
s32 Machine::result() const { return s32(host_->get(v0)); }
u64 Machine::cycles() const { return host_->cycles; }
bool Machine::returned() const { return host_->outcome.kind == host::Outcome::returned; }
std::vector<Address> Machine::jumps() const { return host_->jumps; }

Address Machine::exit() const {
    exit_unseen_ = false;
    // A frame nobody filled in yields 0 as the return address, which counts as a return to the
    // caller unless the routine had saved the real address itself.
    return returned() && host_->outcome.address == 0 && !saved_caller() ? caller : host_->outcome.address;
}

/// A run that starts inside a routine takes ra from a frame that the test need not have filled in; one that has put
/// the caller's address in its frame itself must come back to it.
bool Machine::saved_caller() const {
    return std::ranges::any_of(host_->writes, [](const ScriptedHost::Write& write) {
        return write.by_guest && write.address >= layout::stack_bottom && write.address < layout::stack_top
               && write.bytes == 4 && write.value == caller;
    });
}

std::vector<Address> Machine::callees() const {
    std::vector<Address> targets;
    for (const ScriptedHost::Moment& call : host_->calls) targets.push_back(call.target);
    return targets;
}

u32 Machine::count(Address callee) const {
    return u32(std::ranges::count(host_->calls, callee, &ScriptedHost::Moment::target));
}

void PrintTo(const Machine& machine, std::ostream* out) {
    const ScriptedHost& host = machine.host();
    *out << host::hex(host.start) << " of " << host.module_names << ", which " << exit_text(machine);
}

void play(const Scene& scene, Rows rows) {
    for (const Row& row : rows) {
        const testing::ScopedTrace trace(row.file, row.line, row.name);
        std::string failure;
        try {
            Machine machine(scene.modules);
            machine.host().row_name = row.name;
            for (u32 n = 0; n < scene.arguments.size(); ++n) machine.set(arg(n), scene.arguments[n]);
            // The scene goes first so that the row can override its values and its answers for the
            // same callee.
            machine.given(scene.given).given(row.given).answer(scene.answers).answer(row.answers);
            machine.ignore(scene.ignore).stop_after(scene.stop_after).call(row.start ? row.start : scene.start);
            failure = differences(machine, row);
            // The text is built here because the machine is gone once the block ends.
            if (!failure.empty()) failure = testing::PrintToString(machine) + ":" + failure;
        } catch (const host::Error& error) {
            // A host error fails only this row, and the remaining rows still run.
            failure = error.what();
        }
        if (!failure.empty()) ADD_FAILURE_AT(row.file, row.line) << failure;
    }
}

}  // namespace test
