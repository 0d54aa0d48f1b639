// Stage Q's step for every frame. The main actor goes to the resident program first; then its state chooses, through
// a table of the stage's data, whether it meets the objects of the second list, and last each active record of the
// primary chain meets them. Both walks hand each active object to a routine of its kind.
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_pass_walks.h"
#include "game/object_walk.h"
#include "game/point_range.h"

namespace stage_q::frame_step {
namespace {

/// For each main actor state below 8, stage_step_table tells where the step goes on: the contact walk, the chain walk
/// alone, or another of the step's blocks. A word of the table that is none of them leaves to the host.
using pass_walks::stage_step_table, pass_walks::tabled_states;

/// Objects of this kind meet the walker within its reach + 200 and a vertical window widened by 320, by the walk's own
/// test.
constexpr int kind_103 = 103;
constexpr PointMargins kind_103_margins{.reach = 200, .vertical_offset = 320, .span = 320};

/// The contact routines of kind 101 for the walker and for a chain record.
constexpr Routine ring_hold_or_progress_trigger{0x80109078}, contact_with_placement{0x801091CC};
constexpr int kind_101 = 101;

constexpr Routine contact_walk{0x80109398}, chain_walk{0x801095B8};

// ---- the step ----

Answer step_frame() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s1};  // main_actor
    constexpr Int state{v1};

    STORES(0x8010970C, 0x80109714, 0x8010971C);
    ROUTINE(0x80109708, 8) {
        frame.open();
        s0 = main_actor_page;  // kept across the calls
        main = main_actor;
        CALL(resident_8002288C(main), 0x80109728, 5);
        if (u32(state = main->state_byte()) >= tabled_states) goto objects;
        BLOCK(0x8010973C, 7);
        JUMP_OUT(stage_step_table[state])
        END_JUMP

    objects:
        BLOCK(0x80109758, 5);
        if (main->walk_gate() >= walk_gate_shut) goto chain;
        BLOCK(0x8010976C, 2);
        CALL(contact_walk(main), 0x80109774);
    chain:
        BLOCK(0x80109774, 2);
        CALL(chain_walk(), 0x8010977C, 5);  // a0 is not set for it
        return frame.ret();
    }
}

// ---- the contact walk: a0, the walker, meets the second list's objects ----

Answer contact_walk_body() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<Actor> walker{s1}, object{s0};
    constexpr Entry entry{s2};
    constexpr Int count{v0}, kind{v1};

    STORES(0x8010939C, 0x801093A4, 0x801093B8, 0x801093BC, 0x801093C0, 0x801093DC, 0x8010957C);
    ROUTINE(0x80109398, 14) {
        frame.open(2);
        entry = lists_1->list_a();
        count = lists_1->count_a();
        frame.save_from(2);
        object_pass_cursor = count;
        walker = a0;
        if (count == 0) goto finish;
        do {
            BLOCK(0x801093D0, 9);
            if (!take_active(entry, object)) goto next;

            // The kinds, as the compiled tree tests them.
            BLOCK(0x801093F4, 4);
            if ((kind = object->kind()) == 18) goto kind_18;
            BLOCK(0x80109404, 2);
            if (kind >= 19) goto upper_kinds;
            BLOCK(0x8010940C, 2);
            if (kind == 12) goto kind_12;
            BLOCK(0x80109414, 2);
            if (kind < 12) goto next;
            BLOCK(0x8010941C, 2);
            if (kind < 14) goto next;
            BLOCK(0x80109424, 2);
            if (kind < 16) goto kinds_14_and_15;
            BLOCK(0x8010942C, 2);
            goto next;
        upper_kinds:
            BLOCK(0x80109434, 3);
            if (kind == kind_101) goto kind_101_contact;
            BLOCK(0x80109440, 2);
            if (kind < 102) goto middle_kinds;
            BLOCK(0x80109448, 2);
            if (kind == 102) goto kind_102;
            BLOCK(0x80109450, 2);
            if (kind == kind_103) goto kind_103_test;
            BLOCK(0x80109458, 3);
            goto next;
        middle_kinds:
            BLOCK(0x80109464, 2);
            if (kind == 31) goto kind_31;
            BLOCK(0x8010946C, 2);
            goto next;

        kinds_14_and_15:
            BLOCK(0x80109474, 2);
            CALL(resident_8001FAE0(walker, object), 0x8010947C, 2);
            goto next;
        kind_12:
            BLOCK(0x80109484, 3);
            CALL(resident_80020868(walker, object), 0x80109490, 2);
            goto next;
        kind_18:
            BLOCK(0x80109498, 3);
            CALL(resident_8002311C(walker, object), 0x801094A4, 2);
            goto next;
        kind_31:
            BLOCK(0x801094AC, 3);
            CALL(resident_80023764(walker, object), 0x801094B8, 2);
            goto next;
        kind_101_contact:
            BLOCK(0x801094C0, 3);
            CALL(ring_hold_or_progress_trigger(walker, object), 0x801094CC, 2);
            goto next;
        kind_102:
            BLOCK(0x801094D4, 3);
            CALL(resident_8001FC50(walker, object), 0x801094E0, 2);
            goto next;
        kind_103_test:
            BLOCK(0x801094E8, 18);
            RUN(0x80109530, 0x80109548, section::test_point_in_range(walker, object, kind_103_margins, v0, v1));
            if (!passed()) goto next;
            BLOCK(0x80109578, 5);
            object->contact() = true;
            CALL(resident_8001F830(walker, object), 0x8010958C, 1);

        next:
            JOIN(0x80109590, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x801095A0, 6);
        return frame.ret();
    }
}

