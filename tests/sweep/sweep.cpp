/*
 * Runs examine on the catalogue's distinct exports in forked worker processes and turns what they
 * leave into a Report. A Pool hands out the exports by index through a counter in shared memory.
 * Workers write results as text lines to temporary files, which the parent reads back once all
 * workers have ended. A worker that dies costs just the job it held: the parent notes the death
 * against that job and starts another worker. Access runs travel in part files by job, gathered by
 * module after the pool is done.
 */
#include "tests/sweep/sweep.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "tests/sweep/checks.h"

namespace sweep {
namespace {

constexpr size_t most_workers = 16;

/// Shared between the parent and its workers.
struct Board {
    std::atomic<size_t> next_job, resume_points, runs;
    struct {
        std::atomic<size_t> job;
        std::atomic<u32> start;
    } workers[most_workers];
};

/// Each worker writes lines to a file of its own: the job's number, a check's number or a mark, and a text.
using Log = std::unique_ptr<FILE, int (*)(FILE*)>;
// Checks are logged under their own number, so the marks are negative to stay apart from them;
// sweep_modules sorts the lines by this value alone.
constexpr int unreached_mark = -1, fingerprint_mark = -2, seam_mark = -3, unstored_mark = -4, load_order_mark = -5,
              loads_mark = -6;

/// Where a worker leaves the runs of one job.
std::filesystem::path part_path(const std::filesystem::path& folder, size_t job) {
    return folder / (std::to_string(job) + ".part");
}

class Pool {
public:
    Pool(const std::vector<const Export*>& jobs, const Options& options) : jobs_(jobs), options_(options) {
        // The mapping must be shared: with a private one each worker would count up its own copy
        // of next_job and do every job, and the parent could not see which job a dead worker held.
        void* shared = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw host::Error("cannot map memory for the workers");
        board_ = new (shared) Board{};
    }
    Pool(const Pool&) = delete;
    ~Pool() { munmap(board_, sizeof(Board)); }

    void run() {
        // hardware_concurrency may return 0, which becomes one worker; 64 becomes 16, the length
        // of Board::workers. Three jobs start at most three workers, and no jobs none.
        const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, most_workers);
        for (size_t worker = 0; worker < std::min(count, jobs_.size()); ++worker) {
            // The log is opened before the fork so that parent and child share one file and one
            // write position.
            if (!logs_.emplace_back(std::tmpfile(), std::fclose)) throw host::Error("cannot create a worker's log");
            start(worker);
        }
        while (!running_.empty()) {
            int status = 0;
            // wait gives -1 on failure, which is no key of running_, so extract returns an empty
            // node.
            const auto ended = running_.extract(wait(&status));
            if (!ended) throw host::Error("lost track of the workers");
            // Status 0 means the jobs ran out. After any other end next_job already stands past
            // the fatal job, so the new worker goes on with a later one and does not die on the
            // same job again.
            if (status == 0) continue;
            note_death(ended.mapped(), status);
            start(ended.mapped());
        }
    }

    /// The lines of all logs, by job.
    std::multimap<size_t, std::pair<int, std::string>> notes() const {
        std::multimap<size_t, std::pair<int, std::string>> all;
        for (const Log& log : logs_) {
            std::rewind(log.get());
            std::string text;
            for (int c; (c = std::fgetc(log.get())) != EOF;) text += char(c);
            std::istringstream lines(text);
            size_t job;
            int kind;
            while (lines >> job >> kind >> std::ws && std::getline(lines, text))
                all.emplace(job, std::pair(kind, text));
        }
        return all;
    }

    size_t resume_points() const { return board_->resume_points; }
    size_t runs() const { return board_->runs; }

private:
    void start(size_t worker) {
        // The child copies unflushed stdio buffers, and text left in them could then be written
        // twice.
        std::fflush(nullptr);
        const pid_t id = fork();
        if (id < 0) throw host::Error("cannot start a worker");
        if (id == 0) work(worker);
        running_[id] = worker;
    }

    // Runs in the child and ends in _exit, so the parent's destructors and exit handlers do not
    // run there. noexcept turns an escaping exception into an abort, which the parent logs as a
    // crash, instead of letting it unwind into the copied test program.
    [[noreturn]] void work(size_t worker) noexcept {
        const rlimit no_core{};
        setrlimit(RLIMIT_CORE, &no_core);
        const long patience = options_.patience.count();
        // The zero interval makes the timer fire once. A patience of 2500 ms gives 2 seconds and
        // 500000 microseconds.
        const itimerval watchdog{.it_interval = {}, .it_value = {patience / 1000, patience % 1000 * 1000}};
        for (size_t job; (job = board_->next_job++) < jobs_.size();) {
            board_->workers[worker].job = job;
            const Verdict verdict =
                examine(*jobs_[job], options_.seed, options_.effort,
                        {.loads = options_.list_loads, .accesses = !options_.access_runs.empty()}, [&](u32 start) {
                            // Storing start lets note_death name the address, and setting the
                            // timer again gives this address the full patience. ITIMER_VIRTUAL
                            // counts the process's own user time, so waiting for a busy processor
                            // does not use it up.
                            board_->workers[worker].start = start;
                            setitimer(ITIMER_VIRTUAL, &watchdog, nullptr);
                        });
            board_->resume_points += verdict.resume_points;
            board_->runs += verdict.runs;
            for (const Fault& fault : verdict.faults) note(worker, int(fault.check), fault.detail);
            std::string unreached;
            for (const u32 point : verdict.unreached) unreached += " " + host::hex(point);
            if (!unreached.empty()) note(worker, unreached_mark, unreached);
            std::string unstored;
            for (const u32 address : verdict.unstored) unstored += " " + host::hex(address);
            if (!unstored.empty()) note(worker, unstored_mark, unstored);
            const auto [effects, registers, loads] = verdict.fingerprint;
            note(worker, fingerprint_mark, host::hex(u32(effects)) + " " + host::hex(u32(registers)));
            note(worker, load_order_mark, host::hex(u32(loads)));
            for (const std::string& line : verdict.load_runs) note(worker, loads_mark, line);
            if (!verdict.access_runs.empty()) write_part(job, verdict.access_runs);
            for (const Seam& seam : verdict.seams)
                note(worker, seam_mark, std::to_string(seam.kind) + " " + host::hex(seam.target));
        }
        _exit(0);
    }

