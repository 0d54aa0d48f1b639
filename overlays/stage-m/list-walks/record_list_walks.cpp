// The walks of the two object lists for any record: each active entry of list 0 of kind 85, 79 or 102, and each
// active plank of list 1, is handed with the record given to the routine of its kind, as the phase dispatcher's own
// walks do for the main actor. Unlike the dispatcher, the walk of list 1 asks nothing of the record: its caller
// decides.
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage-m/routines.h"

namespace stage_m::list_walks {
namespace {

/// a0: the record handed on with each entry of list 0.
Answer walk_list_zero() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> given{s1};
    constexpr Entry cursor{s0};
    constexpr Ref<Actor> entry{a1};
    constexpr Int kind{v1};

    ROUTINE(0x8010B590, 13) {
        frame.open();
        given = a0;
        s2 = scratchpad;
        if ((object_pass_cursor = lists_0->count_a()) == 0) goto finish;
        BLOCK(0x8010B5C4, 1);
        cursor = lists_0->list_a();
        do {
            JOIN(0x8010B5C8, 9);
            if (!take_active(cursor, entry)) goto next;
            BLOCK(0x8010B5EC, 5);
            if ((kind = entry->kind()) == ListZeroKind::kind_85) goto kind_85;
            BLOCK(0x8010B600, 2);
            if (kind < ListZeroKind::kind_85 + 1) goto test_79;
            BLOCK(0x8010B608, 3);
            if (kind == ListZeroKind::kind_102) goto kind_102;
            BLOCK(0x8010B614, 2);
            goto next;
        test_79:
            BLOCK(0x8010B61C, 3);
            if (kind != ListZeroKind::kind_79) goto next;
            BLOCK(0x8010B628, 3);
            CALL(actor_against_kind_79_entry(given, entry), 0x8010B634, 2);
            goto next;
        kind_85:
            BLOCK(0x8010B63C, 2);
            CALL(kind_85_contact(given, entry), 0x8010B644, 2);
            goto next;
        kind_102:
            BLOCK(0x8010B64C, 2);
            CALL(react_to_object_record(given, entry), 0x8010B654);
        next:
            BLOCK(0x8010B654, 4);
        } while (object_pass_cursor != 0);

    finish:
        BLOCK(0x8010B664, 6);
        return frame.ret();
    }
}

/// a0: the record handed on with each plank of list 1 and its plank pose.
Answer walk_list_one() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> given{s3};
    constexpr Entry cursor{s0};
    constexpr Int plank_kind{s1};
    constexpr Ref<Actor> entry{a1};

    ROUTINE(0x8010B680, 15) {
        frame.open();
        given = a0;
        s2 = scratchpad;
        if ((object_pass_cursor = lists_1->count_a()) == 0) goto finish;
        BLOCK(0x8010B6BC, 2);
        cursor = lists_1->list_a();
        plank_kind = ListOneKind::plank;
        do {
            JOIN(0x8010B6C4, 9);
            if (!take_active(cursor, entry)) goto next;
            BLOCK(0x8010B6E8, 4);
            if (entry->kind() != plank_kind) goto next;
            BLOCK(0x8010B6F8, 3);
            a2 = entry->plank_pose(0);
            CALL(make_plank_solid(given, entry, a2), 0x8010B704);
        next:
            BLOCK(0x8010B704, 4);
        } while (object_pass_cursor != 0);

    finish:
        BLOCK(0x8010B714, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::list_walks

BODY(stage_m, func_8010B590, stage_m::list_walks::walk_list_zero());
BODY(stage_m, func_8010B680, stage_m::list_walks::walk_list_one());
