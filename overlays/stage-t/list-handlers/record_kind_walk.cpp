// The object pass's kind walk over list 1, made for any record: each active object is handed with the record
// to the resident routine that its kind picks through a table of its own. Unlike the pass's kind walks, it has no
// gate on the main actor.
#include "game/object_pass_walks.h"

namespace stage_t::list_handlers {
namespace {

using namespace pass_walks;

/// The addresses that this walk jumps to, by kind from 12 to 32; stage U reads its table at the same address.
constexpr Table<u32> kind_jump_table_c{0x80109070};

/// a0: the record.
Answer walk_list_by_kind() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> record{s0};
    constexpr Entry list_entry{s1};

    ROUTINE(0x80109C6C, 15) {
        frame.open();
        {
            const bool any = begin_walk(list_entry, lists_1);
            record = a0;  // in the delay slot
            if (!any) goto finish;
        }
        BLOCK(0x80109CA8, 3);
        s2 = scratchpad, s3 = kind_jump_table_c.address;
        RUN(0x80109CB4, 0x80109D40, dispatch_by_kind(record, kind_jump_table_c, kind_cases_of_t_and_u, list_entry));
    finish:
        BLOCK(0x80109D50, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::list_handlers

BODY(stage_t, func_80109C6C, stage_t::list_handlers::walk_list_by_kind());
BODY(stage_u, func_80109FAC, stage_t::list_handlers::walk_list_by_kind());
