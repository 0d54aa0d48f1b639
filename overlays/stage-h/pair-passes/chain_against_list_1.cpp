// The primary chain against list 1. Each active chain record is paired with every active list record, whose kind
// picks the contact routine for the pair; a contact with the swing point of a kind-7 record ends the walk of the list
// for that chain record.
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/stage-h/lists.h"

namespace stage_h::pair_passes {
namespace {

constexpr s32 resident_80020F7C_a3 = 0x1200;  // what resident_80020F7C is handed in a3
constexpr s32 resident_8001E860_a3 = 0x200;   // what resident_8001E860 is handed in a3

// The pass reaches touch_swing_point_body through this stage H address, the one its ROUTINE line
// carries.
constexpr Routine touch_swing_point{0x80109C64};

// ---- a chain record at the swing point of a list record ----

/// The value of a chain record's +0x5F that selects the positional responses; any other marks the list record.
constexpr u8 positional_responses = 16;
/// The positional responses, chosen by ChainRecord::response_selector >> 1.
enum PositionalResponse { pushed_out = 0, onto_point = 2, unchanged = 4 };

/// The contact test of a chain record against the swing point of a kind-7 list record, and the response to a contact.
Answer touch_swing_point_body() {
    constexpr Frame frame{56, 16, s2, s3, s6, ra, s7, s5, s4, s1, s0};
    constexpr Ref<ChainRecord> chain{s2};
    constexpr Ref<ListedRecord> list_record{s3};
    constexpr Ref<ReferenceRecord> reference{s6};
    constexpr Int r{s0}, pushed_x{s0};  // r, later the pushed-out x
    // Two pairs of values share registers, so order matters: z_offset is spent on swing_z before
    // swing_y replaces it in s1, and r is spent on both horizontal offsets before pushed_x
    // replaces it in s0.
    constexpr Int z_offset{s1}, swing_y{s1};
    constexpr Int swing_x{s5}, swing_z{s4};
    constexpr Int response{v1};

    STORES(0x80109C68, 0x80109C70, 0x80109C78, 0x80109C80, 0x80109C84, 0x80109C88, 0x80109C8C, 0x80109C90, 0x80109C94,
           0x80109E2C, 0x80109E30, 0x80109E44, 0x80109E50, 0x80109E54, 0x80109E78, 0x80109E7C, 0x80109E8C, 0x80109EA8);
    ROUTINE(0x80109C64, 16) {
        frame.open();
        chain = a0, list_record = a1, reference = a2;
        s7 = chain + 0x60;
        CALL(resident_sin(reference->swing_angle()), 0x80109CA4, 8);
        // The sine of the swing angle gives the point's horizontal distance r from the reference
        // record, the cosine further down its height. The list record's heading then turns r into
        // x and z: the point is at reference x - r * cos, reference z + r * sin. With sine 0 and
        // cosine 1 it lies r below the reference in x, at the same z.
        r = swing_distance_term(v0);
        CALL(resident_sin(list_record->heading()), 0x80109CC4, 7);
        r = s16(r);
        z_offset = fixed_mul(r, v0);
        CALL(resident_cos(list_record->heading()), 0x80109CE0, 21);
        {
            const s32 x_offset = fixed_mul(r, v0);
            swing_x = u16(reference->x()) - x_offset;
            // The cast to 16 bits undoes the unsigned reads: a chain x of -10 reads as 65526, and
            // against a swing x of 20 the difference 65506 becomes -30.
            const s32 dx = s16(u16(chain->x()) - swing_x);
            const s32 dx_squared = mul(dx, dx);
            swing_z = z_offset + u16(reference->z());
            const s32 dz = s16(u16(chain->z()) - swing_z);
            a0 = dx_squared + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x80109D34, 7);
        // The horizontal distance is tested first; the height of the swing point is worked out
        // only for a pair that passes.
        if (!within_reach(chain, list_record, v0)) goto finish;
        BLOCK(0x80109D50, 3);
        CALL(resident_cos(reference->swing_angle()), 0x80109D5C, 21);
        swing_y = swing_distance_term(v0) + u16(reference->y());
        {
            const s32 dy = u16(chain->y()) - swing_y;
            const bool touches = heights_overlap(chain, list_record, dy);
            // Left in v0 when the heights miss. The pass overwrites v0 right after the call, so it
            // does not serve as an answer there.
            v0 = 16;
            if (!touches) goto finish;
        }
        BLOCK(0x80109DB0, 4);
        // Set ahead of the branch because the mark path stores this 1 as the list record's contact
        // state.
        v0 = 1;
        if (chain->byte_5F() != positional_responses) goto mark;
        BLOCK(0x80109DC0, 5);
        // The shift pairs up selector values: 0 to 3 give 0 or 1 and push the record out, 4 to 7
        // give 2 or 3 and put it onto the point, and 8 or more leave its position alone.
        response = chain->response_selector() >> 1;
        v0 = s32(response) < onto_point;
        if (s32(response) < 0) goto call_8001E860;  // never taken: the response is at most 127
        BLOCK(0x80109DD4, 2);
        {
            const bool past_push = !v0;
            // Worked out before the jump because onto_swing_point branches on it: 1 for responses
            // 2 and 3, 0 from 4 up.
            v0 = s32(response) < unchanged;
            if (past_push) goto onto_swing_point;
        }
        BLOCK(0x80109DDC, 3);
        // The half turn flips the sign of both cosine and sine, so the record lands on the side of
        // the swing point opposite to its push-out angle. The x offset has to be taken from v0
        // before the sine call replaces it.
        CALL(resident_cos(chain->push_out_angle() + half_turn), 0x80109DE8, 11);
        pushed_x = along_reach(chain, list_record, v0);
        CALL(resident_sin(chain->push_out_angle() + half_turn), 0x80109E14, 13);
        {
            const s32 pushed_z = along_reach(chain, list_record, v0);
            pushed_x = pushed_x + swing_x;
            chain->x() = pushed_x;
            chain->y() = swing_y;
            v0 = swing_z - pushed_z;
            chain->z() = v0;
        }
        goto call_8001E860;
    onto_swing_point:
        BLOCK(0x80109E48, 2);
        a0 = chain;
        if (!v0) goto call_8001E860_a0_set;
        BLOCK(0x80109E50, 11);
        chain->x() = swing_x;
        chain->z() = swing_z;
        {
            const u16 offset = chain->vertical_offset();
            const u16 extent = list_record->vertical_extent_86();
            const u16 list_record_offset = list_record->vertical_offset();
            // The height is corrected by both records' offsets: with swing_y 1000, extent 80, list
            // record offset 30 and chain offset 20, y becomes 1070.
            chain->y() = offset + ((extent - list_record_offset) + swing_y);
        }
        goto call_8001E860_a0_set;
    mark:
        BLOCK(0x80109E7C, 5);
        list_record->contact_state_byte() = v0;
        // Dropping the low four bits lets a 12-bit angle fit the byte: a heading of 0x800 is kept
        // as 0x80. The chain record is not moved on this path.
        v0 = u16(chain->heading()) >> 4;
        list_record->byte_5F() = v0;
    call_8001E860:
        JOIN(0x80109E90, 1);
        a0 = chain;
    call_8001E860_a0_set:
        JOIN(0x80109E94, 4);
        // Every contact arrives here, whichever response was chosen, including the one that leaves
        // the position unchanged.
        CALL(resident_8001E860(chain, list_record, reference, resident_8001E860_a3), 0x80109EA4, 2);
        v0 = scratchpad;
        // The walk being ended is the caller's, reached through shared state and not through a
        // return value, so this routine has to be called from inside a list walk.
        end_walk();
    finish:
        JOIN(0x80109EAC, 11);
        return frame.ret();
    }
}

// ---- the pass ----

constexpr Ref<ChainRecord> chain{s1};
// These bindings belong to the pass; touch_swing_point_body gives chain and list_record other
// registers in its own scope. It saves s0 to s7 in its frame, so the pass's values outlast the
// call.
constexpr Ref<ListedRecord> list_record{s0};
constexpr Entry entry{s2};
constexpr Ref<MainActor> main{s4};
constexpr Int kind{v1}, chain_byte_02{a0};

/// The chain record's byte +0x02 orders the two exclusions of a list record; both keep it from resident_80020F7C.
Answer pair_chain_with_list_one() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};