    /// A job's runs, for the parent to gather into its module's file.
    void write_part(size_t job, const std::vector<std::string>& runs) const {
        std::FILE* part = std::fopen(part_path(options_.access_runs, job).c_str(), "w");
        if (!part) return;
        for (const std::string& run : runs) std::fwrite(run.data(), 1, run.size(), part);
        std::fclose(part);
    }

    // dprintf bypasses stdio buffering, so a line is in the file even if the worker is killed
    // right after. The text must be one non-empty line, because notes reads by line and skips
    // leading white space.
    void note(size_t worker, int kind, const std::string& text) const {
        dprintf(fileno(logs_[worker].get()), "%zu %d %s\n", board_->workers[worker].job.load(), kind, text.c_str());
    }

    void note_death(size_t worker, int status) const {
        const std::string where = " (run from " + host::hex(board_->workers[worker].start) + ")";
        if (!WIFSIGNALED(status))
            note(worker, int(Check::crash), "a sanitizer stopped it: see above" + where);
        else if (WTERMSIG(status) == SIGVTALRM)
            note(worker, int(Check::endless), "it hangs in native code" + where);
        else
            note(worker, int(Check::crash), strsignal(WTERMSIG(status)) + where);
    }

    const std::vector<const Export*>& jobs_;
    const Options& options_;
    Board* board_;
    std::vector<Log> logs_;
    std::map<pid_t, size_t> running_;
};

/// Replaces the folder's runs with one file for each module, its exports in the order of the jobs.
void gather_runs(const std::filesystem::path& folder, const std::vector<const Export*>& jobs) {
    std::map<std::string, std::vector<size_t>> by_module;
    for (size_t job = 0; job < jobs.size(); ++job) by_module[jobs[job]->module->name()].push_back(job);
    for (const auto& [module, its_jobs] : by_module) {
        std::ofstream runs(folder / (module + ".runs"), std::ios::binary);
        for (const size_t job : its_jobs) {
            const std::filesystem::path part = part_path(folder, job);
            // Inserting an empty stream buffer would set failbit on runs and stop later parts from
            // being written, hence the peek. A job without runs has no part, and remove accepts a
            // missing file.
            if (std::ifstream in{part, std::ios::binary}; in && in.peek() != EOF) runs << in.rdbuf();
            std::filesystem::remove(part);
        }
    }
}

// Leftover parts go too: they are named by job number alone, so one from an interrupted sweep
// could be gathered as a job of this one.
void clear_runs(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".runs" || entry.path().extension() == ".part")
            std::filesystem::remove(entry.path());
}

}  // namespace

Report sweep_modules(const std::filesystem::path& folder, const Options& options, const Quirks& quirks) {
    const Catalogue catalogue(folder, options.selection);
    if (!options.access_runs.empty()) clear_runs(options.access_runs);
    Pool pool(catalogue.distinct(), options);
    pool.run();
    if (!options.access_runs.empty()) gather_runs(options.access_runs, catalogue.distinct());

    Report report{{}, {}, {}, {}, {}, {}, {}, catalogue.distinct().size(), pool.resume_points(), pool.runs()};
    for (const auto& [job, note] : pool.notes()) {
        const Export& subject = *catalogue.distinct()[job];
        const auto& [kind, text] = note;
        const std::string name = subject.module->name() + " func_" + host::hex(subject.entry);
        if (kind == seam_mark) {
            u32 seam_kind = 0, target = 0;
            std::istringstream(text) >> seam_kind >> std::hex >> target;
            report.seams.push_back({subject.module->name(), subject.entry, {Seam::Kind(seam_kind), target}});
        } else if (kind == unstored_mark) {
            report.unstored.push_back(name + ": " + text);
        } else if (kind == fingerprint_mark) {
            report.fingerprints.push_back(name + " " + text);
        } else if (kind == load_order_mark) {
            report.load_orders.push_back(name + " " + text);
        } else if (kind == loads_mark) {
            report.load_runs.push_back(name + " " + text);
        } else if (kind != unreached_mark) {
            // What is left is a check's number, from examine or from note_death, so crashes and
            // hangs pass through the quirks as well.
            if (!quirks.waive(subject, Check(kind)))
                report.findings.push_back({subject.module->name(), subject.entry, {Check(kind), text}});
        } else if (!subject.stub) {
            report.unreached.push_back(name + ": " + text);
        }
    }
    return report;
}

}  // namespace sweep
