// The records of the primary chain against the second list, each listed record given to the contact routine of
// its type; and the type-71 contact, which puts the chain record against the listed record (on a circle around the
// link record's reference point, or on top of it) before its second resident call.
#include "overlays/stage-o/contact-passes/contact_passes.h"

namespace stage_o::contact_passes {
namespace {

constexpr s32 a2_for_800216B4 = 0;       // what resident_800216B4 is given in a2
constexpr s32 a3_for_80021150 = 0x200;   // what resident_80021150 is given in a3
constexpr s32 a3_for_80020F7C = 0x1200;  // what resident_80020F7C is given in a3
/// What resident_8001E860 is given in a3: 0 while byte +0x5F does not enable the placement, else 0x200.
constexpr s32 a3_placement_off = 0, a3_placement_on = 0x200;

// ---- the type-71 contact ----

/// How a subject whose byte +0x5F enables the placement is placed, by k = ChainRecord::placement_selector >> 1; a k
/// of 4 or more is not placed.
enum Placing : s32 { circle = 0, circle_or_lift = 2, lift = 3 };
constexpr s32 lifting_answer = 3;  // the answer of resident_80020DB8 on which a k of 2 takes the lift

/// The listed record's vertical extent term +0x86 less its +0x84, which the lift adds: +0x86 is read first.
s32 extent_difference(Ptr<Actor> listed) {
    const u16 term_86 = listed->height();
    const u16 term_84 = listed->depth();
    return term_86 - term_84;
}

/// a0 the subject (a chain record), a1 the listed record, a2 its link record. v0: what the last call answered.
Answer put_against_listed_record() {
    constexpr Frame frame{40, 16, s1, s2, s3, s0, ra};
    constexpr Ref<ChainRecord> subject{s1};
    constexpr Ref<Actor> listed{s2};
    constexpr Ref<LinkRecord> link{s3};
    constexpr Int x_offset{s0};  // first the subject's address plus 0x60, then the x offset of the placement
    constexpr Int answer{v0}, result{a3}, k{v1}, below_lift{v0};

    ROUTINE(0x8010A9A4, 11) {
        frame.open();
        subject = a0, listed = a1, link = a2;
        x_offset = subject + 0x60;
        CALL(resident_80020DB8(a0, a1, a2), 0x8010A9D0, 3);
        result = answer;
        if (s32(result) < 0) goto finish;
        BLOCK(0x8010A9DC, 4);
        if (subject->placement_enable() != ChainRecord::placement_enabled) goto no_placement;
        BLOCK(0x8010A9EC, 6);
        k = subject->placement_selector() >> 1;
        below_lift = s32(k) < lift;
        if (k == circle_or_lift) goto k_is_2;
        BLOCK(0x8010AA04, 2);
        if (below_lift == 0) goto upper;
        BLOCK(0x8010AA0C, 2);
        if (s32(k) >= circle) goto circled;
        BLOCK(0x8010AA14, 2);  // the tree's way for a k below 0, which a shifted byte never is
        goto placed;
    upper:
        BLOCK(0x8010AA1C, 2);
        if (k == lift) goto lifted;
        BLOCK(0x8010AA24, 2);
        goto placed;
    k_is_2:
        BLOCK(0x8010AA2C, 3);
        if (result == lifting_answer) goto lifted;
    circled:
        BLOCK(0x8010AA38, 3);
        CALL(resident_cos(subject->angle_68() + half_turn), 0x8010AA44, 11);
        x_offset = along_reach(subject, listed, v0);
        CALL(resident_sin(subject->angle_68() + half_turn), 0x8010AA70, 15);
        {
            const s32 z_offset = along_reach(subject, listed, v0);
            subject->x() = u16(link->x()) + x_offset;
            subject->z() = u16(link->z()) - z_offset;
        }
        goto placed;
    lifted:
        BLOCK(0x8010AAAC, 9);
        {
            const u16 term_84 = subject->depth();
            const u16 link_y = link->y();
            subject->y() = term_84 + link_y + extent_difference(listed);
        }
    placed:
        JOIN(0x8010AAD0, 1);
        JOIN(0x8010AAD4, 2);
        a3 = a3_placement_on;
        goto second_call;
    no_placement:
        BLOCK(0x8010AADC, 2);
        a3 = a3_placement_off;
        JOIN(0x8010AAE4, 3);
    second_call:
        JOIN(0x8010AAF0, 2);
        CALL(resident_8001E860(subject, listed, link, a3), 0x8010AAF8);
    finish:
        BLOCK(0x8010AAF8, 7);
        return frame.ret();
    }
}

// ---- the pass ----

/// A chain record takes part while it is active and its flag byte +0x2B is 0. A listed record of type 1 or 71 whose
/// address is the main actor's word +0x158 is passed over, except by a chain record of type 0.
Answer chain_against_second_list() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Ref<SecondListRecord> listed{s0};
    constexpr Ref<MainActor> main{s4};
    constexpr Int type{v1}, below_18{v0};

