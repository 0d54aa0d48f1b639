// What the source that is made from a module's list sees of the runtime, and what it defines for it.
#pragma once

#include "runtime/context.h"

/// Marks one of a module's exports.
#ifdef _WIN32
#define OVERLAY_EXPORT extern "C" __declspec(dllexport)
#else
#define OVERLAY_EXPORT extern "C" [[gnu::visibility("default")]]
#endif

namespace psx {

using Address = u32;
enum class [[nodiscard]] Answer : u64{};

/// The addresses from `first` up to, but without, `limit`, that a view leaves out.
struct Gap {
    Address first, limit;
};

/// A body or an alias body of a module: a view on a stretch of a routine.
struct View {
    Address entry;  // of an alias body, the lowest of its entries
    Answer (*routine)();
    Address origin;        // where this copy of the routine starts
    Address first, limit;  // the stretch that it holds
    struct {
        Address at;
        u32 count;
    } absorbs;  // a JOIN that nothing in this stretch branches to, and that is therefore no block here; or zeros
    const Address* secondary_entries;  // of an alias body, ascending; they split its blocks, and not the body's
    u32 secondary_count;
    const Gap* gaps;  // ascending, between first and limit: what the stretch leaves out
    u32 gap_count;
};

/// All that a body's export does.
u64 run_body(psx_context*, const View&);
/// All that an alias body does. Its entry stubs first call `report_entry`.
u64 run_alias_body(psx_context*, const View&, Address entry);
void report_entry(Address entry);

/// Defined by each module: its bodies, without the alias bodies, in address order.
extern const View module_bodies[];
extern const u32 module_body_count;

}  // namespace psx
