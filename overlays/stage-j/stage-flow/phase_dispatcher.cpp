// Stage J's per-frame update. The main actor's phase chooses, through a table of the stage's data, whether it runs
// the object pass over the second list, the first list's pass and then the object pass, or neither; then the three
// passes of the fixed tail always run, and last the main actor's state request is taken.
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-j/routines.h"

namespace stage_j::stage_flow {
namespace {

/// For each phase below 8, where the update goes on: the second list's pass, both lists' passes, or the fixed tail
/// alone.
/// A word of the table that is none of them leaves to the host.
constexpr Table<u32> phase_table{0x80108FA0};
constexpr u32 tabled_phases = 8;

/// The kinds of the second list that the object pass hands to a contact routine.
struct SecondListKind {
    enum : s32 { kind_19 = 19, kind_23 = 23 };
};

/// The main actor against the active records of the second list. The test of `bound_object_ptr` runs in the caller's
/// block; RUN(start, start + 0xA4, ...), where start is the block that copies the count. Passes when the pass has run
/// to its loop's last test, fails when it was skipped.
inline Answer object_pass(Ptr<MainActor> actor) {
    constexpr Entry entry{s0};
    constexpr Ref<ListedObject> record{a1};
    constexpr Int kind{v1};

    SECTION(0) {
        if (word(actor->bound_object_ptr()) >= first_bound_object) return done(false);
        BLOCK(0x00, 8);
        s2 = scratchpad;
        if (!begin_list_a(entry, lists_1)) return done(false);
        do {
            BLOCK(0x20, 9);
            if (!take_active(entry, record)) goto next;
            BLOCK(0x44, 4);
            if ((kind = record->kind()) == SecondListKind::kind_19) goto kind_19_contact;
            BLOCK(0x54, 2);
            if (kind != SecondListKind::kind_23) goto next;
            BLOCK(0x5C, 4);
            a2 = record->reference_records(0);
            if (record->byte_47() != ListedObject::selects_overlay_contact) goto call_8001F650;
            BLOCK(0x6C, 3);
            CALL(range_and_angle_contact_at_placement(actor, record, a2), 0x78, 2);
            goto next;
        call_8001F650:
            BLOCK(0x80, 3);
            CALL(resident_8001F650(actor, record, a2), 0x8C, 2);
            goto next;
        kind_19_contact:
            BLOCK(0x94, 3);
            CALL(margined_cylinder_contact(actor, record, record->reference_records(1)), 0xA0, 1);
        next:
            JOIN(0xA4, 4);
        } while (object_pass_cursor != 0);
        return done(true);
    }
}

Answer update_stage() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int phase{v1};

    STORES(0x8010A558, 0x8010A560, 0x8010A56C, 0x8010A574, 0x8010A5CC, 0x8010A5E8, 0x8010A6AC, 0x8010A6C8);
    ROUTINE(0x8010A554, 9) {
        frame.open();
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x8010A578, 5);
        if (u32(phase = actor->stage_phase()) >= tabled_phases) goto both_lists;
        BLOCK(0x8010A58C, 7);
        JUMP(phase_table[phase])
        CASE(0x8010A5A8, 5) {
            RUN(0x8010A5BC, 0x8010A660, object_pass(actor));
            if (passed()) {
                BLOCK(0x8010A670, 2);
            }
            goto fixed_tail;
        }
        ALSO(0x8010A678);
        ALSO(0x8010A750);
        END_JUMP

    both_lists:
        BLOCK(0x8010A678, 2);
        CALL(resident_80022760(actor), 0x8010A680, 2);
        CALL(first_list_pass(actor), 0x8010A688, 5);
        RUN(0x8010A69C, 0x8010A740, object_pass(actor));

    fixed_tail:
        BLOCK(0x8010A750, 2);
        CALL(chain_against_first_list(), 0x8010A758, 2);
        CALL(chain_against_second_list(), 0x8010A760, 2);
        CALL(first_list_against_second(), 0x8010A768, 2);
        CALL(take_state_request(actor), 0x8010A770, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::stage_flow

BODY(stage_j, func_8010A554, stage_j::stage_flow::update_stage());
