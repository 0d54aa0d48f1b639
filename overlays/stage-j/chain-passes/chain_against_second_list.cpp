// The records of the primary chain against the second list: kind 18 is handed on and then goes on as kind 23 does,
// to the second hand-over, which gives the object to resident_80020F7C with its link unless the main actor is bound
// to it or its byte +0x47 is 2.
#include "game/main_actor.h"
#include "overlays/stage-j/chain-passes/chain_passes.h"

namespace stage_j::chain_passes {
namespace {

constexpr s32 handed_a3 = 0x1200;    // what resident_80020F7C is handed in a3
constexpr int hand_on_argument = 0;  // what resident_800216B4 is given in a2

/// The second hand-over tests the main actor's bound object first and the object's byte +0x47 after it.
Answer chain_against_second_list() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Ref<LinkedObject> object{s0};
    constexpr Entry entry{s2};
    constexpr Ref<MainActor> main{s4};
    constexpr Int kind{v1};

    STORES(0x8010A3E4, 0x8010A3E8, 0x8010A3EC, 0x8010A3F0, 0x8010A3F4, 0x8010A3FC, 0x8010A450, 0x8010A46C);
    ROUTINE(0x8010A3D8, 10) {
        v0 = lists_1->wide_count_a();  // the count with the byte after it
        frame.open();
        if (s16(v0) == 0) goto finish;
        BLOCK(0x8010A400, 5);
        chain = primary_object_ptr, s3 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8010A414, 2);
        main = main_actor;
        do {
            JOIN(0x8010A41C, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_chain_record;
            BLOCK(0x8010A430, 4);
            if (chain->byte_2B() != 0) goto next_chain_record;
            BLOCK(0x8010A440, 8);
            if (!begin_list_a(entry, lists_1)) goto next_chain_record;
            do {
                BLOCK(0x8010A460, 9);
                if (!take_active(entry, object)) goto not_active;
                BLOCK(0x8010A484, 4);
                kind = object->kind();
                if (kind == SecondListKind::kind_18) goto kind_18;
                BLOCK(0x8010A494, 2);
                if (kind == SecondListKind::kind_23) goto second_hand_over;
                BLOCK(0x8010A49C, 2);
                goto next;
            kind_18:
                BLOCK(0x8010A4A4, 4);
                CALL(resident_800216B4(chain, object, hand_on_argument), 0x8010A4B4);
            second_hand_over:
                BLOCK(0x8010A4B4, 4);
                JOIN(0x8010A4C4, 4);
                if (object == main->bound_object_ptr()) goto next;
                BLOCK(0x8010A4D4, 4);
                if (object->byte_47() == LinkedObject::left_out) goto next;
                BLOCK(0x8010A4E4, 2);
                a0 = chain;
                goto hand_over;
                // No path of this routine leads to the bound-object test at 8010A4EC; it stays a resume point.
                BLOCK(0x8010A4EC, 4);
                if (object == main->bound_object_ptr()) goto next;
                BLOCK(0x8010A4FC, 1);
                a0 = chain;
            hand_over:
                JOIN(0x8010A500, 4);
                CALL(resident_80020F7C(a0, object, object->link(), handed_a3), 0x8010A510);
            not_active:
                BLOCK(0x8010A510, 1);
            next:
                JOIN(0x8010A514, 4);
            } while (object_pass_cursor != 0);
        next_chain_record:
            BLOCK(0x8010A524, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x8010A534, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::chain_passes

BODY(stage_j, func_8010A3D8, stage_j::chain_passes::chain_against_second_list());