// ---- the chain walk: each active record of the primary chain meets the same objects ----

Answer chain_walk_body() {
    constexpr Frame frame{32, 16, ra, s2, s1, s0};
    constexpr Ref<ChainRecord> chain_record{s0};
    constexpr Ref<Actor> object{a1};  // set from the list, and so passed on to every contact routine
    constexpr Entry entry{s1};
    constexpr Int counts{v0}, kind{v1};

    STORES(0x801095C4, 0x801095C8, 0x801095CC, 0x801095D4, 0x80109620, 0x8010963C);
    ROUTINE(0x801095B8, 8) {
        counts = lists_1->wide_count_a();  // the count and the byte after it
        frame.open();
        if (counts == 0) goto finish;
        BLOCK(0x801095D8, 5);
        chain_record = primary_object_ptr;
        s2 = scratchpad;
        if (!chain_record) goto finish;
        do {
            BLOCK(0x801095EC, 5);
            RUN(0x80109600, 0x80109610, begin_chain_record_walk(chain_record, entry, lists_1));
            if (!passed()) goto next_record;
            do {
                BLOCK(0x80109630, 9);
                if (!take_active(entry, object)) goto next_object;

                // The kinds, as the compiled tree tests them.
                BLOCK(0x80109654, 4);
                if ((kind = object->kind()) == 31) goto kinds_18_31_103;
                BLOCK(0x80109664, 2);
                if (kind < 32) goto lower_kinds;
                BLOCK(0x8010966C, 2);
                if (kind == kind_101) goto kind_101_chain;
                BLOCK(0x80109674, 2);
                if (kind == kind_103) goto kinds_18_31_103;
                BLOCK(0x8010967C, 2);
                goto next_object;
            lower_kinds:
                BLOCK(0x80109684, 3);
                if (kind == 12) goto kind_12;
                BLOCK(0x80109690, 2);
                if (kind == 18) goto kinds_18_31_103;
                BLOCK(0x80109698, 2);
                goto next_object;

            kind_12:
                BLOCK(0x801096A0, 2);
                CALL(resident_80023618(chain_record, object), 0x801096A8, 2);
                goto next_object;
            kind_101_chain:
                BLOCK(0x801096B0, 2);
                CALL(contact_with_placement(chain_record, object), 0x801096B8, 2);
                goto next_object;
            kinds_18_31_103:
                BLOCK(0x801096C0, 3);
                CALL(resident_800216B4(chain_record, object, 0), 0x801096CC, 1);

            next_object:
                JOIN(0x801096D0, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x801096E0, 4);
        } while ((chain_record = chain_record->next()));
    finish:
        BLOCK(0x801096F0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::frame_step

BODY(stage_q, func_80109708, stage_q::frame_step::step_frame());
BODY(stage_q, func_80109398, stage_q::frame_step::contact_walk_body());
BODY(stage_q, func_801095B8, stage_q::frame_step::chain_walk_body());
