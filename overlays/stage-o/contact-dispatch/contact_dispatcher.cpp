// Stage O's contact dispatcher, the root of its contact module. The main actor's state chooses, through a table of the
// stage's data, whether it runs the second-list pass alone, the first list's pass and then the second's, or neither;
// then the passes of the primary chain and the record-pair pass always run, and last the main actor's pending request
// is taken.
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-o/routines.h"

namespace stage_o::contact_dispatch {
namespace {

/// For each state below 8, where the dispatch goes on: the second list's pass, the full path, or the closing
/// sequence alone. A word of the table that is none of them leaves to the host.
constexpr Table<u32> path_table{0x80108FA0};
constexpr u32 tabled_states = 8;
constexpr u32 held_limit = 2;  // `held` of 0 or 1 holds no record; from 2 on the second-list pass is skipped

/// The main actor's pass over the second object list, while its `held` is below 2. That test runs in the caller's
/// block; RUN(start, start + 0xF0, ...), where start is the block that copies the count. Passes when the pass has run
/// to its loop's last test, fails when it was skipped.
inline Answer second_list_pass(Ptr<MainActor> actor) {
    constexpr Entry entry{s0};
    constexpr Ref<Actor> listed{a1};
    constexpr Int type{v1};

    SECTION(0) {
        if (u32(actor->held()) >= held_limit) return done(false);
        BLOCK(0x00, 8);
        if (!begin_list_a(entry, lists_1)) return done(false);
        BLOCK(0x20, 1);
        s2 = scratchpad;
        do {
            JOIN(0x24, 9);
            if (!take_active(entry, listed)) goto next;
            BLOCK(0x48, 4);
            if ((type = listed->type_02()) == ListedType::solid_upright_cylinder) goto type_17;
            BLOCK(0x58, 2);
            if (s32(type) >= ListedType::type_18) goto upper_types;
            BLOCK(0x60, 2);
            if (type == ListedType::type_1) goto type_1_entry;
            BLOCK(0x68, 2);
            if (type == ListedType::tilted_slab) goto tilted_slab;
            BLOCK(0x70, 2);
            goto next;
        upper_types:
            BLOCK(0x78, 3);
            if (type == ListedType::type_18) goto type_18;
            BLOCK(0x84, 2);
            if (type == ListedType::type_71) goto type_71;
            BLOCK(0x8C, 2);
            goto next;

        type_18:  // a2 stays what the last call left in it
            BLOCK(0x94, 2);
            CALL(resident_8002311C(actor, listed), 0x9C, 2);
            goto next;
        type_17:
            BLOCK(0xA4, 3);
            a2 = listed->link_word(0);
            CALL(upright_cylinder_contact(actor, listed, a2), 0xB0, 2);
            goto next;
        tilted_slab:
            BLOCK(0xB8, 3);
            a2 = listed->link_word(0);
            CALL(subject_tilted_slab_contact(actor, listed, a2), 0xC4, 2);
            goto next;
        type_1_entry:
            BLOCK(0xCC, 3);
            a2 = listed->link_word(0);
            CALL(resident_8001F650(actor, listed, a2), 0xD8, 2);
            goto next;
        type_71:
            BLOCK(0xE0, 3);
            a2 = listed->link_word(0);
            CALL(range_and_angle_contact_at_placement(actor, listed, a2), 0xEC, 1);
        next:
            JOIN(0xF0, 4);
        } while (object_pass_cursor != 0);
        return done(true);
    }
}

/// The request word's bits: bit 15 a request is pending, bits 8-11 its code; a request of code 7 puts the main actor
/// into state 3.
constexpr u16 request_pending = 0x8000, request_code_bits = 0x0F00, state_3_code = 0x0700;
/// What code 7 writes to the main actor's +0x00, +0x04 and +0x05.
constexpr u8 state_3 = 3, state_3_main_state = Life::state_2, state_3_byte_05 = 5;

/// The request check: takes the main actor's pending request, unless object_gate_byte or progress_800BF80D is
/// nonzero. Any pending request is cleared, and code 7 also puts the main actor into state 3. The gate's test runs in
/// the caller's block; RUN(start, start + 0x38, ...), where start is the block that tests progress_800BF80D.
inline Answer take_request(Ptr<MainActor> actor) {
    constexpr Int request{v0}, code{v1};

    SECTION(0) {
        if (object_gate_byte != 0) return done();
        BLOCK(0x00, 5);
        a0 = progress_flags;
        if (progress_800BF80D != 0) return done();
        BLOCK(0x14, 6);
        request = actor->request_word();
        code = request & request_code_bits;
        if (!(request & request_pending)) return done();
        BLOCK(0x2C, 3);
        actor->request_word() = 0;
        progress_800BF81E = 0;
        if (code != state_3_code) return done();
        BLOCK(0x38, 8);
        actor->path_state() = state_3;
        actor->main_state() = state_3_main_state;
        actor->state() = state_3_byte_05;
        actor->sub_state() = 0;
        actor->byte_07() = 0;
        return done();
    }
}

Answer dispatch_contacts() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int state{v1};

    ROUTINE(0x8010B558, 9) {
        frame.open();
        s0 = main_actor_page;
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x8010B57C, 5);
        if (u32(state = actor->path_state()) >= tabled_states) goto full_path;
        BLOCK(0x8010B590, 7);
        v0 = path_table.address;
        v1 = (state << 2) + v0;
        JUMP(at<u32>(v1), v0)
        CASE(0x8010B5AC, 5) {
            RUN(0x8010B5C0, 0x8010B6B0, second_list_pass(actor));
            if (passed()) {
                BLOCK(0x8010B6C0, 2);
            }
            goto closing;
        }
        ALSO(0x8010B6C8);
        ALSO(0x8010B7EC);
        END_JUMP

    full_path:
        BLOCK(0x8010B6C8, 2);
        CALL(resident_80022760(actor), 0x8010B6D0, 2);
        CALL(subject_against_first_list(actor), 0x8010B6D8, 5);
        RUN(0x8010B6EC, 0x8010B7DC, second_list_pass(actor));

    closing:
        BLOCK(0x8010B7EC, 2);
        CALL(chain_against_first_list(), 0x8010B7F4, 2);
        CALL(chain_against_second_list(), 0x8010B7FC, 2);
        CALL(first_list_against_second(), 0x8010B804, 5);
        RUN(0x8010B818, 0x8010B850, take_request(actor));
        JOIN(0x8010B870, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_dispatch

BODY(stage_o, func_8010B558, stage_o::contact_dispatch::dispatch_contacts());