    STORES(0x8010A604, 0x8010A608, 0x8010A60C, 0x8010A610, 0x8010A614, 0x8010A61C, 0x8010A670, 0x8010A68C);
    ROUTINE(0x8010A5F8, 10) {
        v0 = lists_1->wide_count_a();
        frame.open();
        // The wide count covers both count bytes, so a nonzero value does not prove that list a
        // has entries; begin_list_a still has to answer for that.
        if (s16(v0) == 0) goto finish;
        BLOCK(0x8010A620, 5);
        chain = primary_object_ptr, s3 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8010A634, 2);
        // The pointer is loaded once for the whole pass, but its record_158 is read afresh for
        // each list record that gets as far as that comparison.
        main = main_actor;
        do {
            JOIN(0x8010A63C, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_record;
            BLOCK(0x8010A650, 4);
            {
                // Tested once, before the walk: a contact routine that sets this byte does not
                // thereby stop the walk under way.
                const bool byte_2B_set = chain->byte_2B();
                v0 = scratchpad;
                if (byte_2B_set) goto next_record;
            }
            BLOCK(0x8010A660, 8);
            if (!begin_list_a(entry, lists_1)) goto next_record;
            do {
                BLOCK(0x8010A680, 9);
                // Nothing else in the loop steps to the next entry, so take_active has to count an
                // entry off even when it is inactive.
                if (!take_active(entry, list_record)) goto inactive_record;
                BLOCK(0x8010A6A4, 4);
                kind = list_record->kind();
                v0 = s32(kind) < 19;
                // Only kinds 7, 18 and 23 are handled. Kind 12, for example, is not 18, is below
                // 19, is not 7 and is passed over.
                if (kind == ListOneKind::kind_18) goto kind_18;
                BLOCK(0x8010A6B4, 2);
                {
                    const bool below_19 = v0;
                    v0 = ListOneKind::kind_7;
                    if (!below_19) goto above_18;
                }
                BLOCK(0x8010A6BC, 2);
                v0 = scratchpad;
                if (kind == ListOneKind::kind_7) goto kind_7;
                BLOCK(0x8010A6C4, 2);
                goto next;
            above_18:
                BLOCK(0x8010A6CC, 3);
                v0 = ListOneKind::kind_23;
                {
                    const bool kind_23 = kind == v0;
                    v0 = scratchpad;
                    if (kind_23) goto kind_23_step;
                }
                BLOCK(0x8010A6D8, 2);
                goto next;
            kind_18:
                BLOCK(0x8010A6E0, 4);
                // The answer is not looked at: a kind-18 record goes on into the kind-23 step, so
                // it gets both routines unless an exclusion stops the second.
                CALL(resident_800216B4(chain, list_record, 0), 0x8010A6F0);
            kind_23_step:
                BLOCK(0x8010A6F0, 4);
                chain_byte_02 = chain->byte_02();
                // The order does not change which records are excluded: with a nonzero byte,
                // record_158 is compared before the sub-kind, with 0 after it.
                if (chain_byte_02 != 0) {
                    BLOCK(0x8010A700, 4);
                    const bool excluded = list_record == main->record_158();
                    v0 = scratchpad;
                    if (excluded) goto next;
                }
                BLOCK(0x8010A710, 4);
                {
                    v1 = list_record->sub_kind();
                    const bool excluded_sub_kind = v1 == ListedObject::excluding_sub_kind;
                    v0 = scratchpad;
                    if (excluded_sub_kind) goto next;
                }
                BLOCK(0x8010A720, 2);
                {
                    // chain_byte_02 lives in a0, so it must be tested before a0 is loaded with the
                    // chain record for the call.
                    const bool tested_record_158 = chain_byte_02 != 0;
                    a0 = chain;
                    if (tested_record_158) goto call_80020F7C;
                }
                BLOCK(0x8010A728, 4);
                {
                    const bool excluded = list_record == main->record_158();
                    v0 = scratchpad;
                    if (excluded) goto next;
                }
                BLOCK(0x8010A738, 1);
                a0 = chain;
            call_80020F7C:
                JOIN(0x8010A73C, 4);
                CALL(resident_80020F7C(a0, list_record, list_record->reference_record(), resident_80020F7C_a3),
                     0x8010A74C, 2);
                v0 = scratchpad;
                goto next;
            kind_7:
                BLOCK(0x8010A754, 4);
                // If the contact ended the walk, the loop condition below fails and the pass moves
                // on to the next chain record.
                CALL(touch_swing_point(chain, list_record, list_record->reference_record()), 0x8010A764);
            inactive_record:
                BLOCK(0x8010A764, 1);
                v0 = scratchpad;
            next:
                // Each path to this label arrives with v0 = scratchpad; a new branch to it should
                // keep that up.
                JOIN(0x8010A768, 4);
            } while (object_pass_cursor != 0);
        next_record:
            // The link is read after the walk, so the contact routines must leave the chain
            // record's next pointer usable. A null link ends the pass.
            BLOCK(0x8010A778, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x8010A788, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::pair_passes

BODY(stage_h, func_8010A5F8, stage_h::pair_passes::pair_chain_with_list_one());
BODY(stage_h, func_80109C64, stage_h::pair_passes::touch_swing_point_body());
// Stage D shares this body at an address of its own, so a change to the contact test or its
// responses affects both stages.
BODY(stage_d, func_80110024, stage_h::pair_passes::touch_swing_point_body());
