// The contact pass over the third object list: each record that takes part is tested against the other two lists.
#include "game/object_walk.h"

namespace stage_e_object_passes {
namespace {

constexpr int passed_over = 0x02;  // in a listed record's flags
constexpr int plain_kind = 0, carried_kind = 4, variant_kind = 1;
constexpr int tested_variant = 1;  // the one variant of variant_kind that is tested

constexpr Routine record_meets_lists{0x8010EFBC};

Answer pass_third_list() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> record{a0};
    constexpr Int kind{v1};

    ROUTINE(0x80110CB8, 13) {
        frame.open();
        if (!begin_list_a(entry, item_lists, outer_pass_cursor)) goto finish;
        do {
            BLOCK(0x80110CEC, 9);
            take_next(entry, record, outer_pass_cursor);
            if (record->flags() & passed_over) goto next;
            BLOCK(0x80110D10, 4);
            if ((kind = record->kind()) == variant_kind) goto variant;
            BLOCK(0x80110D20, 2);
            if (kind >= 2) goto other_kinds;
            BLOCK(0x80110D28, 2);
            if (kind == plain_kind) goto meet;
            BLOCK(0x80110D30, 2);  // the tree's way for what lies below 0, which a byte never does
            goto next;
        other_kinds:
            BLOCK(0x80110D38, 2);
            if (kind == carried_kind) goto meet;
            BLOCK(0x80110D40, 2);
            goto next;
        variant:
            BLOCK(0x80110D48, 4);
            if (record->variant() != tested_variant) goto next;
        meet:
            BLOCK(0x80110D58, 2);
            CALL(record_meets_lists(record), 0x80110D60, 1);
        next:
            JOIN(0x80110D64, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x80110D74, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_object_passes

BODY(stage_e, func_80110CB8, stage_e_object_passes::pass_third_list());
