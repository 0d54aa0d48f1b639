// Stage R's object list pass: the main actor's frame step, then, by its state, the walks that let the object lists
// meet it and one another, the pairings of the lists and the primary chain, and last the height clamp.
#include "game/contact_steps.h"
#include "game/progress.h"
#include "overlays/stage-r/object-pass/walks.h"

namespace stage_r::object_pass {
namespace {

/// For each state below 8, where the pass goes on: the first kind walk, the contact walks, or the pairings alone. A
/// word of the table that is none of them leaves to the host.
constexpr Table<u32> stage_step_table{0x80108FA0};
constexpr u32 tabled_states = 8;
/// The routines of the kind walks over descriptor 2's list, by kind, for the first walk and for the second.
constexpr Table<u32> first_kind_table{0x80108FC0}, second_kind_table{0x80109010};

/// The kind walks run only while the main actor holds no record: `held` is 0 or 1.
constexpr u32 first_held_record = 2;

constexpr Routine chain_meets_second_list{0x801095A0}, third_list_meets_first{0x80109238},
    first_list_meets_second{0x8010945C};

Answer run_object_pass() {
    constexpr Frame frame{40, 16, s0, s3, ra, s4, s2, s1};
    constexpr Ref<MainActor> actor{s3};
    constexpr Ref<Actor> chain{s1};
    constexpr Int state{v1}, kind{s4};
    constexpr Var<u16> level{a1};
    constexpr Var<s16> offset{v1};

    ROUTINE(0x801096B4, 11) {
        frame.open();
        s0 = main_actor.address & 0xFFFF0000;
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x801096E0, 5);
        if (u32(state = actor->flags()) >= tabled_states) goto contact_walks;
        BLOCK(0x801096F4, 7);
        JUMP(stage_step_table[state])
        CASE(0x80109710, 5) {
            if (word(actor->held()) >= first_held_record) goto pairings;
            BLOCK(0x80109724, 8);
            if (!begin_walk(entry, object_lists)) goto pairings;
            BLOCK(0x80109744, 2);
            s1 = scratchpad, s2 = first_kind_table.address;
            RUN(0x8010974C, 0x801097D8, dispatch_by_kind(actor, first_kind_table));
            BLOCK(0x801097E8, 2);
            goto pairings;
        }
        ALSO(0x801097F0);
        ALSO(0x80109968);
        END_JUMP

    contact_walks:
        BLOCK(0x801097F0, 2);
        CALL(resident_80022760(actor), 0x801097F8, 9);
        if (begin_walk(entry, actor_lists)) RUN(0x8010981C, 0x80109880, test_contacts(actor, contact_and_side_test));
        BLOCK(0x80109890, 5);
        if (word(actor->held()) >= first_held_record) goto pairings;
        BLOCK(0x801098A4, 8);
        if (!begin_walk(entry, object_lists)) goto pairings;
        BLOCK(0x801098C4, 2);
        s1 = scratchpad, s2 = second_kind_table.address;
        RUN(0x801098CC, 0x80109958, dispatch_by_kind(actor, second_kind_table));

    pairings:
        BLOCK(0x80109968, 2);
        CALL(resident_80022554(), 0x80109970, 5);
        if (actor_lists->wide_count_a() == 0) goto workers;
        BLOCK(0x80109984, 4);
        if (!(chain = primary_object_ptr)) goto workers;
        BLOCK(0x80109994, 2);
        s2 = scratchpad, kind = resident_met_kind;
        RUN(0x8010999C, 0x80109A34, pair_chain_with_list(chain, kind));

    workers:
        BLOCK(0x80109A44, 2);
        CALL(chain_meets_second_list(), 0x80109A4C, 2);
        CALL(third_list_meets_first(), 0x80109A54, 2);
        CALL(first_list_meets_second(), 0x80109A5C, 6);
        if (in_room == 0) goto finish;
        BLOCK(0x80109A74, 5);
        if (actor->jump_phase() & JumpPhase::rising) goto finish;
        BLOCK(0x80109A88, 8);
        level = room_floor_y;
        offset = actor->foot_offset();
        if (s32(actor->y()) < s16(level) - offset) goto finish;
        BLOCK(0x80109AA8, 3);
        actor->y() = u16(level) - u16(offset);
        CALL(report_landing(actor), 0x80109AB4);

    finish:
        BLOCK(0x80109AB4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::object_pass

BODY(stage_r, func_801096B4, stage_r::object_pass::run_object_pass());
