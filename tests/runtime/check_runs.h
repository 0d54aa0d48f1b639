// What the tests of where built bodies check for interrupts share: one call of an export of a built module, made on
// the recorder, and the addresses at which it checked.
#pragma once

#include <string>

#include "host/module.h"
#include "tests/runtime/recorder.h"

class CheckRuns : public Recorder {
protected:
    /// The built module `name`, as "stage-e-01", given all the recorder's callbacks.
    static host::Module built(const std::string& name);

    /// Calls the export `entry` of `module` from its return address `resume` (0: from its start), with the other
    /// registers as they stand, and answers what the call noted.
    std::string call(const host::Module& module, u32 entry, u32 resume);
    /// The same of the module `name`, loaded afresh.
    std::string call(const std::string& name, u32 entry, u32 resume) { return call(built(name), entry, resume); }

    /// Each match of `pattern` in `noted`, in the form `form` ("$2": its second group), in order and apart by spaces.
    static std::string matches(const std::string& noted, const char* pattern, const char* form);
    /// The addresses of the interrupt checks in `noted`, in order.
    static std::string checks_in(const std::string& noted) { return matches(noted, "(^|, )check ([0-9A-F]+)", "$2"); }

    /// Little-endian words and halves in the mirrored memory.
    void put_word(u32 address, u32 value);
    void put_half(u32 address, u16 value);
};
