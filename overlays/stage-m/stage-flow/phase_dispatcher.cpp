// Stage M's per-frame phase dispatcher. The main actor's phase index chooses, through a table of the stage's data,
// whether it goes against the planks of list 1, the entries of list 0 and then list 1, or neither; then the three phase
// routines run in a fixed order, and last the main actor's pending request is taken.
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/maths.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-m/routines.h"

namespace stage_m::stage_flow {
namespace {

/// For each phase index below 8, where the dispatcher goes on: list 1's walk, the full walk, or the phase routines
/// alone. A word of the table that is none of them leaves to the host.
constexpr Table<u32> phase_table{0x80108FD0};
constexpr u32 tabled_phases = 8;

/// The walk of list 0 for the main actor: each active entry of kind 85, 79 or 102 is handed it. The count's copy runs
/// in the caller's block; RUN(start, start + 0x94, ...), where start is the block that sets the cursor.
inline Answer main_actor_against_list_zero(Ptr<MainActor> actor) {
    constexpr Entry cursor{s0};
    constexpr Ref<Actor> entry{a1};
    constexpr Int kind{v1};

    SECTION(0) {
        s2 = scratchpad;
        if ((object_pass_cursor = lists_0->count_a()) == 0) return done();
        BLOCK(0x00, 1);
        cursor = lists_0->list_a();
        do {
            JOIN(0x04, 9);
            if (!take_active(cursor, entry)) goto next;
            BLOCK(0x28, 4);
            if ((kind = entry->kind()) == ListZeroKind::kind_85) goto kind_85;
            BLOCK(0x38, 2);
            if (kind >= ListZeroKind::kind_85 + 1) goto test_102;
            BLOCK(0x40, 3);
            if (kind == ListZeroKind::kind_79) goto kind_79;
            BLOCK(0x4C, 2);
            goto next;
        test_102:
            BLOCK(0x54, 3);
            if (kind == ListZeroKind::kind_102) goto kind_102;
            BLOCK(0x60, 2);
            goto next;
        kind_79:
            BLOCK(0x68, 3);
            CALL(actor_against_kind_79_entry(actor, entry), 0x74, 2);
            goto next;
        kind_85:
            BLOCK(0x7C, 2);
            CALL(kind_85_contact(actor, entry), 0x84, 2);
            goto next;
        kind_102:
            BLOCK(0x8C, 2);
            CALL(react_to_object_record(actor, entry), 0x94);
        next:
            BLOCK(0x94, 5);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// The walk of list 1 for the main actor: each active plank is handed it. The test of its gate runs in the caller's
/// block; RUN(start, start + 0x6C, ...), where start is the block that copies the count. Passes when the walk has run
/// to its loop's last test, fails when it was skipped.
///
/// The game flow controller leaves to a point of the second copy, start + 0x30, between the load of an entry and
/// the count's decrement, so the decrement takes the count that the loop head left in v0.
inline Answer main_actor_against_planks(Ptr<MainActor> actor) {
    constexpr Entry cursor{s0};
    constexpr Ref<Actor> entry{a1};
    constexpr Int left{v0};
    constexpr Int plank_kind{s3};

    SECTION(0) {
        if (actor->walk_gate() >= walk_gate_shut) return done(false);
        BLOCK(0x00, 7);
        s2 = scratchpad;
        if ((object_pass_cursor = lists_1->count_a()) == 0) return done(false);
        BLOCK(0x1C, 3);
        cursor = lists_1->list_a();
        plank_kind = ListOneKind::plank;
        do {
            JOIN(0x28, 9);
            left = object_pass_cursor;
            entry = cursor->actor();
            ENTRY(0x30, 7);
            object_pass_cursor = left - 1;
            ++cursor;
            if (!(entry->flags() & ActorFlag::active)) goto next;
            BLOCK(0x4C, 4);
            if (entry->kind() != plank_kind) goto next;
            BLOCK(0x5C, 3);
            a2 = entry->plank_pose(0);
            CALL(make_plank_solid(actor, entry, a2), 0x68, 1);
        next:
            JOIN(0x6C, 4);
        } while (object_pass_cursor != 0);
        return done(true);
    }
}

/// Takes the main actor's pending request, as the request handlers do, unless object_gate_byte or progress_800BF80D
/// is nonzero. The gate's test runs in the caller's block; RUN(start, start + 0x68, ...), where start is the block that
/// tests progress_800BF80D.
inline Answer take_request(Ptr<MainActor> actor) {
    constexpr Int request{v0}, code{v1};

    SECTION(0) {
        if (object_gate_byte != 0) return done();
        BLOCK(0x00, 5);
        if (progress_800BF80D != 0) return done();
        BLOCK(0x14, 5);
        request = actor->request_word();
        code = request & request_code_bits;
        if (!(request & request_pending)) return done();
        BLOCK(0x28, 6);
        actor->request_word() = 0;
        progress_800BF81E = 0;
        if (code != request_code_7) goto other_codes;
        BLOCK(0x40, 7);
        actor->phase_index() = requested_phase_index;
        actor->main_state() = requested_main_state;
        actor->state() = requested_state;
        actor->sub_state() = 0;
        actor->byte_07() = 0;
        return done();
    other_codes:
        BLOCK(0x5C, 3);
        if (code != request_code_9) return done();
        BLOCK(0x68, 8);
        actor->direction_byte() = (s32(actor->heading()) + half_turn) >> 4;  // turned half a turn, in 1/256 of a turn
        return leave_to_callee(resident_80022D08(actor, nullptr, 1, 1), 0x88);
    }
}

Answer dispatch_phase() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int phase{v1};

    ROUTINE(0x8010B128, 10) {
        frame.open();
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x8010B150, 5);
        if (u32(phase = actor->phase_index()) >= tabled_phases) goto full_walk;
        BLOCK(0x8010B164, 7);
        JUMP(phase_table[phase])
        CASE(0x8010B180, 5) {
            RUN(0x8010B194, 0x8010B200, main_actor_against_planks(actor));
            if (passed()) {
                BLOCK(0x8010B210, 2);
            }
            goto phases;
        }
        ALSO(0x8010B218);
        ALSO(0x8010B374);
        END_JUMP

    full_walk:
        BLOCK(0x8010B218, 2);
        CALL(resident_80022760(actor), 0x8010B220, 7);
        RUN(0x8010B23C, 0x8010B2D0, main_actor_against_list_zero(actor));
        BLOCK(0x8010B2E4, 5);
        RUN(0x8010B2F8, 0x8010B364, main_actor_against_planks(actor));

    phases:
        BLOCK(0x8010B374, 2);
        CALL(pair_chain_with_list_zero(), 0x8010B37C, 2);
        CALL(pair_chain_with_list_one(), 0x8010B384, 2);
        CALL(pair_list_zero_with_list_one(), 0x8010B38C, 5);
        RUN(0x8010B3A0, 0x8010B408, take_request(actor));
        BLOCK(0x8010B428, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::stage_flow

BODY(stage_m, func_8010B128, stage_m::stage_flow::dispatch_phase());
