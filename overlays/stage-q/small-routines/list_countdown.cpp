// A walk over the second descriptor's list B that visits nothing: it only counts the walk's cursor down, and answers
// the word at scratchpad 0x1F800080 as it finds it.
#include "game/contact.h"
#include "game/object_lists.h"

namespace stage_q::small_routines {
namespace {

/// No arguments. Leaves the cursor at 0.
Answer count_down_list_b() {
    constexpr Int left{v1};

    STORES(0x801097AC);
    ROUTINE(0x80109790, 4) {
        left = object_list_desc[1]->count_b();
        goto store;
        do {
            BLOCK(0x801097A0, 3);
            left = object_pass_cursor - 1;
        store:
            JOIN(0x801097AC, 4);
            object_pass_cursor = left;
        } while ((left & 0xFF) != 0);
        BLOCK(0x801097BC, 3);
        return ret(scratch_1F800080);
    }
}

}  // namespace
}  // namespace stage_q::small_routines

BODY(stage_q, func_80109790, stage_q::small_routines::count_down_list_b());