    ROUTINE(0x8010B36C, 10) {
        v0 = lists_1->wide_count_a();  // the count with the byte after it
        frame.open();
        if (s16(v0) == 0) goto finish;
        BLOCK(0x8010B394, 5);
        chain = primary_object_ptr, s3 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8010B3A8, 2);
        main = main_actor;
        do {
            JOIN(0x8010B3B0, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_chain;
            BLOCK(0x8010B3C4, 4);
            if (chain->flag_byte() != 0) goto next_chain;
            BLOCK(0x8010B3D4, 8);
            if (!begin_list_a(entry, lists_1)) goto next_chain;
            do {
                BLOCK(0x8010B3F4, 9);
                if (!take_active(entry, listed)) goto skipped;
                BLOCK(0x8010B418, 4);
                type = listed->type_02();
                below_18 = s32(type) < ListedType::type_18;
                if (type == ListedType::solid_upright_cylinder) goto type_17;
                BLOCK(0x8010B428, 2);
                if (below_18 == 0) goto above_17;
                BLOCK(0x8010B430, 2);
                if (type == ListedType::type_1) goto type_1_entry;
                BLOCK(0x8010B438, 2);
                if (type == ListedType::tilted_slab) goto tilted_slab;
                BLOCK(0x8010B440, 2);
                goto next;
            above_17:
                BLOCK(0x8010B448, 3);
                if (type == ListedType::type_18) goto type_18;
                BLOCK(0x8010B454, 2);
                if (type == ListedType::type_71) goto type_71;
                BLOCK(0x8010B45C, 2);
                goto next;
            type_18:
                BLOCK(0x8010B464, 4);
                CALL(resident_800216B4(chain, listed, a2_for_800216B4), 0x8010B474);
            type_17:
                BLOCK(0x8010B474, 5);
                CALL(resident_80021150(chain, listed, listed->link(), a3_for_80021150), 0x8010B488, 2);
                goto next;
            tilted_slab:
                BLOCK(0x8010B490, 4);
                CALL(other_actor_tilted_slab_contact(chain, listed, listed->link()), 0x8010B4A0, 2);
                goto next;
            type_1_entry:
                BLOCK(0x8010B4A8, 4);
                if (chain->type_02() == 0) goto contact_type_1;
                BLOCK(0x8010B4B8, 4);
                if (main->held() == listed) goto next;
                BLOCK(0x8010B4C8, 1);
            contact_type_1:
                JOIN(0x8010B4CC, 4);
                CALL(resident_80020F7C(chain, listed, listed->link(), a3_for_80020F7C), 0x8010B4DC, 2);
                goto next;
            type_71:
                BLOCK(0x8010B4E4, 4);
                if (chain->type_02() == 0) goto contact_type_71;
                BLOCK(0x8010B4F4, 4);
                if (main->held() == listed) goto next;
                BLOCK(0x8010B504, 1);
            contact_type_71:
                JOIN(0x8010B508, 3);
                CALL(stage_o::put_against_listed_record(chain, listed, listed->link()), 0x8010B514);
            skipped:
                BLOCK(0x8010B514, 1);
            next:
                JOIN(0x8010B518, 4);
            } while (object_pass_cursor != 0);
        next_chain:
            BLOCK(0x8010B528, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010B538, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_passes

BODY(stage_o, func_8010A9A4, stage_o::contact_passes::put_against_listed_record());
BODY(stage_o, func_8010B36C, stage_o::contact_passes::chain_against_second_list());
