// The contacts of one subject record with the records of the second object list, each by its type byte.
#include "game/object_walk.h"
#include "game/stage-o/routines.h"

namespace stage_o::contact_walker {
namespace {

/// a0: the subject. Leaves v0 = 0, the count or cursor that ended the walk, and v1 = the scratchpad page.
Answer walk_contacts() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<Actor> subject{s0};
    constexpr Entry entry{s1};
    constexpr Ref<Actor> listed{a1};
    constexpr Int type{v0}, below_18{t0};  // v1 stays the scratchpad page

    ROUTINE(0x8010BE10, 14) {
        frame.open();
        v1 = scratchpad;  // the page through which the walk reads the cursor byte, as every return leaves it
        entry = lists_1->list_a();
        v0 = lists_1->count_a();
        object_pass_cursor = v0;
        subject = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010BE48, 1);
        s2 = scratchpad;
        do {
            JOIN(0x8010BE4C, 9);
            if (!take_active(entry, listed)) goto next;
            BLOCK(0x8010BE70, 4);
            type = listed->type_02();
            below_18 = type < ListedType::type_18;
            if (type == ListedType::solid_upright_cylinder) goto type_17_entry;
            BLOCK(0x8010BE80, 2);
            if (below_18 == 0) goto type_18_or_more;
            BLOCK(0x8010BE88, 2);
            if (type == ListedType::type_1) goto type_1_entry;
            BLOCK(0x8010BE90, 2);
            if (type == ListedType::tilted_slab) goto tilted_slab_entry;
            BLOCK(0x8010BE98, 2);
            goto next;
        type_18_or_more:
            BLOCK(0x8010BEA0, 3);
            if (type == ListedType::type_18) goto type_18_entry;
            BLOCK(0x8010BEAC, 2);
            if (type == ListedType::type_71) goto type_71_entry;
            BLOCK(0x8010BEB4, 2);
            goto next;

        type_18_entry:  // a2 stays what it was
            BLOCK(0x8010BEBC, 2);
            CALL(resident_8002311C(subject, listed), 0x8010BEC4, 2);
            v1 = scratchpad;
            goto next;
        type_17_entry:
            BLOCK(0x8010BECC, 3);
            CALL(upright_cylinder_contact(subject, listed, listed->link_word(0)), 0x8010BED8, 2);
            v1 = scratchpad;
            goto next;
        tilted_slab_entry:
            BLOCK(0x8010BEE0, 3);
            CALL(subject_tilted_slab_contact(subject, listed, listed->link_word(0)), 0x8010BEEC, 2);
            v1 = scratchpad;
            goto next;
        type_1_entry:
            BLOCK(0x8010BEF4, 3);
            CALL(resident_8001F650(subject, listed, listed->link_word(0)), 0x8010BF00, 2);
            v1 = scratchpad;
            goto next;
        type_71_entry:
            BLOCK(0x8010BF08, 3);
            CALL(range_and_angle_contact_at_placement(subject, listed, listed->link_word(0)), 0x8010BF14, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010BF18, 4);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x8010BF28, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_walker

BODY(stage_o, func_8010BE10, stage_o::contact_walker::walk_contacts());
