// The probe pass of a record against list 1B, the second list of descriptor 1: the first kind-7 record whose swing
// point the record's probe point reaches, or the first kind-23 record that the resident contact test accepts, is its
// hit. Both steps of the walk also stand as routines of their own.
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/stage-h/lists.h"

namespace stage_h::probe_contacts {
namespace {

/// What a hit writes to the record's byte +0x164 (MainActor::hit_kind), the kind of the last hit.
enum Hit : u8 { kind_23_hit = 1, kind_7_hit = 3 };
constexpr int summed_reach_less = 12;  // taken off the summed reaches of a kind-23 hit
/// The sub-kind +0x47 that excludes a kind-23 record.
constexpr u8 excluding_sub_kind = 2;

constexpr Routine test_probe_contact{0x80109AEC};

/// The stores of a kind-23 hit, in their order. The two reaches are read into the registers that each caller's code
/// gives them; the kind-23 step's return leaves them there.
void mark_kind_23_hit(Ptr<MainActor> probing, Ptr<ListedRecord> object, Int reach, Int own_reach) {
    reach = u16(object->reach());
    object->flag_29() = 1;
    own_reach = u16(probing->reach());
    probing->hit_kind() = kind_23_hit;
    probing->byte_15C() = 0;
    contact_object_ptr = object;
    end_walk();
    probing->half_152() = reach + own_reach - summed_reach_less;
}

// ---- the probe contact test: the probe point at a swing point ----

/// 1 when a0's probe point is within reach of the swing point of a1, whose reference record a2 is, and inside its
/// window. A (a0) is an actor record whose fields reach +0x164, as main_actor's do: the main actor's record reaches
/// its offsets.
Answer test_probe_contact_body() {
    constexpr Frame frame{40, 16, s4, s2, ra, s3, s1, s0};
    constexpr Ref<MainActor> probing{s4};
    constexpr Ref<ListedRecord> object{s3};
    constexpr Ref<ReferenceRecord> reference{s2};
    constexpr Int r{s0}, z_offset{s1};

    STORES(0x80109AF0, 0x80109AF8, 0x80109B00, 0x80109B04, 0x80109B08, 0x80109B0C, 0x80109C38, 0x80109C40);
    ROUTINE(0x80109AEC, 12) {
        frame.open();
        probing = a0, reference = a2, object = a1;
        CALL(resident_sin(reference->swing_angle()), 0x80109B1C, 8);
        r = swing_distance_term(v0);
        CALL(resident_sin(object->heading()), 0x80109B3C, 7);
        r = s16(r);
        z_offset = fixed_mul(r, v0);
        CALL(resident_cos(object->heading()), 0x80109B58, 21);
        {
            const s32 x_offset = fixed_mul(r, v0);
            const s32 swing_x = u16(reference->x()) - x_offset;
            const s32 dx = s16(u16(probing->probe_point_x()) - swing_x);
            const s32 dx_squared = mul(dx, dx);
            const s32 swing_z = u16(reference->z()) + z_offset;
            const s32 dz = s16(u16(probing->probe_point_z()) - swing_z);
            a0 = dx_squared + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x80109BAC, 8);
        {
            const s32 object_reach = object->reach();
            const bool reached = u16(v0) <= object_reach + probe_reach;
            v0 = 0;
            if (!reached) goto finish;
        }
        BLOCK(0x80109BCC, 3);
        CALL(resident_cos(reference->swing_angle()), 0x80109BD8, 22);
        {
            const s32 swing_y = swing_distance_term(v0) + u16(reference->y());
            a1 = u16(probing->probe_half_height());
            const s32 dy = u16(probing->probe_point_y()) - swing_y;
            const s32 window = u16(dy + (u16(object->vertical_offset()) + a1));
            const s32 extent =
                object->vertical_extent_86() + (s32(u32(a1) << 16) >> 15);  // twice +0x68, as a signed half
            v0 = 0;
            if (extent < window) goto finish;
        }
        BLOCK(0x80109C30, 5);
        v0 = 1;
        probing->first_length() = swing_point_distance;
        contact_link_ptr = reference;  // the reference record of the swing point that the probe point reached
    finish:
        JOIN(0x80109C44, 8);
        return frame.ret();
    }
}

// ---- the walk ----

/// Answers contact_object_ptr, which only a hit changes.
Answer probe_pass() {
    constexpr Frame frame{48, 16, s1, s3, ra, s5, s4, s2, s0};
    constexpr Ref<MainActor> probing{s1};
    constexpr Ref<ListedRecord> object{s0};
    constexpr Entry entry{s3};
    constexpr Int kind{v1}, count{v0};

    STORES(0x8010AB98, 0x8010ABA0, 0x8010ABB4, 0x8010ABB8, 0x8010ABBC, 0x8010ABC0, 0x8010ABC4, 0x8010ABC8, 0x8010ABF0,
           0x8010AC44, 0x8010AC48, 0x8010AC50, 0x8010AC80, 0x8010AC88, 0x8010AC8C, 0x8010AC90, 0x8010AC94, 0x8010ACA0);
    ROUTINE(0x8010AB94, 17) {
        frame.open(2);
        entry = lists_1->list_b();
        count = lists_1->count_b();
        v1 = scratchpad;
        frame.save_from(2);
        object_pass_cursor = count;
        probing = a0;
        if (u8(count) == 0) goto finish;
        BLOCK(0x8010ABD8, 3);
        s2 = v1, s5 = scratchpad, s4 = 1;
        do {
            JOIN(0x8010ABE4, 9);
            if (!take_active(entry, object)) goto passed_over;
            BLOCK(0x8010AC08, 4);
            kind = object->kind();
            v0 = ListOneKind::kind_23;
            if (kind == ListOneKind::kind_7) goto kind_7;
            BLOCK(0x8010AC18, 2);
            {
                const bool kind_23_met = kind == v0;
                v1 = scratchpad;
                if (kind_23_met) goto kind_23;
            }
            BLOCK(0x8010AC20, 2);
            goto next;
        kind_7:
            BLOCK(0x8010AC28, 4);
            CALL(test_probe_contact(probing, object, object->reference_record()), 0x8010AC38, 2);
            {
                const bool reached = v0 != 0;
                v1 = scratchpad;
                if (!reached) goto next;
            }
            BLOCK(0x8010AC40, 5);
            probing->hit_kind() = kind_7_hit;
            contact_object_ptr = object;
            end_walk();
            goto next;
        kind_23:
            BLOCK(0x8010AC54, 4);
            {
                v1 = object->sub_kind();
                const bool excluded_sub_kind = v1 == excluding_sub_kind;
                v0 = excluding_sub_kind;
                v1 = scratchpad;
                if (excluded_sub_kind) goto next;
            }
            BLOCK(0x8010AC64, 4);
            CALL(resident_80024BD8(probing, object, object->reference_record()), 0x8010AC74, 2);
            {
                const bool accepted = v0 != 0;
                v1 = scratchpad;
                if (!accepted) goto next;
            }
            BLOCK(0x8010AC7C, 10);
            mark_kind_23_hit(probing, object, Int{v0}, Int{v1});
        passed_over:
            JOIN(0x8010ACA4, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010ACA8, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010ACB8, 11);
        v0 = contact_object_ptr;
        return frame.ret();
    }
}

// ---- the two steps on their own ----

constexpr Frame step_frame{32, 16, s1, s0, ra};
constexpr Ref<MainActor> probing{s1};
constexpr Ref<ListedRecord> object{s0};

/// The walk's kind-7 step.
Answer probe_pass_kind_7_step() {
    STORES(0x8010AD5C, 0x8010AD60, 0x8010AD68, 0x8010AD80, 0x8010AD88, 0x8010AD90);
    ROUTINE(0x8010AD58, 8) {
        step_frame.open();
        object = a1, probing = a0;
        CALL(test_probe_contact(a0, a1, object->reference_record()), 0x8010AD78, 2);
        {
            const bool reached = v0 != 0;
            v0 = 3;
            if (!reached) goto finish;
        }
        BLOCK(0x8010AD80, 5);
        probing->hit_kind() = kind_7_hit;
        v0 = scratchpad;
        contact_object_ptr = object;
        end_walk();
    finish:
        JOIN(0x8010AD94, 5);
        return step_frame.ret();
    }
}

/// The walk's kind-23 step.
Answer probe_pass_kind_23_step() {
    STORES(0x8010ADAC, 0x8010ADB0, 0x8010ADB8, 0x8010ADE4, 0x8010ADEC, 0x8010ADF4, 0x8010ADF8, 0x8010AE00, 0x8010AE0C);
    ROUTINE(0x8010ADA8, 9) {
        step_frame.open();
        object = a1;
        {
            v1 = object->sub_kind();
            const bool excluded_sub_kind = v1 == excluding_sub_kind;
            v0 = excluding_sub_kind;
            probing = a0;
            if (excluded_sub_kind) goto finish;
        }
        BLOCK(0x8010ADCC, 3);
        CALL(resident_80024BD8(probing, object, object->reference_record()), 0x8010ADD8, 2);
        {
            const bool accepted = v0 != 0;
            v0 = 1;
            if (!accepted) goto finish;
        }
        BLOCK(0x8010ADE0, 12);
        mark_kind_23_hit(probing, object, Int{v1}, Int{a0});
        v0 = scratchpad;
    finish:
        JOIN(0x8010AE10, 5);
        return step_frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::probe_contacts

BODY(stage_h, func_80109AEC, stage_h::probe_contacts::test_probe_contact_body());
BODY(stage_h, func_8010AB94, stage_h::probe_contacts::probe_pass());
BODY(stage_h, func_8010AD58, stage_h::probe_contacts::probe_pass_kind_7_step());
BODY(stage_h, func_8010ADA8, stage_h::probe_contacts::probe_pass_kind_23_step());
BODY(stage_d, func_8011040C, stage_h::probe_contacts::test_probe_contact_body());
BODY(stage_j, func_8010A824, stage_h::probe_contacts::probe_pass_kind_23_step());
