// Stage L's object pass. The main actor's state byte chooses, through a table of the stage's data, whether the objects
// of the second list act on it, whether the main actor's own contact pass runs first, or neither; then the fixed run of
// contact and boundary passes, and last the main actor's boundary and event handler. The walk of the second list also
// stands alone, for any record.
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-l/routines.h"

namespace stage_l::object_pass {
namespace {

/// For each state byte below 8, where the pass goes on: the walk, the contact pass and the walk, or the handlers alone.
/// A word of the table that is none of them leaves to the host.
constexpr Table<u32> phase_table{0x80108FA0};
constexpr u32 tabled_phases = 8;

/// The kinds of the second list that act on the record.
struct ActingKind {
    enum : s32 { kind_18 = 18, solid = 72 };
};

/// The walk of the second list: each enabled object of kind 18 or 72 acts on `record`. The list's count is copied in
/// the caller's block; RUN(head, head + 0x5C, ...), where head is the loop's first block. Passes when the walk has
/// run to its loop's last test, fails when the list was empty.
inline Answer act_on(Ptr<Actor> record) {
    constexpr Entry entry{s0};
    constexpr Ref<Actor> object{a1};
    constexpr Int kind{v1};

    SECTION(0) {
        if (!begin_list_a(entry, lists_1)) return done(false);
        do {
            BLOCK(0x00, 9);
            if (!take_taking_part(entry, object)) goto next;
            BLOCK(0x24, 4);
            if ((kind = object->kind()) == ActingKind::kind_18) goto call_8002311C;
            BLOCK(0x34, 2);
            if (kind == ActingKind::solid) goto solid;
            BLOCK(0x3C, 2);
            goto next;
        call_8002311C:
            BLOCK(0x44, 2);
            CALL(resident_8002311C(record, object), 0x4C, 2);
            goto next;
        solid:
            BLOCK(0x54, 2);
            CALL(push_out_of_solid_object(record, object), 0x5C);
        next:
            BLOCK(0x5C, 5);
        } while (object_pass_cursor != 0);
        return done(true);
    }
}

Answer run_object_pass() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Int phase{v1};

    ROUTINE(0x8010A1D4, 9) {
        frame.open();
        s0 = main_actor_page;
        main = main_actor;
        CALL(resident_8002288C(main), 0x8010A1F8, 5);
        if (u32(phase = main->pass_state()) >= tabled_phases) goto contact_pass_first;
        BLOCK(0x8010A20C, 7);
        JUMP(phase_table[phase])
        CASE(0x8010A228, 5) {
            if (main->walk_gate() >= walk_gate_shut) goto handlers;
            BLOCK(0x8010A23C, 8);
            s2 = scratchpad;
            RUN(0x8010A25C, 0x8010A2B8, act_on(main));
            if (passed()) {
                BLOCK(0x8010A2CC, 2);
            }
            goto handlers;
        }
        ALSO(0x8010A2D4);
        ALSO(0x8010A388);
        END_JUMP

    contact_pass_first:
        BLOCK(0x8010A2D4, 2);
        CALL(resident_80022760(main), 0x8010A2DC, 2);
        CALL(main_actor_contact_pass(main), 0x8010A2E4, 5);
        if (main->walk_gate() >= walk_gate_shut) goto handlers;
        BLOCK(0x8010A2F8, 8);
        s2 = scratchpad;
        RUN(0x8010A318, 0x8010A374, act_on(main));

    handlers:
        BLOCK(0x8010A388, 2);
        CALL(pair_chain_with_list_zero(), 0x8010A390, 2);
        CALL(chain_against_second_list(), 0x8010A398, 2);
        CALL(hold_at_boundary(), 0x8010A3A0, 2);
        CALL(pair_first_list_with_second(), 0x8010A3A8, 5);
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x8010A3BC, 2);
        CALL(hold_at_boundary_and_react(main), 0x8010A3C4);
    finish:
        BLOCK(0x8010A3C4, 6);
        return frame.ret();
    }
}

/// a0: the record that the objects act on.
Answer act_on_record() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> record{s2};

    ROUTINE(0x8010A59C, 15) {
        frame.open();
        record = a0;
        s1 = scratchpad;
        RUN(0x8010A5D8, 0x8010A634, act_on(record));
        BLOCK(0x8010A648, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::object_pass

BODY(stage_l, func_8010A1D4, stage_l::object_pass::run_object_pass());
BODY(stage_l, func_8010A59C, stage_l::object_pass::act_on_record());
